#include "calc/DoubleBits.h"

#include <bit>

namespace calc {

double NearestDouble(std::uint64_t mantissa, std::int64_t exponent, bool inexact)
{
    if (mantissa == 0)
        return 0.0;
    // Place value of the leading bit. Some C++ libraries give the bit width
    // unsigned, hence the cast.
    const std::int64_t leading = exponent + static_cast<int>(std::bit_width(mantissa)) - 1;
    if (leading > kExponentBias)
        return DoubleFromBits(kInfinityBits);
    // Place value of the double's last bit: 52 bits further down, but never
    // below the last bit of the subnormals.
    std::int64_t last = leading - kFractionBits;
    if (last < kLowestBitExponent)
        last = kLowestBitExponent;

    // With 64 bits or more dropped, a mantissa below 2^63 is less than half
    // of the last bit's unit: it rounds to zero.
    std::uint64_t kept = 0;
    const std::int64_t dropped = last - exponent;
    if (dropped <= 0) {
        kept = mantissa << -dropped;
    } else if (dropped < 64) {
        kept = mantissa >> dropped;
        const std::uint64_t rest = mantissa & ((std::uint64_t{1} << dropped) - 1);
        const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
        if (rest > half || (rest == half && (inexact || (kept & 1) != 0)))
            ++kept;
    }
    // Rounding up may carry into a new leading bit.
    if (kept >> (kFractionBits + 1) != 0) {
        kept >>= 1;
        ++last;
    }
    // The leading bit of a normal double adds one to the exponent field it
    // overlaps; a subnormal has none, and one that rounded up to 2^52 becomes
    // the smallest normal double by the same addition.
    const std::int64_t exponentField = last - kLowestBitExponent + 1;
    if (exponentField >= 0x7FF)
        return DoubleFromBits(kInfinityBits);
    return DoubleFromBits((static_cast<std::uint64_t>(exponentField - 1) << kFractionBits) + kept);
}

} // namespace calc
