#include "calc/DecimalDigits.h"

#include "calc/DoubleBits.h"

#include <algorithm>
#include <bit>

namespace calc {
namespace {

// Far beyond what any double needs, and far from overflowing an int.
constexpr std::int64_t kPointLimit = 100'000'000;

int DigitValue(char digit)
{
    return digit - '0';
}

char DigitChar(std::uint64_t value)
{
    return static_cast<char>('0' + value);
}

// A non-negative decimal number that powers of two scale exactly. Its digits
// are packed nine to a word: a word is one digit in base 10^9, so that each
// step of a long multiplication or division does nine decimal digits at
// once. The words are aligned on the decimal point; the first is never zero
// and neither is the last.
class ScaledDecimal {
public:
    static constexpr int kWordDigits = 9;
    static constexpr std::uint64_t kWordBase = 1'000'000'000;

    explicit ScaledDecimal(std::uint64_t value)
    {
        // Three words at most, as 2^64 < 10^27.
        const std::array<std::uint64_t, 3> words{
            value / kWordBase / kWordBase, value / kWordBase % kWordBase, value % kWordBase};
        for (const std::uint64_t word : words) {
            if (m_count > 0 || word != 0)
                m_words[static_cast<std::size_t>(m_count++)] = word;
        }
        m_wordPoint = m_count;
        DropTrailingZeros();
    }

    ScaledDecimal(std::string_view digitsAndPoint, std::int64_t exponent)
    {
        // Where the significant digits start and end, and how many of them
        // lie before the full stop (negative for zeros after it).
        const std::size_t size = digitsAndPoint.size();
        std::size_t first = size;
        std::size_t end = 0;
        std::int64_t point = 0;
        bool afterPoint = false;
        for (std::size_t i = 0; i < size; ++i) {
            const char c = digitsAndPoint[i];
            if (c == '.') {
                afterPoint = true;
                continue;
            }
            if (first == size && c == '0') {
                point -= afterPoint ? 1 : 0;
                continue;
            }
            first = std::min(first, i);
            point += afterPoint ? 0 : 1;
            if (c != '0')
                end = i + 1;
        }
        if (first == size)
            return;
        point = std::clamp(point + std::clamp(exponent, -kPointLimit, kPointLimit), -kPointLimit, kPointLimit);
        Pack(digitsAndPoint.substr(first, end - first), static_cast<int>(point));
    }

    bool IsZero() const { return m_count == 0; }
    // Where the decimal point sits relative to the first significant digit;
    // 0 for zero.
    int DigitPoint() const { return IsZero() ? 0 : (m_wordPoint - 1) * kWordDigits + WordDigits(m_words[0]); }
    // The whole part, for a number below 2^64.
    std::uint64_t WholePart() const
    {
        std::uint64_t whole = 0;
        for (int i = 0; i < m_wordPoint; ++i)
            whole = whole * kWordBase + (i < m_count ? m_words[static_cast<std::size_t>(i)] : 0);
        return whole;
    }
    // Anything after the decimal point, also among the dropped words.
    bool HasFraction() const { return m_lostDigits || m_count > m_wordPoint; }

    void MultiplyByPowerOfTwo(int exponent)
    {
        for (; exponent > 0; exponent -= kMaxShift)
            ShiftLeft(std::min(exponent, kMaxShift));
    }

    // Keeps whole words after the point, at least keptDecimals digits, and of
    // those after them only whether any is not zero: cut at a fixed place,
    // the number is the exact quotient cut there, however many steps it took.
    void DivideByPowerOfTwo(int exponent, int keptDecimals)
    {
        const int wordsAfterPoint = (std::max(keptDecimals, 0) + kWordDigits - 1) / kWordDigits;
        for (; exponent > 0; exponent -= kMaxShift)
            ShiftRight(std::min(exponent, kMaxShift), wordsAfterPoint);
    }

