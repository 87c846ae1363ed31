#include "calc/NumberText.h"

#include "BitExact.h"

#include <bit>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTrueMin = std::numeric_limits<double>::denorm_min();
// The NaN of 0 / 0 on the x86 processors the tables below were written for.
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
    {"\v\f\r5", 5},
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
    // Hexadecimal numbers: hex digits, a full stop, and "p" before a power
    // of two in decimal digits.
    {"0x10", 16},
    {"0x1A", 26},
    {"0Xff", 255},
    {"0x1p3", 8},
    {"0X.8p1", 1},
    {"0x1.8P+1", 3},
    {"0x10p-4", 1},
    {"-0x10", -16},
    {"+0x10", 16},
    {" \t0x10zz", 16},
    {"-0x0", -0.0},
    {"0x1e5", 485},
    {"0x1p", 1},
    {"0x1p+", 1},
    {"0x1.p1", 2},
    {"0x1.8p+-3", 1.5},
    {"0x1p-+3", 1},
    {"0x1p--3", 1},
    // Without a hex digit after it the "x" is trailing text after a 0.
    {"0x", 0},
    {"-0x", -0.0},
    {"0xg", 0},
    {"0x.p1", 0},
    {"0x-1", 0},
    {"0x+1", 0},
    {"0x0x1", 0},
    {"0xinf", 0},
    // Hex digits beyond the 53 bits of a double round to nearest, ties to
    // even, like decimal ones.
    {"0x1.00000000000008p0", 1},
    {"0x1.00000000000018p0", 1.0000000000000004},
    {"0x1.000000000000080000001p0", 1.0000000000000002},
    {"0x1.fffffffffffffp1023", kMax},
    {"0x1.fffffffffffff7ffp1023", kMax},
    {"0x1.fffffffffffff8p1023", kInf},
    {"0x1p1024", kInf},
    {"-0x1p1024", -kInf},
    {"0x1p99999999999999999999", kInf},
    {"0x0p99999999999999999999", 0},
    {"0x1p-1074", kTrueMin},
    {"0x1.8p-1075", kTrueMin},
    {"0x1p-1075", 0},
    {"-0x1p-1100", -0.0},
    {"0x0.00000000000000000001p-1000", 0},
    {"0x1" + std::string(38, '0') + "p-200", 0x1p-48},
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
    {std::string(396, ' ') + "0x1A", 1},
    {std::string(397, ' ') + "0x1A", 0},
};

TEST(NumberText, ReadsTheLeadingNumber)
{
    for (const ReadCase& c : kReadCases) {
        const std::optional<double> read = calc::ReadNumber(c.text);
        const std::string shown = c.text.size() > 20 ? c.text.substr(c.text.size() - 20) : c.text;
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << '"' << shown << '"';
        if (read) {
            EXPECT_TRUE(SameBits(*read, *c.expected)) << '"' << shown << '"';
        }
    }
}

