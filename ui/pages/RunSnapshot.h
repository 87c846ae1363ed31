#pragma once

#include <string>
#include <string_view>

class CBackDlg;

// The run of a main window kept as text (ui/dialog/SnapshotFormat.h), for
// a browser that keeps it while the page is away: the main window and every
// page made so far, with all their controls and fields, the tab and the
// focus. The desktop editions keep nothing between runs and never call it.

// The run as it stands.
std::string TakeRunSnapshot(CBackDlg& main);

// Puts a kept run back into a main window that has just been made, as the
// program starts it: the pages the run had are made, every state is set
// without running a handler, and the selected tab's page is shown without
// carrying figures, as the fields already hold what any carry gave. The
// next action then does exactly what it would have done in the kept run.
// A text from another version of the program, cut short, changed or no run
// at all changes nothing and gives false.
bool RestoreRunSnapshot(CBackDlg& main, std::string_view snapshot);