    // Hands the significant digits to digitSink one by one, as characters.
    template <typename DigitSink>
    void ForEachDigit(DigitSink digitSink) const
    {
        for (int i = 0; i < m_count; ++i) {
            const std::uint64_t word = m_words[static_cast<std::size_t>(i)];
            std::array<char, kWordDigits> digits;
            std::uint64_t rest = word;
            for (auto it = digits.rbegin(); it != digits.rend(); ++it, rest /= 10)
                *it = DigitChar(rest % 10);
            // The first word without its leading zeros.
            const int skip = i == 0 ? kWordDigits - WordDigits(word) : 0;
            std::for_each(digits.begin() + skip, digits.end(), digitSink);
        }
    }
    bool LostDigits() const { return m_lostDigits; }

private:
    // Largest step: a word times 2^32 plus a carry below 2^32 fits 64 bits
    // with room to spare, as does a remainder below 2^32 times 10^9 plus a
    // word.
    static constexpr int kMaxShift = 32;
    // 810 digits: more than DecimalDigits::kCapacity significant ones, even
    // after eight leading zeros in the first word.
    static constexpr int kCapacity = 90;

    static int WordDigits(std::uint64_t word)
    {
        int digits = 1;
        for (; word >= 10; word /= 10)
            ++digits;
        return digits;
    }

    // Significant digits, point digits before the decimal point. Zeros fill
    // the first word up to the first digit, and the last after the last.
    void Pack(std::string_view digitsAndPoint, int point)
    {
        m_wordPoint = point >= 0 ? (point + kWordDigits - 1) / kWordDigits : -(-point / kWordDigits);
        int fill = m_wordPoint * kWordDigits - point;
        std::size_t next = 0;
        const auto nextDigit = [&]() -> std::uint64_t {
            if (next < digitsAndPoint.size() && digitsAndPoint[next] == '.')
                ++next;
            return next < digitsAndPoint.size() ? static_cast<std::uint64_t>(DigitValue(digitsAndPoint[next++])) : 0;
        };
        while (next < digitsAndPoint.size()) {
            std::uint64_t word = 0;
            for (int position = 0; position < kWordDigits; ++position)
                word = word * 10 + (position < fill ? 0 : nextDigit());
            fill = 0;
            if (m_count < kCapacity)
                m_words[static_cast<std::size_t>(m_count++)] = word;
            else if (word != 0)
                m_lostDigits = true;
        }
        DropTrailingZeros();
    }

    // Multiplies word by word from the last, carrying upwards. The new words
    // go to a buffer of their own, as their count is known only at the end.
    void ShiftLeft(int bits)
    {
        if (m_count == 0)
            return;
        // 2^32 < 10^18: no more than two words are added.
        std::array<std::uint64_t, kCapacity + 2> shifted;
        int write = static_cast<int>(shifted.size());
        std::uint64_t carry = 0;
        for (int read = m_count - 1; read >= 0; --read) {
            carry += m_words[static_cast<std::size_t>(read)] << bits;
            shifted[static_cast<std::size_t>(--write)] = carry % kWordBase;
            carry /= kWordBase;
        }
        for (; carry != 0; carry /= kWordBase)
            shifted[static_cast<std::size_t>(--write)] = carry % kWordBase;

        const int produced = static_cast<int>(shifted.size()) - write;
        const int kept = std::min(produced, kCapacity);
        const auto first = shifted.begin() + write;
        m_lostDigits = m_lostDigits || std::any_of(first + kept, shifted.end(), [](std::uint64_t w) { return w != 0; });
        std::copy(first, first + kept, m_words.begin());
        m_wordPoint += produced - m_count;
        m_count = kept;
        DropTrailingZeros();
    }

    // Long division from the first word; each quotient word is written behind
    // the word read, in the same buffer. Words after the first
    // wordsAfterPoint past the point are dropped.
    void ShiftRight(int bits, int wordsAfterPoint)
    {
        if (m_count == 0)
            return;
        const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
        int read = 0;
        std::uint64_t remainder = 0;
        // Enough leading words, or zeros past the last, for a first quotient
        // word that is not zero.
        while (remainder >> bits == 0) {
            remainder = remainder * kWordBase + (read < m_count ? m_words[static_cast<std::size_t>(read)] : 0);
            ++read;
        }
        m_wordPoint -= read - 1;

        const int limit = std::clamp(m_wordPoint + wordsAfterPoint, 0, kCapacity);
        int write = 0;
        const auto put = [&](std::uint64_t word) {
            if (write < limit)
                m_words[static_cast<std::size_t>(write++)] = word;
            else if (word != 0)
                m_lostDigits = true;
        };
        for (; read < m_count; ++read) {
            put(remainder >> bits);
            remainder = (remainder & mask) * kWordBase + m_words[static_cast<std::size_t>(read)];
        }
        for (; remainder != 0; remainder = (remainder & mask) * kWordBase)
            put(remainder >> bits);
        m_count = write;
        DropTrailingZeros();
    }

