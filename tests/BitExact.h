#pragma once

#include "calc/DoubleBits.h"

#include <cmath>
#include <gtest/gtest.h>

// Doubles compared by their bits: the program's results must agree to the
// last bit, and 0.0 and -0.0 are different results. Any NaN matches a NaN
// expectation, since only some texts depend on which NaN it is.
inline ::testing::AssertionResult SameBits(double actual, double expected)
{
    if (std::isnan(expected) && std::isnan(actual))
        return ::testing::AssertionSuccess();
    if (calc::BitsOf(actual) == calc::BitsOf(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << "got " << actual << " (" << std::defaultfloat
                                         << actual << "), want " << std::hexfloat << expected << " ("
                                         << std::defaultfloat << expected << ")";
}
