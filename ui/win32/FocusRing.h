#pragma once

#include "ui/win32/WindowsApi.h"

// Focus that can be seen on a check box without text. The dialog manager
// draws a check box's focus rectangle around its text, so a box with none
// shows no focus at all; its dialog draws the focus rectangle just around
// the control instead.
namespace ui::win32 {

// Has the box's dialog show the focus around the box while it has it.
void ShowFocusAroundBox(HWND checkBox);

// Paints the focus rectangle of the dialog's focused box, if it has one
// that shows it; false when there is nothing to paint.
bool PaintFocusAroundBox(HWND dialog);

} // namespace ui::win32
