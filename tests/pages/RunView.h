#pragma once

#include "UserDriver.h"
#include "ui/pages/CBackDlg.h"

#include <string>

namespace pagetest {

// Everything a main window shows and holds, one item a line, so that two
// runs can be compared whole and a difference reads as a line: for the
// main window and each page, whether it is made and shown; each addressed
// control's text, enabled state, check mark, list and selection; the
// calculators' fields bit for bit; and the control that has the focus.
std::string ViewOfRun(CBackDlg& main, const UserDriver& user);

} // namespace pagetest
