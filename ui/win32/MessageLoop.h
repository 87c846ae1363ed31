#pragma once

#include "ui/win32/WindowsApi.h"

#include <functional>

// The message loop of a modal dialog run. Before the dialog manager's own
// keyboard handling (IsDialogMessageW on the outermost dialog), the keys a
// dialog may take go to the innermost of the program's dialogs holding the
// focus, which offers them outwards (DialogEvents::KeyPressed): Escape and
// Enter, and Ctrl+Tab and Ctrl+PgDn (next tab), Ctrl+Shift+Tab and
// Ctrl+PgUp (previous tab). An open drop-down list takes Escape and Enter
// itself first.
namespace ui::win32 {

// Does the program's and the dialog manager's part for one message taken
// from the queue; true when the message needs nothing more, false when it is
// still to be translated and dispatched.
bool PreTranslateDialogMessage(MSG& message);

// Takes, pre-translates and dispatches messages until `done` says so. A quit
// message ends the loop and is posted again for the loop outside it.
void RunMessageLoop(const std::function<bool()>& done);

} // namespace ui::win32
