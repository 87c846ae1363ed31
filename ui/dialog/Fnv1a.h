#pragma once

#include <cstdint>
#include <string_view>

namespace ui {

// The 64-bit FNV-1a hash of the bytes: a cheap check that a text kept
// outside the program comes back as it went out.
constexpr std::uint64_t Fnv1a64(std::string_view bytes)
{
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001B3;
    }
    return hash;
}

} // namespace ui