    void DropTrailingZeros()
    {
        while (m_count > 0 && m_words[static_cast<std::size_t>(m_count - 1)] == 0)
            --m_count;
    }

    // Only the first m_count are set.
    std::array<std::uint64_t, kCapacity> m_words;
    int m_count = 0;
    int m_wordPoint = 0;
    bool m_lostDigits = false;
};

} // namespace

void DecimalDigits::Append(char digit)
{
    if (m_count < kCapacity)
        m_digits[static_cast<std::size_t>(m_count++)] = digit;
    else if (digit != '0')
        m_lostDigits = true;
}

void DecimalDigits::RoundToDigits(int count)
{
    if (count >= m_count)
        return;
    if (count < 0) {
        // Below a tenth of the unit: closer to zero.
        m_count = 0;
        m_point = 0;
        m_lostDigits = false;
        return;
    }
    const char next = m_digits[static_cast<std::size_t>(count)];
    const bool aboveHalf = next > '5' || (next == '5' && (count + 1 < m_count || m_lostDigits));
    const bool exactlyHalf = next == '5' && !aboveHalf;
    const bool oddBefore = count > 0 && DigitValue(m_digits[static_cast<std::size_t>(count - 1)]) % 2 == 1;
    m_lostDigits = false;
    if (aboveHalf || (exactlyHalf && oddBefore)) {
        RoundUp(count);
    } else {
        m_count = count;
        DropTrailingZeros();
    }
}

// Adds one unit of the last digit kept; nines carry, and a number of nines
// only becomes 1 one place up.
void DecimalDigits::RoundUp(int count)
{
    int last = count - 1;
    while (last >= 0 && m_digits[static_cast<std::size_t>(last)] == '9')
        --last;
    if (last < 0) {
        m_digits[0] = '1';
        m_count = 1;
        ++m_point;
        return;
    }
    ++m_digits[static_cast<std::size_t>(last)];
    m_count = last + 1;
}

void DecimalDigits::DropTrailingZeros()
{
    while (m_count > 0 && m_digits[static_cast<std::size_t>(m_count - 1)] == '0')
        --m_count;
    if (m_count == 0)
        m_point = 0;
}

DecimalDigits DecimalValue(double value, int keptDecimals)
{
    const std::uint64_t bits = BitsOf(value) & ~kSignBit;
    const auto exponentField = static_cast<int>(bits >> kFractionBits);
    std::uint64_t mantissa = bits & kFractionMask;
    int exponent = kLowestBitExponent;
    if (exponentField != 0) {
        mantissa |= std::uint64_t{1} << kFractionBits;
        exponent += exponentField - 1;
    }
    DecimalDigits digits;
    if (mantissa == 0)
        return digits;
    // The same value with fewer digits to scale.
    const auto trailingZeros = static_cast<int>(std::countr_zero(mantissa));
    mantissa >>= trailingZeros;
    exponent += trailingZeros;
    ScaledDecimal number(mantissa);
    if (exponent > 0)
        number.MultiplyByPowerOfTwo(exponent);
    else
        number.DivideByPowerOfTwo(-exponent, keptDecimals);
    digits.m_point = number.DigitPoint();
    number.ForEachDigit([&digits](char digit) { digits.Append(digit); });
    digits.m_lostDigits = digits.m_lostDigits || number.LostDigits();
    digits.DropTrailingZeros();
    return digits;
}

double NearestDouble(std::string_view digitsAndPoint, std::int64_t exponent)
{
    ScaledDecimal number(digitsAndPoint, exponent);
    if (number.IsZero())
        return 0.0;
    // Above 10^309, or below 10^-331, far under half the smallest subnormal.
    const int point = number.DigitPoint();
    if (point > 310)
        return DoubleFromBits(kInfinityBits);
    if (point < -330)
        return 0.0;
    // The number lies in [10^(point-1), 10^point). Scaled by 2^(62 - point *
    // log2(10)), with the product approximated to within one, it lies in
    // [2^58, 2^63): its whole part has all the double's bits and more. A
    // division keeps the whole part alone, and whether a fraction was cut.
    const int shift = 62 - ((point * 217706) >> 16);
    if (shift > 0)
        number.MultiplyByPowerOfTwo(shift);
    else
        number.DivideByPowerOfTwo(-shift, 0);
    return NearestDouble(number.WholePart(), -shift, number.HasFraction());
}

} // namespace calc
