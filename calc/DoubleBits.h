#pragma once

#include <cstdint>
#include <cstring>

// The IEEE binary64 layout of a double, for the number conversions: one sign
// bit, 11 exponent bits and 52 fraction bits.
namespace calc {

inline constexpr int kFractionBits = 52;
inline constexpr int kExponentBias = 1023;
// The place value of the lowest bit of a subnormal: 2^-1074.
inline constexpr int kLowestBitExponent = 1 - kExponentBias - kFractionBits;
inline constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
inline constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kInfinityBits = std::uint64_t{0x7FF} << kFractionBits;

// Copied, not cast: every compiler we build with turns the copy into a move
// between registers, and it needs no std::bit_cast.
inline std::uint64_t BitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double DoubleFromBits(std::uint64_t bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The double nearest to (mantissa + f) * 2^exponent, ties to even, where f
// is a fraction strictly between 0 and 1 when `inexact` is set and 0
// otherwise; infinity beyond the largest double. The mantissa must be below
// 2^63, and at least 2^53 when inexact: then a bit below the double's last
// one is kept, and the fraction only breaks a tie.
double NearestDouble(std::uint64_t mantissa, std::int64_t exponent, bool inexact);

} // namespace calc
