/*
 * Turns dialog-unit rectangles into pixels from a font's base units, rounding each edge on its
 * own.
 */
#include "ui/dialog/DialogUnits.h"

namespace ui {
namespace {

// value * numerator / denominator rounded to the nearest whole number.
int MulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    return static_cast<int>((product + denominator / 2) / denominator);
}

} // namespace

BaseUnits BaseUnitsOf(int alphabetWidth, int fontHeight)
{
    // Width over 26 is twice the average width, and adding one then halving rounds it: 390 gives
    // 15, then 8 for 7.5.
    return {(alphabetWidth / 26 + 1) / 2, fontHeight};
}

PixelRect ToPixels(const DialogUnitRect& rect, BaseUnits units)
{
    const int left = MulDiv(rect.x, units.x, 4);
    const int top = MulDiv(rect.y, units.y, 8);
    const int right = MulDiv(rect.x + rect.width, units.x, 4);
    const int bottom = MulDiv(rect.y + rect.height, units.y, 8);
    // The width comes from the rounded edges: x 5, width 10 and base 7 give edges 9 and 26, so the
    // width is 17.
    return {left, top, right - left, bottom - top};
}

} // namespace ui
