#pragma once

class CBackDlg;

// A run in the browser outlives its page: it is kept for the browser's tab
// (ui/web/dom/keeping.js) as the user works, and put back when the page is
// loaded again (a reload, Back and Forward, a tab the browser discarded);
// the page's address carries its figures, for a link.

// Puts back what the page was opened with, into the main window just made:
// the tab's kept run, unless the address now names other figures; else the
// figures of the address, as if typed, saying in one line why when they
// cannot be read. Then keeps the run from here on.
void PutBackTheRun(CBackDlg& main);