TEST(NumberText, NanKeepsItsSignWhenRead)
{
    EXPECT_FALSE(std::signbit(*calc::ReadNumber("nan")));
    EXPECT_TRUE(std::signbit(*calc::ReadNumber("-nan")));
    // The characters in brackets give no payload (the C library would put
    // 123 into the low bits): a NaN read is the plain quiet NaN, or with a
    // minus sign the default NaN.
    const std::pair<std::string_view, std::uint64_t> payloads[] = {
        {"nan(123)", 0x7FF8'0000'0000'0000},
        {"-NAN(0x5)", 0xFFF8'0000'0000'0000},
        {"+nan(ind)", 0x7FF8'0000'0000'0000},
    };
    for (const auto& [text, bits] : payloads)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*calc::ReadNumber(text)), bits) << text;
    // Read and written again, a typed non-finite value looks the same.
    for (std::string_view text : {"inf", "-inf", "nan", "-nan(ind)"})
        EXPECT_EQ(calc::FormatFieldNumber(*calc::ReadNumber(text)), text);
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
        EXPECT_EQ(calc::FormatFieldNumber(value), text);
}

// Whole numbers take a shorter way to their text; it must be the text of
// the general form, also next to every power of ten and past 10^15.
TEST(NumberText, WholeNumbersReadAsTheGeneralFormWritesThem)
{
    std::vector<double> values{0.0, -0.0, 999999999999999.0, 999999999999999.5, 9007199254740992.0,
                               9007199254740994.0, 123456789012345.0, 0.5, 2.5};
    double power = 1;
    for (int exponent = 0; exponent <= 17; ++exponent, power *= 10) {
        for (double value : {power - 1, power, power + 1, power + 0.5})
            values.insert(values.end(), {value, -value});
    }
    for (double value : values) {
        char expected[40];
        std::snprintf(expected, sizeof expected, "%.15g", value);
        EXPECT_EQ(calc::FormatFieldNumber(value), expected) << expected;
    }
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
        EXPECT_EQ(calc::FormatResultNumber(value), text);
}

TEST(NumberText, WritesTheLargestResultInFull)
{
    const std::string text = calc::FormatResultNumber(-std::numeric_limits<double>::max());
    EXPECT_EQ(text.substr(0, 8), " +-17976");
    EXPECT_EQ(text.size(), 3 + 309 + 6u);
    EXPECT_EQ(text.substr(text.size() - 6), ".00000");
}

TEST(NumberText, ZeroDividedByZeroReadsAsMinusNanInd)
{
    volatile double zero = 0;
    EXPECT_EQ(calc::FormatResultNumber(zero / zero), " +-nan(ind)");
}

// "(ind)" marks the NaN that this processor's invalid operations give, found
// at run time, not a bit pattern of one processor: x86 sets its sign bit,
// ARM64 does not.
TEST(NumberText, DefaultNanIsTheProcessorsOwn)
{
    volatile double zero = 0;
    volatile double infinity = std::numeric_limits<double>::infinity();
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    EXPECT_EQ(bits(calc::DefaultNan()), bits(zero / zero));
    EXPECT_EQ(bits(calc::DefaultNan()), bits(infinity - infinity));
#if defined(__x86_64__) || defined(_M_X64) || defined(__i386__) || defined(_M_IX86)
    EXPECT_EQ(bits(calc::DefaultNan()), bits(kDefaultNan));
#endif
    // NaNs of both signs: the one equal to the default NaN carries "(ind)".
    const double positive = std::bit_cast<double>(std::uint64_t{0x7FF8'0000'0000'0000});
    const double negative = std::bit_cast<double>(std::uint64_t{0xFFF8'0000'0000'0000});
    const bool defaultIsNegative = std::signbit(calc::DefaultNan());
    EXPECT_EQ(calc::NonFiniteText(positive), defaultIsNegative ? "nan" : "nan(ind)");
    EXPECT_EQ(calc::NonFiniteText(negative), defaultIsNegative ? "-nan(ind)" : "-nan");
    EXPECT_EQ(calc::FormatResultNumber(-calc::DefaultNan()), defaultIsNegative ? " +nan" : " +-nan");
}

TEST(NumberText, Messages)
{
    EXPECT_EQ(calc::kNotANumberMessage, "숫자를 입력하십시오.");
    EXPECT_EQ(calc::RangeMessage(0, 1000), "0에서 1000 사이의 숫자를 입력하십시오.");
    EXPECT_EQ(calc::RangeMessage(66.66666666666667, 100), "66.6666666666667에서 100 사이의 숫자를 입력하십시오.");
    EXPECT_EQ(calc::RangeMessage(1, 99999999), "1에서 99999999 사이의 숫자를 입력하십시오.");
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
        EXPECT_TRUE(SameBits(*calc::ReadNumber("1.5"), 1.5)) << name;
        EXPECT_TRUE(SameBits(*calc::ReadNumber("1,5"), 1)) << name;
        EXPECT_EQ(calc::FormatFieldNumber(66.66666666666667), "66.6666666666667") << name;
        EXPECT_EQ(calc::FormatFieldNumber(1234567), "1234567") << name;
        EXPECT_EQ(calc::FormatResultNumber(10.25), " +10.25000") << name;
        EXPECT_EQ(calc::RangeMessage(0.5, 1000), "0.5에서 1000 사이의 숫자를 입력하십시오.") << name;
    }
    std::setlocale(LC_ALL, "C");
}

} // namespace
