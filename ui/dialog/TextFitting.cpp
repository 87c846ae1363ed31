/*
 * Picks a label's text style by measuring candidates through a caller's width function, and trims
 * ASCII blanks off a text's ends. FitTextStyle stops at the first style that fits, so the
 * measurement callback runs at most once for the plain style, fifteen times for spacing and once
 * for each size step.
 */
#include "ui/dialog/TextFitting.h"

namespace ui {
namespace {

// Fifteen tenths: the closest spacing tried is -1.5 pixels.
constexpr int kTightestSpacingTenths = 15;

// Only the six ASCII blanks; a non-ASCII space is kept.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

TextStyle FitTextStyle(const LabelRoom& room, const std::function<double(const TextStyle&)>& widthIn)
{
    const auto fits = [&](const TextStyle& style) { return widthIn(style) <= room.width; };
    if (fits({}))
        return {};
    for (int tenths = 1; tenths <= kTightestSpacingTenths; ++tenths) {
        const TextStyle closer{.letterSpacing = -tenths / 10.0};
        if (fits(closer))
            return closer;
    }
    // Starts with zero spacing, so a smaller size drops the tightened spacing.
    TextStyle smaller;
    // With a 12-pixel font and smallest 6, sizes 11 down to 6 are tried; if the font is already at
    // or below the smallest, none is tried and pixelSize stays 0.
    for (int size = room.fontPixelSize - 1; size >= room.smallestPixelSize; --size) {
        smaller.pixelSize = size;
        if (fits(smaller))
            return smaller;
    }
    // The smallest size tried, even if the text still overflows it.
    return smaller;
}

std::string_view VisiblePart(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace ui
