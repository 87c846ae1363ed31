#include "calc/IntegerResult.h"

#include <cmath>
#include <limits>

namespace calc {

std::int32_t CeilToInt32(double value)
{
    // A figure that does not fit a 32-bit integer is converted by a fixed
    // rule instead of an undefined cast: NaN gives 0 (no result), anything
    // above the largest value gives 2147483647 and anything below the
    // smallest gives -2147483648.
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    if (std::isnan(value))
        return 0;
    const double rounded = std::ceil(value);
    if (rounded > static_cast<double>(kMax))
        return kMax;
    if (rounded < static_cast<double>(kMin))
        return kMin;
    return static_cast<std::int32_t>(rounded);
}

} // namespace calc
