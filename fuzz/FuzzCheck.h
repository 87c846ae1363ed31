#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// What the fuzz targets share: a failed check prints what was expected and
// aborts, which libFuzzer reports as a crash and saves the input for.
namespace fuzz {

// The input or a text, printable on one line: bytes outside printable ASCII
// as \xNN escapes.
inline std::string Escaped(std::string_view text)
{
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            shown += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        }
    }
    return shown;
}

// A double with its bits, so that a NaN's payload and the sign of a zero
// show: "0x1.8p+1 (3, bits 4008000000000000)".
inline std::string Described(double value)
{
    char text[96];
    std::snprintf(text, sizeof text, "%a (%.17g, bits %016llX)", value, value,
        static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    return text;
}

[[noreturn]] inline void Fail(std::string_view check, std::string_view details)
{
    std::fprintf(stderr, "\n*** check failed: %.*s\n    %.*s\n", static_cast<int>(check.size()), check.data(),
        static_cast<int>(details.size()), details.data());
    std::abort();
}

} // namespace fuzz
