#pragma once

namespace calc {

// An inclusive range of a number field. A value is refused only when it lies
// below the minimum or above the maximum, so a bound itself passes and so
// does NaN, which compares false either way.
struct FieldRange {
    double min;
    double max;

    constexpr bool Refuses(double value) const { return value < min || value > max; }
};

} // namespace calc
