#pragma once

#include "ui/dialog/LinkFormat.h"

#include <string>
#include <string_view>

class CBackDlg;

// The figures of a main window in a link (ui/dialog/LinkFormat.h), to share
// them: every edit box's text of the three pages, the option boxes of the
// first, the job, weapon and skill as the lists' item texts, and the tab.
// Results are never carried: whoever opens the link calculates them. A key
// is a page's letter (e, a, s in tab order) and a control's number.

struct LinkResult {
    bool opened = false;
    ui::LinkFault fault = ui::LinkFault::None;
    // The one line to show the user when the link was not opened.
    std::string reason = {};
};

// The link's fragment, without its '#'. A page not made yet shows its start
// values and gives no figures.
std::string FiguresLink(CBackDlg& main);

// Puts a link's figures into a main window that has just been made, as a
// user would: the tab is turned first (any carry happens then), the job,
// weapon and skill are picked and the option boxes that differ are clicked,
// each with its handler, and then each text is typed into its edit box
// without a Calculate; the results read as at start until 계산하기 is
// pressed. A link that is not entirely sound changes nothing.
LinkResult OpenFiguresLink(CBackDlg& main, std::string_view fragment);
