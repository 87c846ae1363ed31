/*
 * Computes the fake backend's fixed geometry from the constants of FakeMetrics.h: dialog units to
 * pixels, character counts and text widths by lead bytes, and a tab control's page area.
 */
#include "ui/fake/FakeMetrics.h"

#include "ui/dialog/DialogUnits.h"

namespace ui::fake {
namespace {

// Any byte that is not a continuation byte counts as a character, so a malformed text counts each
// stray lead byte.
bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

// Passes this font's base units, 7 by 14, to the shared conversion.
PixelRect ToPixels(const DialogUnitRect& rect)
{
    return ui::ToPixels(rect, {kBaseUnitX, kBaseUnitY});
}

int CharacterCount(std::string_view text)
{
    int count = 0;
    for (char byte : text)
        count += StartsCharacter(byte) ? 1 : 0;
    return count;
}

// A multibyte character's lead byte is 0x80 or above, so it takes the wide advance. Example: "ab"
// then a Hangul syllable gives 7 + 7 + 12 = 26 at size 0 (12 pixels); at 9 pixels it is 26 × 9 /
// 12 = 19.5, and spacing -0.5 takes off 1.5 more.
double TextWidth(std::string_view text, const TextStyle& style)
{
    int advances = 0;
    int characters = 0;
    for (char byte : text) {
        if (!StartsCharacter(byte))
            continue;
        ++characters;
        advances += static_cast<unsigned char>(byte) < 0x80 ? kNarrowAdvance : kWideAdvance;
    }
    const int pixelSize = style.pixelSize != 0 ? style.pixelSize : kFontPixelSize;
    return static_cast<double>(advances) * pixelSize / kFontPixelSize + style.letterSpacing * characters;
}

// Example: a 200 by 100 tab control gives x 2, y 24 + 2 = 26, width 200 - 4 = 196 and height 100 -
// 24 - 4 = 72.
PixelRect PageAreaOf(const PixelRect& tabControl)
{
    return {kTabFrameInset, kTabStripHeight + kTabFrameInset, tabControl.width - 2 * kTabFrameInset,
            tabControl.height - kTabStripHeight - 2 * kTabFrameInset};
}

} // namespace ui::fake
