#include "calc/DecimalDigits.h"

#include "calc/DoubleBits.h"

#include <algorithm>

namespace calc {
namespace {

// Far beyond what any double needs, and far from overflowing an int.
constexpr std::int64_t kPointLimit = 1'000'000'000;

std::int64_t ClampedPoint(std::int64_t point)
{
    return std::clamp(point, -kPointLimit, kPointLimit);
}

int DigitValue(char digit)
{
    return digit - '0';
}

char DigitChar(std::uint64_t value)
{
    return static_cast<char>('0' + value);
}

} // namespace

DecimalDigits::DecimalDigits(std::uint64_t value)
{
    // At most 20 digits, written from the last.
    std::array<char, 20> reversed{};
    int length = 0;
    for (; value != 0; value /= 10)
        reversed[length++] = DigitChar(value % 10);
    for (int i = 0; i < length; ++i)
        m_digits[i] = reversed[length - 1 - i];
    m_count = length;
    m_point = length;
    DropTrailingZeros();
}

DecimalDigits DecimalDigits::FromText(std::string_view digitsAndPoint, std::int64_t exponent)
{
    DecimalDigits number;
    std::int64_t point = 0;
    bool afterPoint = false;
    for (const char c : digitsAndPoint) {
        if (c == '.') {
            afterPoint = true;
        } else if (c == '0' && number.m_count == 0) {
            // A leading zero only moves the point, and only after it.
            if (afterPoint)
                --point;
        } else {
            if (!afterPoint)
                ++point;
            if (number.m_count < kCapacity)
                number.m_digits[number.m_count++] = c;
            else if (c != '0')
                number.m_lostDigits = true;
        }
    }
    number.m_point = static_cast<int>(ClampedPoint(ClampedPoint(point) + ClampedPoint(exponent)));
    number.DropTrailingZeros();
    return number;
}

void DecimalDigits::ScaleByPowerOfTwo(int bits)
{
    if (IsZero())
        return;
    while (bits > 0) {
        const int step = std::min(bits, kMaxShift);
        ShiftLeft(step);
        bits -= step;
    }
    while (bits < 0) {
        const int step = std::min(-bits, kMaxShift);
        ShiftRight(step);
        bits += step;
    }
}

// Multiplies digit by digit from the last, carrying upwards; the carry stays
// below 2^bits, so digit * 2^bits + carry fits 64 bits. The new digits go to
// a buffer of their own, as their count is known only at the end.
void DecimalDigits::ShiftLeft(int bits)
{
    // 2^60 has 19 digits: no more are added.
    std::array<char, kCapacity + 19> shifted;
    int write = static_cast<int>(shifted.size());
    std::uint64_t carry = 0;
    for (int read = m_count - 1; read >= 0; --read) {
        carry += static_cast<std::uint64_t>(DigitValue(m_digits[read])) << bits;
        shifted[--write] = DigitChar(carry % 10);
        carry /= 10;
    }
    for (; carry != 0; carry /= 10)
        shifted[--write] = DigitChar(carry % 10);

    const int produced = static_cast<int>(shifted.size()) - write;
    const int kept = std::min(produced, kCapacity);
    m_lostDigits = m_lostDigits
        || std::any_of(shifted.begin() + write + kept, shifted.end(), [](char c) { return c != '0'; });
    std::copy(shifted.begin() + write, shifted.begin() + write + kept, m_digits.begin());
    m_point += produced - m_count;
    m_count = kept;
    DropTrailingZeros();
}

// Long division by 2^bits from the first digit; the remainder stays below
// 2^bits, so remainder * 10 + digit fits 64 bits. Each quotient digit is
// written behind the digit read, in the same buffer.
void DecimalDigits::ShiftRight(int bits)
{
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    int read = 0;
    std::uint64_t remainder = 0;
    // Enough leading digits, or zeros past the last, for a first quotient
    // digit that is not zero.
    while (remainder >> bits == 0) {
        const int digit = read < m_count ? DigitValue(m_digits[read]) : 0;
        remainder = remainder * 10 + static_cast<std::uint64_t>(digit);
        ++read;
    }
    m_point -= read - 1;

    int write = 0;
    for (; read < m_count; ++read) {
        m_digits[write++] = DigitChar(remainder >> bits);
        remainder = (remainder & mask) * 10 + static_cast<std::uint64_t>(DigitValue(m_digits[read]));
    }
    for (; remainder != 0; remainder = (remainder & mask) * 10) {
        const std::uint64_t digit = remainder >> bits;
        if (write < kCapacity)
            m_digits[write++] = DigitChar(digit);
        else if (digit != 0)
            m_lostDigits = true;
    }
    m_count = write;
    DropTrailingZeros();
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
    const char next = m_digits[count];
    const bool aboveHalf = next > '5' || (next == '5' && (count + 1 < m_count || m_lostDigits));
    const bool exactlyHalf = next == '5' && !aboveHalf;
    const bool oddBefore = count > 0 && DigitValue(m_digits[count - 1]) % 2 == 1;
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
    while (last >= 0 && m_digits[last] == '9')
        --last;
    if (last < 0) {
        m_digits[0] = '1';
        m_count = 1;
        ++m_point;
        return;
    }
    ++m_digits[last];
    m_count = last + 1;
}

void DecimalDigits::DropTrailingZeros()
{
    while (m_count > 0 && m_digits[m_count - 1] == '0')
        --m_count;
    if (m_count == 0)
        m_point = 0;
}

std::uint64_t DecimalDigits::WholePart() const
{
    std::uint64_t whole = 0;
    for (int i = 0; i < m_point; ++i)
        whole = whole * 10 + static_cast<std::uint64_t>(i < m_count ? DigitValue(m_digits[i]) : 0);
    return whole;
}

DecimalDigits ExactDecimal(double value)
{
    const std::uint64_t bits = BitsOf(value) & ~kSignBit;
    const auto exponentField = static_cast<int>(bits >> kFractionBits);
    std::uint64_t mantissa = bits & kFractionMask;
    int exponent = kLowestBitExponent;
    if (exponentField != 0) {
        mantissa |= std::uint64_t{1} << kFractionBits;
        exponent += exponentField - 1;
    }
    if (mantissa == 0)
        return DecimalDigits();
    // The same value with fewer digits to scale.
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++exponent;
    }
    DecimalDigits number(mantissa);
    number.ScaleByPowerOfTwo(exponent);
    return number;
}

double NearestDouble(DecimalDigits number)
{
    if (number.IsZero())
        return 0.0;
    // Above 10^309, or below 10^-331, far under half the smallest subnormal.
    if (number.Point() > 310)
        return DoubleFromBits(kInfinityBits);
    if (number.Point() < -330)
        return 0.0;
    // The number lies in [10^(point-1), 10^point). Scaled by 2^(62 - point *
    // log2(10)), with the product approximated to within one, it lies in
    // [2^58, 2^63): its whole part has all the double's bits and more.
    const int shift = 62 - ((number.Point() * 217706) >> 16);
    number.ScaleByPowerOfTwo(shift);
    return NearestDouble(number.WholePart(), -shift, number.HasFraction());
}

} // namespace calc
