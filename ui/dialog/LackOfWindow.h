#pragma once

#include "ui/dialog/DialogTemplate.h"

#include <string>
#include <string_view>

namespace ui {

// What the user reads when a dialog's window cannot be made and the program
// ends, naming the dialog's class for the bug report.
std::string LackOfWindowMessage(const DialogTemplate& dialog);

// Ends the program when a dialog's window cannot be made: the message goes to
// standard error and to wherever the toolkit's user sees it.
[[noreturn]] void ExitForLackOfWindow(const DialogTemplate& dialog);

// Shows that message where a user without a terminal sees it: nothing more
// on Linux, a message box on Windows, the page in a browser. The backend the
// build links defines it.
void TellLackOfWindow(std::string_view message) noexcept;

} // namespace ui
