#include "ui/NumberText.h"

#include "BitExact.h"

#include <bit>
#include <clocale>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
const double kDefaultNan = std::bit_cast<double>(std::uint64_t{0xFFF8'0000'0000'0000});
const double kNegativeNanWithPayload = std::bit_cast<double>(std::uint64_t{0xFFF8'0000'0000'0001});

struct ReadCase {
    std::string text;
    std::optional<double> expected;
};

const ReadCase kReadCases[] = {
    {"1000", 1000},
    {"12abc", 12},
    {"1e3", 1000},
    {"  \t\n42", 42},
    {"-3.5x", -3.5},
    {"+7", 7},
    {".5", 0.5},
    {"5.", 5},
    {"1e", 1},
    {"1e+", 1},
    {"2E-2", 0.02},
    {"0x10", 0},
    {"1,5", 1},
    {"-0", -0.0},
    {"66.66666666666667", 66.66666666666667},
    {"1e-310", 1e-310},
    {"0e999999999999", 0},
    // Beyond the double range the C conversion's outcome: infinity or zero.
    {"1e400", kInf},
    {"-1e400", -kInf},
    {"123456789e301", kInf},
    {"123456789e299", 1.23456789e307},
    {"1e-400", 0},
    {"-0.0001e-400", -0.0},
    {"1e99999999999999999999", kInf},
    {"inf", kInf},
    {"-Infinity", -kInf},
    {"+INF", kInf},
    {"infinite", kInf},
    {"nan", kNan},
    {"NaN(123)", kNan},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"abc", std::nullopt},
    {".", std::nullopt},
    {"-", std::nullopt},
    {"+-7", std::nullopt},
    {"-+7", std::nullopt},
    {"e5", std::nullopt},
    {"in", std::nullopt},
    {"숫자", std::nullopt},
    {"１２", std::nullopt},
    // Only the first 399 characters count.
    {std::string(397, ' ') + "12", 12},
    {std::string(398, ' ') + "12", 1},
    {std::string(399, ' ') + "12", std::nullopt},
    {"1" + std::string(500, '0'), kInf},
};

TEST(NumberText, ReadsTheLeadingNumber)
{
    for (const ReadCase& c : kReadCases) {
        const std::optional<double> read = ui::ReadNumber(c.text);
        const std::string shown = c.text.size() > 20 ? c.text.substr(c.text.size() - 20) : c.text;
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << '"' << shown << '"';
        if (read) {
            EXPECT_TRUE(SameBits(*read, *c.expected)) << '"' << shown << '"';
        }
    }
}

TEST(NumberText, NanKeepsItsSignWhenRead)
{
    EXPECT_FALSE(std::signbit(*ui::ReadNumber("nan")));
    EXPECT_TRUE(std::signbit(*ui::ReadNumber("-nan")));
    // Read and written again, a typed non-finite value looks the same.
    for (std::string_view text : {"inf", "-inf", "nan", "-nan(ind)"})
        EXPECT_EQ(ui::FormatFieldNumber(*ui::ReadNumber(text)), text);
}

TEST(NumberText, WritesFieldsWithFifteenDigits)
{
    const std::pair<double, std::string_view> cases[] = {
        {1000, "1000"},
        {0, "0"},
        {-0.0, "-0"},
        {0.1, "0.1"},
        {0.10000000000000009, "0.1"},
        {66.66666666666667, "66.6666666666667"},
        {1e20, "1e+20"},
        {1e-5, "1e-05"},
        {0.0001, "0.0001"},
        {99999999, "99999999"},
        {100000000000000, "100000000000000"},
        {1e15, "1e+15"},
        {123456789012345678, "1.23456789012346e+17"},
        {-2.5, "-2.5"},
        {kInf, "inf"},
        {-kInf, "-inf"},
        {kNan, "nan"},
        {kDefaultNan, "-nan(ind)"},
        {kNegativeNanWithPayload, "-nan"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ui::FormatFieldNumber(value), text);
}

TEST(NumberText, WritesResultsWithFiveDecimals)
{
    const std::pair<double, std::string_view> cases[] = {
        {10.25, " +10.25000"},
        {0.7592592592592593, " +0.75926"},
        {0.6666666666666666, " +0.66667"},
        {-0.5, " +-0.50000"},
        {0, " +0.00000"},
        {2.2204460492503109e-16, " +0.00000"},
        {-1e-9, " +-0.00000"},
        {123456789.123456789, " +123456789.12346"},
        {kInf, " +inf"},
        {-kInf, " +-inf"},
        {kNan, " +nan"},
        {kDefaultNan, " +-nan(ind)"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ui::FormatResultNumber(value), text);
}

TEST(NumberText, WritesTheLargestResultInFull)
{
    const std::string text = ui::FormatResultNumber(-std::numeric_limits<double>::max());
    EXPECT_EQ(text.substr(0, 8), " +-17976");
    EXPECT_EQ(text.size(), 3 + 309 + 6u);
    EXPECT_EQ(text.substr(text.size() - 6), ".00000");
}

TEST(NumberText, ZeroDividedByZeroReadsAsMinusNanInd)
{
    volatile double zero = 0;
    EXPECT_EQ(ui::FormatResultNumber(zero / zero), " +-nan(ind)");
}

TEST(NumberText, Messages)
{
    EXPECT_EQ(ui::kNotANumberMessage, "숫자를 입력하십시오.");
    EXPECT_EQ(ui::RangeMessage(0, 1000), "0에서 1000 사이의 숫자를 입력하십시오.");
    EXPECT_EQ(ui::RangeMessage(66.66666666666667, 100), "66.6666666666667에서 100 사이의 숫자를 입력하십시오.");
    EXPECT_EQ(ui::RangeMessage(1, 99999999), "1에서 99999999 사이의 숫자를 입력하십시오.");
}

// On Linux the tests run with LOCPATH pointing at German and Korean locales
// made for them; the Windows C runtime has its own, named differently. Either
// way a comma decimal separator in the C locale is really in force.
#ifdef _WIN32
constexpr const char* kGermanLocale = "German_Germany.1252";
constexpr const char* kKoreanLocale = "Korean_Korea.949";
#else
constexpr const char* kGermanLocale = "de_DE.UTF-8";
constexpr const char* kKoreanLocale = "ko_KR.UTF-8";
#endif

TEST(NumberText, IgnoresTheProcessLocale)
{
    for (const char* name : {kGermanLocale, kKoreanLocale}) {
        ASSERT_NE(std::setlocale(LC_ALL, name), nullptr) << name << " was not made for the tests";
        if (std::string_view(name) == kGermanLocale) {
            ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        }
        EXPECT_TRUE(SameBits(*ui::ReadNumber("1.5"), 1.5)) << name;
        EXPECT_TRUE(SameBits(*ui::ReadNumber("1,5"), 1)) << name;
        EXPECT_EQ(ui::FormatFieldNumber(66.66666666666667), "66.6666666666667") << name;
        EXPECT_EQ(ui::FormatFieldNumber(1234567), "1234567") << name;
        EXPECT_EQ(ui::FormatResultNumber(10.25), " +10.25000") << name;
        EXPECT_EQ(ui::RangeMessage(0.5, 1000), "0.5에서 1000 사이의 숫자를 입력하십시오.") << name;
    }
    std::setlocale(LC_ALL, "C");
}

} // namespace
