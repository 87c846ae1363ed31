#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <span>
#include <string>

// The chance of the soak walk, and the texts its user types.
namespace pagetest::soak {

// The 64-bit Mersenne Twister, whose output the C++ standard fixes, and plain
// arithmetic on it, so that a seed takes the same walk with every compiler
// and library.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_engine(seed)
    {
    }

    // 0 <= result < count.
    int Below(int count) { return static_cast<int>(m_engine() % static_cast<std::uint64_t>(count)); }
    bool OneIn(int count) { return Below(count) == 0; }
    // One of the items of an array or vector.
    template <class Items> const auto& Pick(const Items& items)
    {
        return items[static_cast<std::size_t>(Below(static_cast<int>(std::size(items))))];
    }
    // An index into `weights`, each chosen in proportion to its weight.
    int Weighted(std::span<const int> weights);

private:
    std::mt19937_64 m_engine;
};

// What a restless user types into an edit box, in UTF-8: numbers, signs,
// exponents, inf and nan, hexadecimal, blanks, Korean, emoji, junk, texts
// over the 399 characters that are read, and nothing at all.
class TextSource {
public:
    explicit TextSource(Random& random)
        : m_random(random)
    {
    }

    std::string Next();

private:
    std::string PlainNumber();
    std::string LongText();

    Random& m_random;
};

} // namespace pagetest::soak
