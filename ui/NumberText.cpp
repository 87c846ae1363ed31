#include "ui/NumberText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ui {
namespace {

// The NaN that an invalid operation such as 0 / 0 produces on x86: sign bit
// set, quiet bit set, no payload. The program shows it as "-nan(ind)".
constexpr std::uint64_t kDefaultNanBits = 0xFFF8'0000'0000'0000;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// std::from_chars reports a number beyond the double range without a value.
// Scanning the digits tells which way it went: a large magnitude becomes an
// infinity, a tiny one zero, as the C library's conversion does.
double OutOfRangeValue(std::string_view number)
{
    std::size_t i = 0;
    const bool negative = number[i] == '-';
    if (negative)
        ++i;
    // Decimal position of the first significant digit, relative to the point.
    std::int64_t magnitude = 0;
    bool significant = false;
    for (; i < number.size() && IsDigit(number[i]); ++i) {
        significant = significant || number[i] != '0';
        if (significant)
            ++magnitude;
    }
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && IsDigit(number[i]) && !significant; ++i) {
            significant = number[i] != '0';
            if (!significant)
                --magnitude;
        }
        while (i < number.size() && IsDigit(number[i]))
            ++i;
    }
    std::int64_t exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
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
    const double huge = std::numeric_limits<double>::infinity();
    const double value = magnitude + exponent > 0 ? huge : 0.0;
    return negative ? -value : value;
}

template <std::size_t N>
std::string ToChars(std::array<char, N>& buffer, double value, std::chars_format format, int precision)
{
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

std::optional<double> ReadNumber(std::string_view text)
{
    text = text.substr(0, kReadLength);
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    text.remove_prefix(start);
    // from_chars takes a minus sign but not a plus sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return OutOfRangeValue(std::string_view(text.data(), end));
    if (error != std::errc())
        return std::nullopt;
    return value;
}

std::string_view NonFiniteText(double value)
{
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (std::bit_cast<std::uint64_t>(value) == kDefaultNanBits)
        return "-nan(ind)";
    return std::signbit(value) ? "-nan" : "nan";
}

std::string FormatFieldNumber(double value)
{
    if (!std::isfinite(value))
        return std::string(NonFiniteText(value));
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

} // namespace ui
