#include "calc/NumberText.h"

#include "calc/DecimalDigits.h"
#include "calc/DoubleBits.h"
#include "calc/TextScan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

// The conversions between doubles and texts are the program's own, exact
// ones (calc/DecimalDigits.h), the same on every platform and toolchain:
// some C++ libraries have no floating-point std::from_chars or to_chars.
namespace calc {
namespace {

constexpr int kFieldDigits = 15;
constexpr int kResultDecimals = 5;
constexpr std::uint64_t kQuietNanBits = 0x7FF8'0000'0000'0000;

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexDigitValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// Compares ASCII letters without regard to case, whatever the locale.
bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerCasePrefix)
{
    if (text.size() < lowerCasePrefix.size())
        return false;
    return std::equal(lowerCasePrefix.begin(), lowerCasePrefix.end(), text.begin(),
        [](char lower, char c) { return lower == (c | 0x20); });
}

// The exponent after one of the marks ("e-12", "p+3"), or 0 when no digit
// follows the mark and its sign: then the mark is trailing text. Capped far
// beyond any double's range, so that no digit count overflows it.
std::int64_t ReadExponent(std::string_view text, std::string_view marks)
{
    if (text.empty() || marks.find(text.front()) == std::string_view::npos)
        return 0;
    std::size_t i = 1;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    constexpr std::int64_t kCap = 1'000'000'000;
    std::int64_t exponent = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        exponent = std::min(exponent * 10 + (text[i] - '0'), kCap);
    return negative ? -exponent : exponent;
}

std::size_t CountDigits(std::string_view text)
{
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count]))
        ++count;
    return count;
}

// The length of a whole number at the front of the text written with
// thousands separators, as the game's stat window shows it ("45,000",
// "1,234,567"), or 0 when the text holds no such number. The first group has
// one to three digits and does not start with 0; every further group has
// exactly three. Anything else keeps the commas from being separators, and
// the number then ends at the first comma: "1,2345", "1,234,56", "1234,567"
// and "0,500" read as 1, 1, 1234 and 0. A comma with no digit after it is
// trailing text: "1,234," reads as 1234.
std::size_t GroupedWholeLength(std::string_view text)
{
    const std::size_t firstGroup = CountDigits(text);
    if (firstGroup == 0 || firstGroup > 3 || text.front() == '0')
        return 0;
    std::size_t end = firstGroup;
    while (end + 1 < text.size() && text[end] == ',' && IsDigit(text[end + 1])) {
        if (CountDigits(text.substr(end + 1)) != 3)
            return 0;
        end += 4;
    }
    return end == firstGroup ? 0 : end;
}

// A decimal number: digits with at most one full stop, at least one digit,
// and maybe an exponent. The whole part may be grouped by thousands
// separators, which are taken out before the digits are converted.
std::optional<double> ReadDecimal(std::string_view text)
{
    const std::size_t grouped = GroupedWholeLength(text);
    std::size_t end = grouped;
    std::size_t digits = 0;
    for (; end < text.size() && IsDigit(text[end]); ++end)
        ++digits;
    if (end < text.size() && text[end] == '.') {
        for (++end; end < text.size() && IsDigit(text[end]); ++end)
            ++digits;
    }
    if (grouped == 0 && digits == 0)
        return std::nullopt;
    const std::int64_t exponent = ReadExponent(text.substr(end), "eE");
    if (grouped == 0)
        return NearestDouble(text.substr(0, end), exponent);
    std::string number(text.substr(0, end));
    std::erase(number, ',');
    return NearestDouble(number, exponent);
}

// A hexadecimal number after its "0x": hex digits with at most one full
// stop, and a binary exponent. The mantissa takes digits while they fit in
// 60 bits, more than the 53 of a double; of the rest only whether any is not
// zero counts, which decides a tie.
double ReadHexadecimal(std::string_view text)
{
    constexpr std::uint64_t kRoomForDigit = std::uint64_t{1} << 56;
    std::uint64_t mantissa = 0;
    std::int64_t exponent = 0;
    bool inexact = false;
    bool afterPoint = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        if (text[i] == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!IsHexDigit(text[i]))
            break;
        const int digit = HexDigitValue(text[i]);
        if (mantissa < kRoomForDigit) {
            mantissa = mantissa * 16 + static_cast<std::uint64_t>(digit);
            if (afterPoint)
                exponent -= 4;
        } else {
            inexact = inexact || digit != 0;
            if (!afterPoint)
                exponent += 4;
        }
    }
    return NearestDouble(mantissa, exponent + ReadExponent(text.substr(i), "pP"), inexact);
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
    return digits;
}

