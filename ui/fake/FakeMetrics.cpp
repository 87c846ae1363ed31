#include "ui/fake/FakeMetrics.h"

namespace ui::fake {
namespace {

// value * numerator / denominator rounded to the nearest whole number.
int MulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    return static_cast<int>((product + denominator / 2) / denominator);
}

bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

PixelRect ToPixels(const DialogUnitRect& rect)
{
    const int left = MulDiv(rect.x, kBaseUnitX, 4);
    const int top = MulDiv(rect.y, kBaseUnitY, 8);
    const int right = MulDiv(rect.x + rect.width, kBaseUnitX, 4);
    const int bottom = MulDiv(rect.y + rect.height, kBaseUnitY, 8);
    return {left, top, right - left, bottom - top};
}

int CharacterCount(std::string_view text)
{
    int count = 0;
    for (char byte : text)
        count += StartsCharacter(byte) ? 1 : 0;
    return count;
}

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

PixelRect PageAreaOf(const PixelRect& tabControl)
{
    return {kTabFrameInset, kTabStripHeight + kTabFrameInset, tabControl.width - 2 * kTabFrameInset,
            tabControl.height - kTabStripHeight - 2 * kTabFrameInset};
}

} // namespace ui::fake
