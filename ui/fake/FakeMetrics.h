#pragma once

#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogTemplate.h"
#include "ui/dialog/TextFitting.h"

#include <string_view>

// The one font and screen of the in-memory backend: fixed figures, so that
// sizes and text widths come out the same on every machine. They are those
// of the Korean dialog font at 9 points on a 96-dpi screen.
namespace ui::fake {

inline constexpr int kBaseUnitX = 7;
inline constexpr int kBaseUnitY = 14;
inline constexpr int kFontPixelSize = 12;
// At the font's own size: an ASCII character's advance, and any other's.
inline constexpr int kNarrowAdvance = 7;
inline constexpr int kWideAdvance = 12;
// A tab control's strip of tab names, and its frame round the pages.
inline constexpr int kTabStripHeight = 24;
inline constexpr int kTabFrameInset = 2;

// Dialog units to pixels in this font.
PixelRect ToPixels(const DialogUnitRect& rect);

// The width of a UTF-8 text drawn in the dialog font with a style: each
// character's advance scaled to the style's size, plus its letter spacing.
double TextWidth(std::string_view text, const TextStyle& style);

// The number of characters (code points) in a UTF-8 text.
int CharacterCount(std::string_view text);

// Where a tab control of this size keeps its pages, in its own pixels.
PixelRect PageAreaOf(const PixelRect& tabControl);

} // namespace ui::fake
