#pragma once

#include "ui/dialog/DialogTemplate.h"

#include <string>

namespace ui {

// What the user reads when a dialog's window cannot be made and the program
// ends, naming the dialog's class for the bug report.
std::string LackOfWindowMessage(const DialogTemplate& dialog);

} // namespace ui
