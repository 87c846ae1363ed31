#include "calc/NumberText.h"

#include "calc/DoubleBits.h"

#include "BitExact.h"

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
const double kDefaultNan = calc::DoubleFromBits(std::uint64_t{0xFFF8'0000'0000'0000});
const double kNegativeNanWithPayload = calc::DoubleFromBits(std::uint64_t{0xFFF8'0000'0000'0001});

struct ReadCase {
    std::string text;
    std::optional<double> expected;
};

// "1,000,000" and so on: a one and groups of three zeros.
std::string OneWithZeroGroups(int groups)
{
    std::string text = "1";
    for (int i = 0; i < groups; ++i)
        text += ",000";
    return text;
}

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
    // Commas that group the whole part in threes are thousands separators.
    {"45,000", 45000},
    {"5,000,000", 5000000},
    {"-1,234.5", -1234.5},
    {"1,234.5e3", 1234500},
    {" +12,345", 12345},
    {"\t-12,345,678", -12345678},
    {"100,000", 100000},
    {"1,234,567.891", 1234567.891},
    {"1,234.", 1234},
    {"1,234.e2", 123400},
    {"1,234e", 1234},
    {"1,234,", 1234},
    {"1,234,,567", 1234},
    {"1,234,x", 1234},
    {"1,234 567", 1234},
    {"1,234.5,678", 1234.5},
    {"12,345abc", 12345},
    {"9,007,199,254,740,993", 9007199254740992.0},
    {"999,999,999,999,999,999", 1e18},
    {OneWithZeroGroups(99), 1e297},
    // Commas that do not group so end the number at the first of them.
    {"1,2345", 1},
    {"1,23", 1},
    {"1,23.5", 1},
    {"1,234,56", 1},
    {"1,234,5678", 1},
    {"1234,567", 1234},
    {"1,,234", 1},
    {"0,500", 0},
    {"-0,500", -0.0},
    {"00,500", 0},
    {"012,345", 12},
    {"85,5", 85},
    {",123", std::nullopt},
    {"-,123", std::nullopt},
    {"0x1,000", 1},
    {"inf,000", kInf},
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
    // The commas count among the 399 characters: the cut can break a group.
    {std::string(390, ' ') + "1,234,567", 1234567},
    {std::string(392, ' ') + "1,234,567", 1},
    {std::string(394, ' ') + "1,234,567", 1234},
};

void ExpectReads(const ReadCase& c)
{
    const std::optional<double> read = calc::ReadNumber(c.text);
    const std::string shown = c.text.size() > 20 ? c.text.substr(c.text.size() - 20) : c.text;
    ASSERT_EQ(read.has_value(), c.expected.has_value()) << '"' << shown << '"';
    if (read) {
        EXPECT_TRUE(SameBits(*read, *c.expected)) << '"' << shown << '"';
    }
}

TEST(NumberText, ReadsTheLeadingNumber)
{
    for (const ReadCase& c : kReadCases)
        ExpectReads(c);
}

// 2^1024 - 2^970: halfway between the largest double and 2^1024.
const std::string kHalfBeyondLargest = "17976931348623158079372897140530341507993413271003782693617377898044496829276475"
                                       "09466490179775872070963302864166928879109465555478519404026306574886715058206819"
                                       "08902000708383676273854845817711531764475730270069855571366959622842914819860834"
                                       "936475292719074168444365510704342711559699508093042880177904174497792";
// 1 + 2^-53: halfway between 1 and the next double.
const std::string kHalfAfterOne = "1.00000000000000011102230246251565404236316680908203125";
// Halfway between 0.1 and the next double.
const std::string kHalfAfterTenth = "0.100000000000000012490009027033011079765856266021728515625";

std::string Decremented(std::string text)
{
    text.back() = static_cast<char>(text.back() - 1);
    return text;
}

// Every digit counts: a number halfway between two doubles goes to the one
// with an even last bit, and anything after it, however far down, to the
// upper one. Adding up digits in doubles gets these wrong.
const ReadCase kRoundingCases[] = {
    {"9007199254740993", 9007199254740992.0},
    {"9007199254740995", 9007199254740996.0},
    {"9007199254740993.000000000000000000000000001", 9007199254740994.0},
    {"9444732965739291475968", 0x1p73},
    {"9444732965739291475969", 0x1.0000000000001p73},
    {"9444732965739291475968.5", 0x1.0000000000001p73},
    {"0.1000000000000000055511151231257827", 0.1},
    {kHalfAfterTenth, 0.1},
    {Decremented(kHalfAfterTenth), 0.1},
    {kHalfAfterTenth.substr(0, kHalfAfterTenth.size() - 1) + "6", 0x1.999999999999bp-4},
    {kHalfAfterOne, 1.0},
    {kHalfAfterOne + std::string(300, '0') + "1", 0x1.0000000000001p0},
    {Decremented(kHalfAfterOne) + std::string(300, '9'), 1.0},
    // The digit that would tip it lies past the 399 characters looked at.
    {kHalfAfterOne + std::string(344, '0') + "1", 1.0},
    {"123456789012345678901234567890", 0x1.8ee90ff6c373ep+96},
    {"0." + std::string(30, '0') + "1e331", 1e300},
    {"1" + std::string(30, '0') + "e-330", 1e-300},
    {"1e-99999999999999999999", 0},
    // Around the subnormals: the largest one, the smallest normal double, and
    // half the smallest subnormal, below which everything is zero.
    {"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
    {"2.2250738585072012e-308", 0x1p-1022},
    {"2.4703282292062327e-324", 0},
    {"2.4703282292062328e-324", kTrueMin},
    {"7.4109846876186981e-324", kTrueMin},
    {"7.4109846876186982e-324", 2 * kTrueMin},
    // Around the largest double: exactly halfway to 2^1024 rounds to even,
    // which is beyond the range.
    {"1.7976931348623157e308", kMax},
    {"1.7976931348623158e308", kMax},
    {"1.7976931348623159e308", kInf},
    {kHalfBeyondLargest, kInf},
    {Decremented(kHalfBeyondLargest), kMax},
    // Hexadecimal digits past the 53 bits: a tie, a tie with a set bit far
    // behind it, and the same among the subnormals.
    {"0x1.00000000000008000000000000000000p0", 1.0},
    {"0x1.00000000000008000000000000000001p0", 0x1.0000000000001p0},
    {"0x1.fffffffffffff7ffffffffffffffffffffp1023", kMax},
    {"0x1.fffffffffffff8000000000000000001p1023", kInf},
    {"0x0.00000000000008p-1022", 0},
    {"0x0.00000000000018p-1022", 2 * kTrueMin},
    {"0x0.000000000000080000001p-1022", kTrueMin},
    {"0xDEB8FE7FCFCB24p-1080", 0x0.37ae3f9ff3f2dp-1022},
};

TEST(NumberText, ReadsTheNearestDouble)
{
    for (const ReadCase& c : kRoundingCases)
        ExpectReads(c);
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
        EXPECT_EQ(calc::BitsOf(*calc::ReadNumber(text)), bits) << text;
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

// The exact binary value decides: a value exactly halfway rounds to an even
// last digit, one a little off the decimal half it was typed as goes the way
// of its binary value.
TEST(NumberText, RoundsTheExactValue)
{
    const std::pair<double, std::string_view> fields[] = {
        {0x1p-22, "2.38418579101562e-07"},
        {0x3p-22, "7.15255737304688e-07"},
        {1000000000000005, "1e+15"},
        {1000000000000015, "1.00000000000002e+15"},
        {9.999999999999995e-05, "0.0001"},
        {kMax, "1.79769313486232e+308"},
        {0x1p-1022, "2.2250738585072e-308"},
        {-kTrueMin, "-4.94065645841247e-324"},
    };
    for (const auto& [value, text] : fields)
        EXPECT_EQ(calc::FormatFieldNumber(value), text);

    const std::pair<double, std::string_view> results[] = {
        {1.015625, " +1.01562"},
        {1.046875, " +1.04688"},
        {-0.015625, " +-0.01562"},
        {0.000025, " +0.00003"},
        {0.000035, " +0.00003"},
        {0.123455, " +0.12345"},
        {1234.567895, " +1234.56789"},
        {0.000005, " +0.00001"},
        {0.0000049999999999999999, " +0.00000"},
        {kTrueMin, " +0.00000"},
        {1000000000000005, " +1000000000000005.00000"},
    };
    for (const auto& [value, text] : results)
        EXPECT_EQ(calc::FormatResultNumber(value), text);
}

TEST(NumberText, WritesTheLargestResultInFull)
{
    const std::string text = calc::FormatResultNumber(-std::numeric_limits<double>::max());
    EXPECT_EQ(text.substr(0, 8), " +-17976");
    EXPECT_EQ(text.size(), 3 + 309 + 6u);
    EXPECT_EQ(text.substr(text.size() - 6), ".00000");
    EXPECT_EQ(calc::FormatResultNumber(kMax),
        " +17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817"
        "1540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508"
        "4551339423045832369032229481658085593321233482747978262041447231687381771809192998812504040261841248583"
        "68.00000");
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
    EXPECT_EQ(calc::BitsOf(calc::DefaultNan()), calc::BitsOf(zero / zero));
    EXPECT_EQ(calc::BitsOf(calc::DefaultNan()), calc::BitsOf(infinity - infinity));
#if defined(__x86_64__) || defined(_M_X64) || defined(__i386__) || defined(_M_IX86)
    EXPECT_EQ(calc::BitsOf(calc::DefaultNan()), calc::BitsOf(kDefaultNan));
#endif
    // NaNs of both signs: the one equal to the default NaN carries "(ind)".
    const double positive = calc::DoubleFromBits(std::uint64_t{0x7FF8'0000'0000'0000});
    const double negative = calc::DoubleFromBits(std::uint64_t{0xFFF8'0000'0000'0000});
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
// way a comma decimal separator in the C locale is really in force. The C
// library of WebAssembly accepts any locale name but has no locale data, so
// there the German one has a full stop and the test shows nothing.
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
        if (std::string_view(name) == kGermanLocale && std::string_view(std::localeconv()->decimal_point) != ",") {
            std::setlocale(LC_ALL, "C");
            GTEST_SKIP() << name << " has no decimal comma here (a C library without locale data), so the test would show nothing";
        }
        EXPECT_TRUE(SameBits(*calc::ReadNumber("1.5"), 1.5)) << name;
        EXPECT_TRUE(SameBits(*calc::ReadNumber("1,5"), 1)) << name;
        EXPECT_TRUE(SameBits(*calc::ReadNumber("1,234"), 1234)) << name;
        EXPECT_TRUE(SameBits(*calc::ReadNumber("1.234"), 1.234)) << name;
        EXPECT_EQ(calc::FormatFieldNumber(66.66666666666667), "66.6666666666667") << name;
        EXPECT_EQ(calc::FormatFieldNumber(1234567), "1234567") << name;
        EXPECT_EQ(calc::FormatResultNumber(10.25), " +10.25000") << name;
        EXPECT_EQ(calc::RangeMessage(0.5, 1000), "0.5에서 1000 사이의 숫자를 입력하십시오.") << name;
    }
    std::setlocale(LC_ALL, "C");
}

} // namespace
