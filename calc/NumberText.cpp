#include "calc/NumberText.h"

#include "calc/TextScan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace calc {
namespace {


bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The digits of a number in one base: a decimal digit counts a power of ten
// and "e" starts the exponent; a hexadecimal digit counts four powers of two
// and "p" starts a binary exponent.
struct NumberBase {
    bool (*isDigit)(char);
    std::int64_t exponentPerDigit;
    std::string_view exponentMarks;
};

constexpr NumberBase kDecimal { IsDigit, 1, "eE" };
constexpr NumberBase kHexadecimal { IsHexDigit, 4, "pP" };

// std::from_chars reports a number beyond the double range without a value.
// Scanning the digits (sign already taken off) tells which way it went: a
// large magnitude becomes an infinity, a tiny one zero, as the C library's
// conversion does. Any number out of range lies far from the threshold used
// here, so a rough position of its first significant digit is enough.
double OutOfRangeMagnitude(std::string_view number, const NumberBase& base)
{
    std::size_t i = 0;
    // Position of the first significant digit, relative to the point.
    std::int64_t magnitude = 0;
    bool significant = false;
    for (; i < number.size() && base.isDigit(number[i]); ++i) {
        significant = significant || number[i] != '0';
        if (significant)
            ++magnitude;
    }
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && base.isDigit(number[i]) && !significant; ++i) {
            significant = number[i] != '0';
            if (!significant)
                --magnitude;
        }
        while (i < number.size() && base.isDigit(number[i]))
            ++i;
    }
    std::int64_t exponent = 0;
    if (i < number.size() && base.exponentMarks.find(number[i]) != std::string_view::npos) {
        ++i;
        const bool negativeExponent = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+'))
            ++i;
        constexpr std::int64_t kCap = 1'000'000'000;
        for (; i < number.size() && IsDigit(number[i]); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), kCap);
        if (negativeExponent)
            exponent = -exponent;
    }
    return magnitude * base.exponentPerDigit + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

// How long the hexadecimal number at the front of the digits is: hex digits
// with at most one full stop, then "p", a sign and decimal digits when a
// digit follows. std::from_chars gets exactly that much, since libstdc++ 12
// would otherwise take "p+-3" for the exponent -3.
std::size_t HexNumberLength(std::string_view digits)
{
    std::size_t i = 0;
    while (i < digits.size() && IsHexDigit(digits[i]))
        ++i;
    if (i < digits.size() && digits[i] == '.') {
        ++i;
        while (i < digits.size() && IsHexDigit(digits[i]))
            ++i;
    }
    if (i < digits.size() && (digits[i] == 'p' || digits[i] == 'P')) {
        std::size_t exponent = i + 1;
        if (exponent < digits.size() && (digits[exponent] == '+' || digits[exponent] == '-'))
            ++exponent;
        if (exponent < digits.size() && IsDigit(digits[exponent])) {
            while (exponent < digits.size() && IsDigit(digits[exponent]))
                ++exponent;
            i = exponent;
        }
    }
    return i;
}

// The hexadecimal number after a "0x", without the "0x", or nothing when no
// hex digit follows ("0x", "0x.p1", "0xg"): the C conversion then reads the
// "0" alone and leaves the "x" as trailing text.
std::optional<std::string_view> HexNumber(std::string_view text)
{
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return std::nullopt;
    const std::string_view digits = text.substr(2);
    const bool hasDigit = IsHexDigit(digits[0]) || (digits[0] == '.' && digits.size() > 1 && IsHexDigit(digits[1]));
    if (!hasDigit)
        return std::nullopt;
    return digits.substr(0, HexNumberLength(digits));
}

// Reads the unsigned number at the very front of the text: a decimal number,
// inf or nan in the general format, or a hexadecimal number without its "0x"
// in the hex format.
std::optional<double> ReadMagnitude(std::string_view text, std::chars_format format, const NumberBase& base)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format);
    if (error == std::errc::result_out_of_range)
        return OutOfRangeMagnitude(std::string_view(text.data(), end), base);
    if (error != std::errc())
        return std::nullopt;
    return value;
}

template <std::size_t N>
std::string ToChars(std::array<char, N>& buffer, double value, std::chars_format format, int precision)
{
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    return std::string(buffer.data(), result.ptr);
}

// A whole number below 10^15 has at most 15 digits, so the fifteen
// significant digits of the general form are all of it, with no point and no
// exponent: the integer conversion writes the same text. The start values
// are whole numbers, and this way the program starts without paging in the
// floating-point conversion and its tables.
std::optional<std::string> WholeNumberText(double value)
{
    constexpr double kFifteenDigitLimit = 1e15;
    if (!(std::fabs(value) < kFifteenDigitLimit))
        return std::nullopt;
    // Within the range checked above, so the conversion is defined.
    const auto whole = static_cast<std::int64_t>(value);
    // -0 is whole but prints its sign; the integer has none.
    if (static_cast<double>(whole) != value || (whole == 0 && std::signbit(value)))
        return std::nullopt;
    std::array<char, 20> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

double DefaultNan()
{
    // Worked out at run time: a compiler folding 0.0 / 0.0 picks a NaN of
    // its own, which need not be the processor's.
    static const double nan = [] {
        volatile double zero = 0.0;
        return zero / zero;
    }();
    return nan;
}

std::optional<double> ReadNumber(std::string_view text)
{
    text = text.substr(0, kReadLength);
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    text.remove_prefix(start);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // One sign only; from_chars would take a minus sign of its own.
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    const std::optional<std::string_view> hexNumber = HexNumber(text);
    const std::optional<double> magnitude = hexNumber ? ReadMagnitude(*hexNumber, std::chars_format::hex, kHexadecimal)
                                                      : ReadMagnitude(text, std::chars_format::general, kDecimal);
    if (!magnitude)
        return std::nullopt;
    // Negation flips the sign bit alone, also of zero and NaN: "-0" reads as
    // -0 and "-nan" as the NaN with the sign bit set.
    return negative ? -*magnitude : *magnitude;
}

std::string_view NonFiniteText(double value)
{
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    const bool isDefault = std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(DefaultNan());
    if (std::signbit(value))
        return isDefault ? "-nan(ind)" : "-nan";
    return isDefault ? "nan(ind)" : "nan";
}

std::string FormatFieldNumber(double value)
{
    if (!std::isfinite(value))
        return std::string(NonFiniteText(value));
    if (std::optional<std::string> whole = WholeNumberText(value))
        return *std::move(whole);
    std::array<char, 32> buffer;
    return ToChars(buffer, value, std::chars_format::general, 15);
}

std::string FormatResultNumber(double value)
{
    std::string text = " +";
    if (!std::isfinite(value))
        return text.append(NonFiniteText(value));
    // The largest double has 309 digits before the point.
    std::array<char, 320> buffer;
    return text + ToChars(buffer, value, std::chars_format::fixed, 5);
}

std::string RangeMessage(double min, double max)
{
    std::string text(kRangeMessageTemplate);
    text.replace(text.find("%1"), 2, FormatFieldNumber(min));
    text.replace(text.find("%2"), 2, FormatFieldNumber(max));
    return text;
}

} // namespace calc
