// Fuzz target: the number-text rules of calc/NumberText against the C library.
//
// The program reads a typed number as strtod does in the "C" locale, but
// with thousands separators in the whole part ("45,000"), writes a field as
// "%.15g" and a result as " +%.5f", so glibc's own conversions are the
// oracle for each rule:
//   - ReadNumber(input) equals strtod on the input's first kReadLength bytes
//     with the separators of a grouped whole part taken out, bit for bit; a
//     NaN only by class and sign, since the program drops the payload that
//     glibc takes from "nan(123)";
//   - FormatFieldNumber(x) is snprintf("%.15g", x), and reading it back gives
//     strtod of that text, the value rounded to 15 significant digits, which
//     formats to the same text again (except NaN, as "-nan" comes back as
//     the default NaN "-nan(ind)", and doubles above 1.79769313486231e+308,
//     whose 15-digit form is beyond the range and comes back as inf);
//   - FormatResultNumber(x) is snprintf(" +%.5f", x).
// Non-finite values are written as glibc writes them, except that the default
// NaN (sign bit and quiet bit alone) carries "(ind)": "-nan(ind)".
//
// The values written are the value read from the input and, for an input of
// at least eight bytes, the double whose bits are its first eight bytes.

#include "FuzzCheck.h"
#include "calc/NumberText.h"

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace {

// The processor's NaN for an invalid operation (sign bit set on x86).
const std::uint64_t kDefaultNanBits = std::bit_cast<std::uint64_t>(calc::DefaultNan());
constexpr std::uint64_t kQuietNanBits = 0x7FF8'0000'0000'0000;

std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// Same double, except that two NaNs only need the same sign.
bool SameValue(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    return Bits(a) == Bits(b);
}

// The text with the commas taken out of a whole part grouped in threes, at
// its front after blanks and a sign: a first group of one to three digits
// not starting with 0, then one or more groups of exactly three digits, with
// neither a digit nor a comma and a digit right after the last group. Any
// other text comes back as it is, and strtod reads it up to its first comma.
std::string WithoutThousandsSeparators(const std::string& text)
{
    static const std::regex grouped(R"(^([ \t\n\v\f\r]*[+-]?)([1-9][0-9]{0,2}(,[0-9]{3})+)(?![0-9]|,[0-9]))");
    std::smatch match;
    // A text without a comma spares the slow expression.
    if (text.find(',') == std::string::npos || !std::regex_search(text, match, grouped))
        return text;
    std::string whole = match[2].str();
    std::erase(whole, ',');
    return match[1].str() + whole + match.suffix().str();
}

// What the C library reads from a text that the program cuts to its first
// kReadLength characters, commas included. The cut counts bytes here and
// UTF-16 units in the edit boxes; the two agree wherever they can matter,
// since everything up to the end of a number is ASCII. A NUL ends the C
// string; it ends the program's number too, as it is neither blank nor part
// of a number.
std::optional<double> OracleRead(std::string_view text)
{
    const std::string cut = WithoutThousandsSeparators(std::string(text.substr(0, calc::kReadLength)));
    const char* begin = cut.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin)
        return std::nullopt;
    return value;
}

std::string Printed(const char* format, double value)
{
    const int size = std::snprintf(nullptr, 0, format, value);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, value);
    text.resize(static_cast<std::size_t>(size));
    if (Bits(value) == kDefaultNanBits)
        text += "(ind)";
    return text;
}

// glibc 2.36's strtod rounds some subnormal hexadecimal numbers (those of 54
// to 64 significant bits) one step toward zero. strtold reads them exactly,
// and its nearest double is then the correct reading, which the program's
// must be. An example: "0xDEB8FE7FCFCB24p-1080".
bool IsGlibcsMisroundedHexSubnormal(std::string_view text, double read, double byStrtod)
{
    if (text.find("0x") == std::string_view::npos && text.find("0X") == std::string_view::npos)
        return false;
    if (std::fpclassify(byStrtod) != FP_SUBNORMAL && byStrtod != 0)
        return false;
    const std::string cut(text.substr(0, calc::kReadLength));
    return SameValue(read, static_cast<double>(std::strtold(cut.c_str(), nullptr)));
}

void CheckRead(std::string_view input)
{
    const std::optional<double> read = calc::ReadNumber(input);
    const std::optional<double> expected = OracleRead(input);
    if (read.has_value() != expected.has_value())
        fuzz::Fail("ReadNumber takes a number exactly when strtod does",
            "text \"" + fuzz::Escaped(input) + "\": " + (read ? "read " + fuzz::Described(*read) : "no number")
                + ", strtod " + (expected ? "reads " + fuzz::Described(*expected) : "reads no number"));
    if (!read)
        return;
    if (!SameValue(*read, *expected) && !IsGlibcsMisroundedHexSubnormal(input, *read, *expected))
        fuzz::Fail("ReadNumber reads what strtod reads",
            "text \"" + fuzz::Escaped(input) + "\": read " + fuzz::Described(*read) + ", strtod "
                + fuzz::Described(*expected));
    // A NaN read is one of the two payload-free quiet NaNs.
    if (std::isnan(*read) && Bits(*read) != kQuietNanBits && Bits(*read) != kDefaultNanBits)
        fuzz::Fail("ReadNumber gives a NaN without payload",
            "text \"" + fuzz::Escaped(input) + "\": read " + fuzz::Described(*read));
}

void CheckField(double value)
{
    const std::string field = calc::FormatFieldNumber(value);
    const std::string expected = Printed("%.15g", value);
    if (field != expected)
        fuzz::Fail("FormatFieldNumber writes %.15g",
            fuzz::Described(value) + ": wrote \"" + field + "\", want \"" + expected + "\"");

    const std::optional<double> back = calc::ReadNumber(field);
    const double rounded = std::strtod(expected.c_str(), nullptr);
    if (!back || !SameValue(*back, rounded))
        fuzz::Fail("a field reads back as its value rounded to 15 digits",
            fuzz::Described(value) + " wrote \"" + field + "\": read back "
                + (back ? fuzz::Described(*back) : "no number") + ", want " + fuzz::Described(rounded));
    // Reading an edit box and writing the field again leaves its text as it
    // was. Not so for a NaN: "-nan" reads as the default NaN, "-nan(ind)";
    // nor for the largest doubles, whose 15 digits round up beyond the
    // double range: 1.79769313486232e+308 reads as inf.
    if (std::isnan(value) || std::isinf(*back) != std::isinf(value))
        return;
    const std::string again = calc::FormatFieldNumber(*back);
    if (again != field)
        fuzz::Fail("a field read back writes the same text",
            fuzz::Described(value) + " wrote \"" + field + "\", read back and wrote \"" + again + "\"");
}

void CheckResult(double value)
{
    const std::string result = calc::FormatResultNumber(value);
    const std::string expected = Printed(" +%.5f", value);
    if (result != expected)
        fuzz::Fail("FormatResultNumber writes \" +%.5f\"",
            fuzz::Described(value) + ": wrote \"" + result + "\", want \"" + expected + "\"");
}

void CheckWritten(double value)
{
    CheckField(value);
    CheckResult(value);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The oracle's conversions follow the "C" locale, as the program's do in
    // every locale.
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckRead(input);
    if (const std::optional<double> read = calc::ReadNumber(input))
        CheckWritten(*read);
    if (size >= sizeof(std::uint64_t)) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        CheckWritten(std::bit_cast<double>(bits));
    }
    return 0;
}
