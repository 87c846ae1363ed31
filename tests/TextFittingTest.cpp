// How a label's text is fitted into its box, over a measurement of our own:
// the plain style when it fits, then closer letters a tenth of a pixel at a
// time down to a pixel and a half, then smaller sizes down to the room's
// smallest (6 pixels on a desktop, more on a phone).
#include "ui/dialog/TextFitting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using ui::TextStyle;

// A text of 20 characters of 10 pixels each, at a 12-pixel font: spacing
// adds to every character, and the width scales with the size.
double WidthOfTwentyCharacters(const TextStyle& style)
{
    const double size = style.pixelSize == 0 ? 12 : style.pixelSize;
    return 20 * (10 * size / 12 + style.letterSpacing);
}

struct FitCase {
    const char* name;
    double room;
    TextStyle expected;
    int smallestPixelSize = 6;
};

// A failing case is named in the test's output instead of shown as bytes.
void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << c.name;
}

class Fitting : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fitting, TakesTheFirstStyleThatFits)
{
    const ui::LabelRoom room{
        .width = GetParam().room, .fontPixelSize = 12, .smallestPixelSize = GetParam().smallestPixelSize};
    const TextStyle style = ui::FitTextStyle(room, WidthOfTwentyCharacters);
    EXPECT_EQ(style.letterSpacing, GetParam().expected.letterSpacing);
    EXPECT_EQ(style.pixelSize, GetParam().expected.pixelSize);
}

INSTANTIATE_TEST_SUITE_P(
    TextFitting, Fitting,
    ::testing::Values(FitCase{"FitsAsItIs", 200, {}},
                      FitCase{"JustTooWide", 199.9, {.letterSpacing = -0.1}},
                      FitCase{"HalfAPixelCloser", 190, {.letterSpacing = -0.5}},
                      FitCase{"TightestSpacing", 170, {.letterSpacing = -1.5}},
                      // Past the tightest spacing the size goes down, with the usual spacing.
                      FitCase{"SmallerSize", 169.9, {.pixelSize = 10}},
                      FitCase{"SmallestSize", 100, {.pixelSize = 6}},
                      // Nothing fits: the smallest size is the best there is.
                      FitCase{"NothingFits", 10, {.pixelSize = 6}},
                      // A room that keeps its text readable stops at its own smallest size.
                      FitCase{"SmallerWithinAFloor", 169.9, {.pixelSize = 10}, 10},
                      FitCase{"NothingFitsAboveAFloor", 100, {.pixelSize = 10}, 10},
                      // With no smaller size allowed, the tightest spacing is no answer
                      // either: the label keeps its font and goes over more lines.
                      FitCase{"NoSmallerSizeAllowed", 100, {}, 12}),
    ::testing::PrintToStringParamName());

TEST(TextFitting, MeasuresEachStyleOnceAndStopsAtTheFirstFit)
{
    std::vector<TextStyle> measured;
    ui::FitTextStyle({.width = 175, .fontPixelSize = 12}, [&](const TextStyle& style) {
        measured.push_back(style);
        return WidthOfTwentyCharacters(style);
    });
    // The plain style, then -0.1 ... -1.3, the first that fits.
    ASSERT_EQ(measured.size(), 14u);
    EXPECT_EQ(measured.front(), TextStyle{});
    EXPECT_EQ(measured.back().letterSpacing, -1.3);
}

TEST(TextFitting, VisiblePartLeavesOutTheBlanksAtEitherEnd)
{
    EXPECT_EQ(ui::VisiblePart("  2. 스탯의 AP 수치(기본 4포함) : "), "2. 스탯의 AP 수치(기본 4포함) :");
    EXPECT_EQ(ui::VisiblePart("\t a  b \n"), "a  b");
    EXPECT_EQ(ui::VisiblePart("   "), "");
}

} // namespace
