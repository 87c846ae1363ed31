// Dialog units to pixels as the Windows dialog manager maps them, which
// every backend follows.
#include "ui/dialog/DialogUnits.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogUnits, MapEachEdgeAsWindowsDoes)
{
    struct Case {
        ui::DialogUnitRect units;
        ui::BaseUnits base;
        ui::PixelRect pixels;
    };
    const Case cases[] = {
        {{0, 0, 4, 8}, {7, 14}, {0, 0, 7, 14}},
        // 129 * 7 / 4 = 225.75 and 169 * 7 / 4 = 295.75: each edge rounds.
        {{129, 32, 40, 12}, {7, 14}, {226, 56, 70, 21}},
        // 2 * 7 / 4 = 3.5 rounds up; 3 * 14 / 8 = 5.25 rounds down.
        {{2, 3, 2, 3}, {7, 14}, {4, 5, 3, 6}},
        {{456, 271, 0, 0}, {6, 13}, {684, 440, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::ToPixels(c.units, c.base), c.pixels) << c.units.x << "," << c.units.y;
}

TEST(DialogUnits, BaseWidthIsTheAlphabetsAverageRounded)
{
    struct Case {
        int alphabetWidth;
        int expected;
    };
    // 364 / 52 = 7 exactly; 337 / 52 = 6.48 rounds down, 338 / 52 = 6.5 up.
    const Case cases[] = {{364, 7}, {337, 6}, {338, 7}, {390, 8}};
    for (const Case& c : cases) {
        EXPECT_EQ(ui::BaseUnitsOf(c.alphabetWidth, 14).x, c.expected) << c.alphabetWidth;
        EXPECT_EQ(ui::BaseUnitsOf(c.alphabetWidth, 14).y, 14);
    }
}

} // namespace
