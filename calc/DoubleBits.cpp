#include "calc/DoubleBits.h"

namespace calc {
namespace {

int BitLength(std::uint64_t value)
{
    int length = 0;
    for (; value != 0; value >>= 1)
        ++length;
    return length;
}

} // namespace

double NearestDouble(std::uint64_t mantissa, std::int64_t exponent, bool inexact)
{
    if (mantissa == 0)
        return 0.0;
    // Place value of the leading bit, and of the double's last bit: 52 bits
    // further down, but never below the last bit of the subnormals.
    const std::int64_t leading = exponent + BitLength(mantissa) - 1;
    if (leading > kExponentBias)
        return DoubleFromBits(kInfinityBits);
    std::int64_t last = leading - kFractionBits;
    if (last < kLowestBitExponent)
        last = kLowestBitExponent;

    std::uint64_t kept = 0;
    const std::int64_t dropped = last - exponent;
    if (dropped <= 0) {
        kept = mantissa << -dropped;
    } else if (dropped < 64) {
        // Below 2^63 the mantissa is less than half of a unit 64 places up,
        // so from there on everything rounds to zero.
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