// Inf, infinity or nan in any case; what follows is trailing text, also the
// brackets of "nan(123)", whose characters give the NaN no payload.
std::optional<double> ReadInfinityOrNan(std::string_view text)
{
    if (StartsWithIgnoringCase(text, "inf"))
        return DoubleFromBits(kInfinityBits);
    if (StartsWithIgnoringCase(text, "nan"))
        return DoubleFromBits(kQuietNanBits);
    return std::nullopt;
}

// Reads the unsigned number at the very front of the text.
std::optional<double> ReadMagnitude(std::string_view text)
{
    if (const std::optional<std::string_view> hexNumber = HexNumber(text))
        return ReadHexadecimal(*hexNumber);
    if (const std::optional<double> decimal = ReadDecimal(text))
        return decimal;
    return ReadInfinityOrNan(text);
}

// The digits of a number in fixed form, as many after the point as asked
// for: the digits held, zeros beyond them, and a 0 before the point when
// nothing else is there.
void AppendFixed(std::string& text, const DecimalDigits& number, int fractionDigits)
{
    const std::string_view digits = number.Digits();
    const auto count = static_cast<int>(digits.size());
    const int point = number.Point();
    // Digits from position `from` up to `to`, zeros outside those held.
    const auto appendPositions = [&](int from, int to) {
        for (int i = from; i < to;) {
            if (i < 0 || i >= count) {
                const int zerosEnd = i < 0 ? std::min(0, to) : to;
                text.append(static_cast<std::size_t>(zerosEnd - i), '0');
                i = zerosEnd;
            } else {
                const int digitsEnd = std::min(count, to);
                text.append(digits.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(digitsEnd - i)));
                i = digitsEnd;
            }
        }
    };
    if (point <= 0)
        text += '0';
    appendPositions(0, point);
    if (fractionDigits > 0) {
        text += '.';
        appendPositions(point, point + fractionDigits);
    }
}

// "1.5e+20", "1e-05": at least two exponent digits.
void AppendExponentForm(std::string& text, const DecimalDigits& number)
{
    const std::string_view digits = number.Digits();
    text += digits.front();
    if (digits.size() > 1) {
        text += '.';
        text.append(digits.substr(1));
    }
    const int exponent = number.Point() - 1;
    text += exponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10)
        text += '0';
    text += std::to_string(magnitude);
}

// A place p with 10^p at most the magnitude of a finite value that is not
// zero: floor(log10(2) * binary exponent) approximated as 78913 / 2^18, then
// one place lower for any error of that approximation.
int LeadingPlaceAtLeast(double value)
{
    return ((std::ilogb(value) * 78913) >> 18) - 1;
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
    const std::optional<double> magnitude = ReadMagnitude(text);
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
    const bool isDefault = BitsOf(value) == BitsOf(DefaultNan());
    if (std::signbit(value))
        return isDefault ? "-nan(ind)" : "-nan";
    return isDefault ? "nan(ind)" : "nan";
}

// "%.15g": the value rounded to 15 significant digits, in exponent form when
// its exponent is below -4 or 15 and more, without trailing zeros.
std::string FormatFieldNumber(double value)
{
    if (!std::isfinite(value))
        return std::string(NonFiniteText(value));
    std::string text = std::signbit(value) ? "-" : "";
    if (value == 0)
        return text + '0';
    // Rounding needs the digits up to the one after the last shown, the
    // sixteenth, and whether any digit after that is not zero.
    DecimalDigits number = DecimalValue(value, kFieldDigits - LeadingPlaceAtLeast(value));
    number.RoundToDigits(kFieldDigits);
    const int exponent = number.Point() - 1;
    if (exponent < -4 || exponent >= kFieldDigits)
        AppendExponentForm(text, number);
    else
        AppendFixed(text, number, std::max(static_cast<int>(number.Digits().size()) - number.Point(), 0));
    return text;
}

// " +%.5f": every digit before the point, five after it, and the sign of a
// negative number also when it rounds to zero.
std::string FormatResultNumber(double value)
{
    std::string text = " +";
    if (!std::isfinite(value))
        return text.append(NonFiniteText(value));
    if (std::signbit(value))
        text += '-';
    DecimalDigits number = DecimalValue(value, kResultDecimals + 1);
    number.RoundToDigits(number.Point() + kResultDecimals);
    AppendFixed(text, number, kResultDecimals);
    return text;
}

std::string RangeMessage(double min, double max)
{
    std::string text(kRangeMessageTemplate);
    text.replace(text.find("%1"), 2, FormatFieldNumber(min));
    text.replace(text.find("%2"), 2, FormatFieldNumber(max));
    return text;
}

} // namespace calc
