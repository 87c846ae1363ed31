#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Exact conversions between doubles and decimal numbers: the digits of a
// double's binary value, and the double nearest to a decimal text.
namespace calc {

// The significant digits of a non-negative number, 0.d1d2...dn times
// 10^point, without leading or trailing zeros, for writing it: rounded, they
// are the digits of its text.
class DecimalDigits {
public:
    static constexpr int kCapacity = 800;

    // Characters '0' to '9', not more than kCapacity; empty for zero.
    std::string_view Digits() const { return {m_digits.data(), static_cast<std::size_t>(m_count)}; }
    // Where the decimal point sits relative to the first digit: 12.5 has
    // digits "125" and point 2, 0.05 has digits "5" and point -1.
    int Point() const { return m_point; }
    bool IsZero() const { return m_count == 0; }
    // Digits after those held that are not all zero.
    bool LostDigits() const { return m_lostDigits; }

    // Keeps the first `count` digits, rounded half to even. With a count of
    // zero or less the unit rounded to lies above the first digit: the
    // number becomes zero or that unit.
    void RoundToDigits(int count);

private:
    friend DecimalDigits DecimalValue(double value, int keptDecimals);

    void Append(char digit);
    void RoundUp(int count);
    void DropTrailingZeros();

    std::array<char, kCapacity> m_digits{};
    int m_count = 0;
    int m_point = 0;
    bool m_lostDigits = false;
};

// The digits of a finite double's magnitude, exact down to 10^-keptDecimals
// at least; of the digits below, only whether any is not zero is kept. Every
// double is exact with 1074 decimals.
DecimalDigits DecimalValue(double value, int keptDecimals);

// The double nearest to a number given as digits with at most one full stop
// ("12.5", ".5", "5.") times 10^exponent, ties to even: infinity beyond the
// largest double, zero up to half the smallest subnormal. Exact for up to
// 400 significant digits, more than ReadNumber ever passes; of a longer
// number the last digits only count as something after the first 800.
double NearestDouble(std::string_view digitsAndPoint, std::int64_t exponent);

} // namespace calc
