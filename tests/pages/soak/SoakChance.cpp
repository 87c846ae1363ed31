#include "SoakChance.h"

namespace pagetest::soak {
namespace {

// Texts at the edges of number reading.
const char* const kAwkwardTexts[] = {
    "+", "-", ".", "e", "1e", "1e+", "E5", "1e309", "-1e309", "1e-400", "4.9e-324", "2.2250738585072014e-308",
    "1.7976931348623157e308", "inf", "-inf", "INF", "+Infinity", "infinit", "nan", "-nan", "NaN", "nan(ind)",
    "-nan(ind)", "nan(123abc)", "nanx", "0x1p3", "0X1.8P1", "-0x10", "0x", "0x.p1", "0xp3", "0x1p-1074", "0x1p1024",
    "0x1.fffffffffffffp1023", "0x0.0000000000001p-1022", "0x1.00000000000008p0", " 12", "12 ", " +7 ", "1 2",
    "12abc", "3,5", "1.2.3", "--1", "+-2", "0.", ".5", "00000012", "-0", "0", "1", "4", "5", "99999999",
    "100000000", "150000", "150001", "152000", "2147483647", "2147483648", "-2147483649", "1e10", "0.0000001",
    "66.66666666666667", "100", "300", "80", "200", "500", "1000", "2000", "20000"};
const char* const kKoreanTexts[] = {"백", "천만", "숫자", "십이", "12만", "만 2천", "공격력", "１２", "٣"};
const char* const kEmojiTexts[] = {"😀", "1😀", "🔥100", "👍🏽", "5️⃣", "1e😀3"};
// Pieces that junk texts are put together from.
const char* const kPieces[] = {"1", "23", "0", ".", "e", "E", "+", "-", " ", "x", "0x", "p", "inf", "nan",
                               "(",  ")",  ",", "한", "😀", "ind", "9", "f", "a", "  "};

} // namespace

int Random::Weighted(std::span<const int> weights)
{
    int total = 0;
    for (int weight : weights)
        total += weight;
    int roll = Below(total);
    for (int index = 0; index < static_cast<int>(weights.size()); ++index) {
        if (roll < weights[index])
            return index;
        roll -= weights[index];
    }
    return static_cast<int>(weights.size()) - 1;
}

std::string TextSource::Next()
{
    enum Kind { Number, Signed, Exponent, Awkward, Spaces, Junk, Korean, Emoji, Long, Empty };
    static constexpr int kWeights[] = {36, 7, 7, 16, 5, 8, 4, 3, 4, 4};
    // One draw a statement: the order in which the operands of one
    // expression are worked out is the compiler's choice.
    switch (m_random.Weighted(kWeights)) {
    case Number:
        return PlainNumber();
    case Signed: {
        const std::string sign = m_random.OneIn(2) ? "-" : "+";
        return sign + PlainNumber();
    }
    case Exponent: {
        std::string text = PlainNumber();
        text += m_random.OneIn(2) ? "e" : "E";
        text += m_random.OneIn(2) ? "-" : "";
        return text + std::to_string(m_random.Below(400));
    }
    case Awkward:
        return m_random.Pick(kAwkwardTexts);
    case Spaces: {
        std::string text(static_cast<std::size_t>(m_random.Below(4)), ' ');
        text += PlainNumber();
        return text + std::string(static_cast<std::size_t>(m_random.Below(4)), ' ');
    }
    case Junk: {
        std::string text;
        for (int pieces = 1 + m_random.Below(5); pieces > 0; --pieces)
            text += m_random.Pick(kPieces);
        return text;
    }
    case Korean:
        return m_random.Pick(kKoreanTexts);
    case Emoji:
        return m_random.Pick(kEmojiTexts);
    case Long:
        return LongText();
    default:
        return {};
    }
}

std::string TextSource::PlainNumber()
{
    switch (m_random.Below(4)) {
    case 0:
        return std::to_string(m_random.Below(101));
    case 1:
        return std::to_string(m_random.Below(200001));
    case 2: {
        const std::string whole = std::to_string(m_random.Below(5001));
        return whole + '.' + std::to_string(m_random.Below(100000));
    }
    default: {
        const std::string whole = std::to_string(m_random.Below(100));
        return whole + '.' + std::to_string(m_random.Below(10));
    }
    }
}

// Over the 399 characters that are read, with what matters before, at or
// after that edge.
std::string TextSource::LongText()
{
    const auto length = static_cast<std::size_t>(400 + m_random.Below(200));
    switch (m_random.Below(7)) {
    case 0: // a number of more than 399 digits: beyond the double range
        return '1' + std::string(length, '0');
    case 1: // a fraction whose digits end after the edge
        return "0." + std::string(length, '0') + '1';
    case 2: // blanks up to the edge: nothing read is a number
        return std::string(length, ' ') + '5';
    case 3: // a number whose last digits are cut off
        return std::string(397, ' ') + "42" + std::string(length - 399, '7');
    case 4: // a number, then long trailing text
        return PlainNumber() + std::string(length, ' ') + 'x';
    case 5: // a character of two UTF-16 units across the edge
        return std::string(398, '1') + "😀" + std::string(static_cast<std::size_t>(m_random.Below(20)), '2');
    default: { // anything, Korean included
        std::string text;
        while (text.size() < length)
            text += m_random.Pick(kPieces);
        return text;
    }
    }
}

} // namespace pagetest::soak
