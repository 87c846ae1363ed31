#pragma once

#include "ui/win32/WindowsApi.h"

#include <functional>

// The message loop of a modal dialog run. Before the dialog manager's own
// keyboard handling (IsDialogMessageW on the outermost dialog), Escape and
// Enter go to each of the program's dialogs from the focused control
// outwards, and one that takes the key ends its way there; Ctrl+Tab,
// Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp turn the tabs of a dialog that has
// a tab control.
namespace ui::win32 {

// Does the program's and the dialog manager's part for one message taken
// from the queue; true when the message needs nothing more, false when it is
// still to be translated and dispatched.
bool PreTranslateDialogMessage(MSG& message);

// Takes, pre-translates and dispatches messages until `done` says so. A quit
// message ends the loop and is posted again for the loop outside it.
void RunMessageLoop(const std::function<bool()>& done);

} // namespace ui::win32
