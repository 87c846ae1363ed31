#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace calc {

// A non-negative decimal number as its significant digits, 0.d1d2...dn times
// 10^point, with no leading or trailing zeros: the exact value of any double
// fits, whose longest decimal form has 767 significant digits, and powers of
// two scale it exactly. A longer number keeps its first kCapacity digits and
// remembers that it lost nonzero ones, which is all that rounding needs to
// know of them.
class DecimalDigits {
public:
    static constexpr int kCapacity = 800;

    DecimalDigits() = default;
    explicit DecimalDigits(std::uint64_t value);

    // Digits with at most one full stop ("12.5", ".5", "5."), times
    // 10^exponent.
    static DecimalDigits FromText(std::string_view digitsAndPoint, std::int64_t exponent);

    // The significant digits as characters '1'..'9' and '0', no more than
    // kCapacity; empty for zero.
    std::string_view Digits() const { return {m_digits.data(), static_cast<std::size_t>(m_count)}; }
    // Where the decimal point sits relative to the first digit: 12.5 has
    // digits "125" and point 2, 0.05 has digits "5" and point -1.
    int Point() const { return m_point; }
    bool IsZero() const { return m_count == 0; }
    // Nonzero digits beyond kCapacity were dropped.
    bool LostDigits() const { return m_lostDigits; }

    // Multiplies by 2^bits, or divides for a negative count.
    void ScaleByPowerOfTwo(int bits);
    // Keeps the first `count` significant digits, rounded half to even. With
    // a count of zero or less the unit rounded to lies above the first
    // digit: the number becomes zero or that unit.
    void RoundToDigits(int count);

    // The whole part, for a number below 2^64.
    std::uint64_t WholePart() const;
    // Anything after the decimal point, also among the lost digits.
    bool HasFraction() const { return m_lostDigits || m_count > m_point; }

private:
    // One step of ScaleByPowerOfTwo, small enough for 64-bit arithmetic.
    static constexpr int kMaxShift = 60;
    void ShiftLeft(int bits);
    void ShiftRight(int bits);
    void RoundUp(int count);
    void DropTrailingZeros();

    std::array<char, kCapacity> m_digits{};
    int m_count = 0;
    int m_point = 0;
    bool m_lostDigits = false;
};

// The exact value of a finite double's magnitude.
DecimalDigits ExactDecimal(double value);

// The double nearest to the number, ties to even: infinity beyond the
// largest double, zero below half the smallest subnormal.
double NearestDouble(DecimalDigits number);

} // namespace calc
