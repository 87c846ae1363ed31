#pragma once

#include "ui/win32/WindowsApi.h"

#include <string_view>

// Letter spacing in fractions of a pixel, which a static control cannot
// draw: it lays its text out with DrawText. A label that is given a spacing
// paints its own text instead, as the static would paint it (its font, its
// horizontal alignment, SS_CENTERIMAGE's vertical centring, grey while
// disabled, no prefix processing), but with every character advanced by its
// natural advance plus the spacing, each place rounded from the exact sum.
// Without a spacing the static paints itself as it always does.
namespace ui::win32 {

// The spacing the label draws its text with; 0 gives the static its own
// painting back.
void SetLetterSpacing(HWND label, double spacing);
double LetterSpacingOf(HWND label);

// The width `text` takes drawn in `font` with `spacing`: from the start of
// its first character to the end of its last one (a spacing after the last
// moves nothing that is drawn).
double SpacedTextWidth(HFONT font, std::wstring_view text, double spacing);

} // namespace ui::win32
