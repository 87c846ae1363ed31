#pragma once

// Character classes shared by the readers of typed texts, as the C library's
// "C" locale defines them, whatever locale the process runs in.
namespace calc {

// White space that a reader skips before a number.
constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace calc
