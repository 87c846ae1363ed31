#pragma once

#include <optional>
#include <string>
#include <string_view>

// How numbers are read from and written to texts: edit boxes, result labels
// and the data-entry messages. Every text is UTF-8 and nothing here depends
// on the C locale or the user's regional settings: the full stop is always
// the decimal separator.
namespace calc {

// Only this many characters of an edit box are looked at.
inline constexpr std::size_t kReadLength = 399;

// Reads the number at the start of an edit box's text as the C library's
// strtod does in the "C" locale: leading white space is skipped, then one
// sign and the longest decimal number (digits, full stop, exponent),
// hexadecimal number ("0x1A", "0x1.8p3") or inf, infinity or nan in any case
// is taken, and the rest of the text is ignored ("12abc" reads as 12, "0x"
// as 0). One thing strtod does not do: the whole part of a decimal number
// may be grouped by commas in threes, as the game's stat window writes it
// ("45,000" reads as 45000, "-1,234.5e3" as -1234500); commas that do not
// group so end the number as before ("85,5" reads as 85). The characters
// looked at include the commas. Beyond the double range a number becomes
// an infinity or zero. NaN comes back without payload, with the sign bit set
// after a minus sign. Nothing comes back when the text does not start with a
// number.
std::optional<double> ReadNumber(std::string_view text);

// A field as an edit box shows it: 15 significant digits in the shorter of
// fixed and exponent form ("1000", "0.1", "1e+20", "66.6666666666667").
std::string FormatFieldNumber(double value);

// A result as the labels show it: a blank, a plus sign and five decimals,
// " +10.25000" or " +-0.50000".
std::string FormatResultNumber(double value);

// Non-finite values read the same in every text: inf, -inf, nan, -nan, and
// "(ind)" after the NaN for the default NaN that 0 divided by 0 produces
// ("-nan(ind)" on x86, whose default NaN has the sign bit set).
std::string_view NonFiniteText(double value);

// The NaN this processor gives for an invalid operation such as 0 / 0.
double DefaultNan();

inline constexpr std::string_view kNotANumberMessage = "숫자를 입력하십시오.";
inline constexpr std::string_view kRangeMessageTemplate = "%1에서 %2 사이의 숫자를 입력하십시오.";

// The range message with both bounds in the 15-digit form.
std::string RangeMessage(double min, double max);

} // namespace calc
