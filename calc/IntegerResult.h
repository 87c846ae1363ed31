#pragma once

#include <cstdint>

namespace calc {

// Rounds a computed figure up to the next whole number (a whole number stays
// as it is) and stores it in a 32-bit result.
std::int32_t CeilToInt32(double value);

} // namespace calc
