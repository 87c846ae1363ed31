// The cases of the differential test: a fixed series of inputs for the three
// calculators and the number texts, made from integers alone, with one line
// of results per case. Every build of the program must print the same lines,
// byte for byte; the web build's test compares its lines with those of a
// native build (NumberCasesAgree.cmake).
//
//   quorin_number_cases                 prints the lines
//   quorin_number_cases --compare FILE  compares its own lines with FILE's
//
// One difference is allowed. Where two NaNs meet in one operation, the
// result is one of them, and which one depends on the order in which the
// compiler puts the operands (x86 and V8 both return the first operand's
// NaN). A calculator case whose inputs hold NaNs that the program writes
// differently (of different sign, or the default NaN and one with a payload)
// is marked "nan-mix:", and on such a line any NaN text matches any other.
// Typed texts give only two NaNs, "nan" and "-nan" (the default NaN on x86),
// so in the program the difference is the sign alone.
//
// Doubles are shown by their bits, results also as the program writes them.
// Typed texts are shown with every byte outside printable ASCII escaped, so
// that every line is plain text whatever was typed.

#include "calc/AttackPowerModel.h"
#include "calc/DoubleBits.h"
#include "calc/JobCatalog.h"
#include "calc/NumberText.h"
#include "calc/StatEfficiencyModel.h"
#include "calc/StatPercentModel.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

using calc::BitsOf;
using calc::DoubleFromBits;
using calc::FieldRange;

constexpr int kEfficiencyCases = 60000;
constexpr int kAttackCases = 40000;
constexpr int kStatPercentCases = 40000;
constexpr int kFormatCases = 40000;
constexpr int kTypedCases = 40000;

constexpr std::string_view kNanMixMark = "nan-mix:";

// SplitMix64: the same series from the same seed on every build. No
// expression makes two draws in an order that C++ leaves open: compilers
// work such operands out in different orders.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {
    }

    std::uint64_t Next()
    {
        m_state += 0x9E37'79B9'7F4A'7C15;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9;
        z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EB;
        return z ^ (z >> 31);
    }

    // 0 <= n < bound; the modulo's slight bias does not matter here.
    std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }
    int Below(int bound) { return static_cast<int>(Below(static_cast<std::uint64_t>(bound))); }
    std::size_t Index(std::size_t count) { return static_cast<std::size_t>(Below(std::uint64_t{count})); }
    bool OneIn(int n) { return Below(n) == 0; }
    // A number of 1 to `maxBits` random bits, the count itself random.
    std::uint64_t UpToBits(int maxBits)
    {
        const int bits = 1 + Below(maxBits);
        return Next() >> (64 - bits);
    }

    template <class T, std::size_t N>
    const T& Pick(const T (&items)[N])
    {
        return items[Next() % N];
    }

private:
    std::uint64_t m_state;
};

// ---- Doubles, built from bits and exact operations ----

constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 51;
constexpr std::uint64_t kLargestSubnormalBits = calc::kFractionMask;
constexpr std::uint64_t kSmallestNormalBits = std::uint64_t{1} << calc::kFractionBits;
constexpr std::uint64_t kLargestBits = calc::kInfinityBits - 1;

// The double next to a finite value, up or down.
double Step(double value, bool up)
{
    const std::uint64_t bits = BitsOf(value);
    if ((bits & ~calc::kSignBit) == 0)
        return DoubleFromBits(up ? 1 : calc::kSignBit | 1);
    const bool negative = (bits & calc::kSignBit) != 0;
    return DoubleFromBits(up != negative ? bits + 1 : bits - 1);
}

// A fraction 0 <= f < 1 with 53 random bits.
double Fraction(Random& random)
{
    return static_cast<double>(random.Next() >> 11) * 0x1p-53;
}

// A NaN of either sign: quiet or signalling, with or without payload, and
// the default NaN of an invalid operation.
double AnyNan(Random& random)
{
    const std::uint64_t sign = random.OneIn(2) ? calc::kSignBit : 0;
    switch (random.Below(4)) {
    case 0:
        return DoubleFromBits(sign | calc::kInfinityBits | kQuietBit);
    case 1:
        return calc::DefaultNan();
    case 2:
        return DoubleFromBits(sign | calc::kInfinityBits | kQuietBit | (random.Next() & (kQuietBit - 1)));
    default: {
        const std::uint64_t payload = random.Next() & (kQuietBit - 1);
        return DoubleFromBits(sign | calc::kInfinityBits | (payload == 0 ? 1 : payload));
    }
    }
}

// Values that trip up conversions and comparisons.
double Awkward(Random& random)
{
    static const double kValues[] = {
        0.0,
        -0.0,
        DoubleFromBits(calc::kInfinityBits),
        DoubleFromBits(calc::kSignBit | calc::kInfinityBits),
        DoubleFromBits(1),
        DoubleFromBits(calc::kSignBit | 1),
        DoubleFromBits(kLargestSubnormalBits),
        DoubleFromBits(calc::kSignBit | kLargestSubnormalBits),
        DoubleFromBits(kSmallestNormalBits),
        DoubleFromBits(calc::kSignBit | kSmallestNormalBits),
        DoubleFromBits(kLargestBits),
        DoubleFromBits(calc::kSignBit | kLargestBits),
        2147483647.0,
        2147483647.5,
        2147483648.0,
        -2147483648.0,
        -2147483648.5,
        -2147483649.0,
        4294967296.0,
        9007199254740993.0,
    };
    return random.OneIn(4) ? AnyNan(random) : random.Pick(kValues);
}

// How many whole units fit in a width, kept to the doubles' exact integers:
// a NaN or negative width holds none.
std::uint64_t WholeUnits(double width)
{
    if (!(width > 0))
        return 0;
    return width < 0x1p53 ? static_cast<std::uint64_t>(width) : std::uint64_t{1} << 53;
}

// A value a field may hold: mostly one inside its range, typed as a player
// types (whole, two decimals) or anywhere between the bounds; also a bound
// or the double beside it on either side, a NaN, or anything at all.
double FieldValue(Random& random, FieldRange range)
{
    const int kind = random.Below(200);
    if (kind < 60)
        return range.min + static_cast<double>(random.Below(WholeUnits(range.max - range.min) + 1));
    if (kind < 100)
        return range.min + static_cast<double>(random.Below(WholeUnits((range.max - range.min) * 100) + 1)) / 100;
    if (kind < 160)
        return range.min + (range.max - range.min) * Fraction(random);
    if (kind < 185) {
        const double bound = random.OneIn(2) ? range.min : range.max;
        return random.OneIn(3) ? bound : Step(bound, bound == range.min);
    }
    if (kind < 190) {
        const double bound = random.OneIn(2) ? range.min : range.max;
        return Step(bound, random.OneIn(2));
    }
    if (kind < 196)
        return AnyNan(random);
    if (kind < 198)
        return Awkward(random);
    return DoubleFromBits(random.Next());
}

// A double for the number texts: any bits, ordinary magnitudes, whole
// numbers, decimal fractions, exact ties of the five-decimal and 15-digit
// roundings, and the doubles beside them.
double TextValue(Random& random)
{
    double value = 0;
    switch (random.Below(10)) {
    case 0:
        return DoubleFromBits(random.Next());
    case 1:
        return Awkward(random);
    case 2: {
        // Exponents around the figures a player sees.
        const std::uint64_t exponent = static_cast<std::uint64_t>(calc::kExponentBias - 40 + random.Below(100));
        value = DoubleFromBits((exponent << calc::kFractionBits) | (random.Next() & calc::kFractionMask));
        break;
    }
    case 3:
        value = static_cast<double>(random.UpToBits(53));
        break;
    case 4: {
        // n / 10^k and n * 10^k; powers of ten up to 10^22 are exact.
        double power = 1;
        for (int k = random.Below(23); k > 0; --k)
            power *= 10;
        const auto n = static_cast<double>(random.UpToBits(53));
        value = random.OneIn(2) ? n / power : n * power;
        break;
    }
    case 5: {
        // Odd multiples of 2^-k: 65 / 64 lies exactly halfway between two
        // five-decimal texts, as do others of this kind.
        const auto odd = static_cast<double>((random.UpToBits(51) << 1) | 1);
        value = odd;
        for (int k = 1 + random.Below(30); k > 0; --k)
            value /= 2;
        break;
    }
    case 6: {
        // Whole numbers of 16 digits ending in 5: halfway between two 15-digit
        // texts.
        value = static_cast<double>(1000000000000000 + random.Below(std::uint64_t{800000000000000}) * 10 + 5);
        break;
    }
    case 7:
        value = static_cast<double>(random.Below(std::uint64_t{100000000})) / 100;
        break;
    default:
        value = static_cast<double>(random.Below(std::uint64_t{1000000})) / 100000;
        value += static_cast<double>(random.Below(std::uint64_t{100000}));
        break;
    }
    if (random.OneIn(2))
        value = -value;
    if (random.OneIn(3))
        value = Step(value, random.OneIn(2));
    return value;
}

// ---- Typed texts ----

void AppendDigits(Random& random, std::string& text, int count, bool hex = false)
{
    static constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";
    for (int i = 0; i < count; ++i)
        text += hex ? kHexDigits[random.Index(kHexDigits.size())] : static_cast<char>('0' + random.Below(10));
}

// Mostly a few digits, at times long runs of them.
int DigitCount(Random& random)
{
    if (random.OneIn(10))
        return random.Below(450);
    if (random.OneIn(4))
        return 10 + random.Below(20);
    return random.Below(8);
}

void AppendSign(Random& random, std::string& text)
{
    static constexpr std::string_view kSigns[] = {"", "", "", "-", "+", "+-", "--"};
    text += random.Pick(kSigns);
}

// Maybe a full stop with digits, maybe an exponent (which may be cut short
// or huge).
void AppendFractionAndExponent(Random& random, std::string& text)
{
    if (random.OneIn(2)) {
        text += '.';
        AppendDigits(random, text, DigitCount(random));
    }
    if (random.OneIn(2)) {
        text += random.OneIn(2) ? 'e' : 'E';
        AppendSign(random, text);
        AppendDigits(random, text, random.OneIn(8) ? random.Below(25) : random.Below(4));
    }
}

// A decimal number, with or without a full stop and an exponent.
void AppendDecimal(Random& random, std::string& text)
{
    AppendDigits(random, text, DigitCount(random));
    AppendFractionAndExponent(random, text);
}

// A decimal number whose whole part is grouped by commas in threes, as the
// game's stat window writes it, or almost so: a first group that is empty,
// too long or starts with 0, a group of other than three digits, a doubled
// comma, and at times a hundred groups.
void AppendGrouped(Random& random, std::string& text)
{
    AppendDigits(random, text, random.OneIn(6) ? random.Below(6) : 1 + random.Below(3));
    for (int i = 1 + (random.OneIn(10) ? random.Below(100) : random.Below(4)); i > 0; --i) {
        text += random.OneIn(20) ? ",," : ",";
        AppendDigits(random, text, random.OneIn(6) ? random.Below(6) : 3);
    }
    AppendFractionAndExponent(random, text);
}

void AppendHexadecimal(Random& random, std::string& text)
{
    text += random.OneIn(2) ? "0x" : "0X";
    AppendDigits(random, text, DigitCount(random), true);
    if (random.OneIn(2)) {
        text += '.';
        AppendDigits(random, text, DigitCount(random), true);
    }
    if (random.OneIn(2)) {
        text += random.OneIn(2) ? 'p' : 'P';
        AppendSign(random, text);
        AppendDigits(random, text, random.OneIn(8) ? random.Below(25) : random.Below(5));
    }
}

// Inf, infinity or nan in a random mix of cases, or a word that almost is one.
void AppendWord(Random& random, std::string& text)
{
    static constexpr std::string_view kWords[] = {
        "inf", "infinity", "infinite", "nan", "nan(123)", "nan(ind)", "in", "na", "i"};
    for (const char c : random.Pick(kWords))
        text += random.OneIn(2) && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// What else a user may type or paste: Korean, emoji, full-width digits,
// commas, control characters and bytes that are no UTF-8.
void AppendOther(Random& random, std::string& text)
{
    static constexpr std::string_view kPieces[] = {"숫자", "😀", "１２", ",", "，", "·", "e", "x", "p", ".", " ", "\t",
        "\x01", "\x7f", "\xff", "\xc3", "\xe2\x80\xaf", std::string_view("\0", 1), "(", ")", "%"};
    text += random.Pick(kPieces);
}

std::string TypedText(Random& random)
{
    static constexpr std::string_view kBlanks[] = {" ", "\t", "\n", "\v", "\f", "\r"};
    std::string text;
    for (int i = random.OneIn(3) ? random.Below(4) : 0; i > 0; --i)
        text += random.Pick(kBlanks);
    if (random.OneIn(12)) {
        // Near the 399 characters that are looked at: padded with blanks or
        // zeros up to a little before or after the limit.
        const char pad = random.OneIn(2) ? ' ' : '0';
        text.append(static_cast<std::size_t>(380 + random.Below(25)), pad);
    }
    AppendSign(random, text);
    switch (random.Below(9)) {
    case 0:
    case 1:
    case 2:
        AppendDecimal(random, text);
        break;
    case 3:
    case 4:
        AppendHexadecimal(random, text);
        break;
    case 5:
        AppendWord(random, text);
        break;
    case 6:
        // A field as the program writes it.
        text += calc::FormatFieldNumber(TextValue(random));
        break;
    case 7:
        AppendGrouped(random, text);
        break;
    default:
        for (int i = random.Below(6); i >= 0; --i)
            AppendOther(random, text);
        break;
    }
    for (int i = random.OneIn(3) ? 1 + random.Below(3) : 0; i > 0; --i) {
        if (random.OneIn(2))
            AppendOther(random, text);
        else
            AppendDecimal(random, text);
    }
    return text;
}

// ---- Writing a line ----

void AppendBits(std::string& line, double value)
{
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(BitsOf(value)));
    line += text;
}

// A result exactly: its bits, but a NaN as the program writes it, since the
// program tells NaNs apart by their sign and by being the default NaN only.
void AppendExact(std::string& line, double value)
{
    if (std::isnan(value))
        line += calc::NonFiniteText(value);
    else
        AppendBits(line, value);
}

void AppendEscaped(std::string& line, std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\' && c != '|') {
            line += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            line += escaped;
        }
    }
}

// True when the values hold NaNs that the program writes differently: of
// different sign, or the default NaN and another NaN of the same sign.
bool HoldsDifferentNans(std::initializer_list<double> values)
{
    std::optional<std::string_view> seen;
    for (const double value : values) {
        if (!std::isnan(value))
            continue;
        if (seen && *seen != calc::NonFiniteText(value))
            return true;
        seen = calc::NonFiniteText(value);
    }
    return false;
}

std::string StartLine(std::string_view kind, int index, bool nanMix)
{
    std::string line = nanMix ? std::string(kNanMixMark) : std::string();
    line += kind;
    line += ' ';
    line += std::to_string(index);
    return line;
}

using LineSink = std::function<void(const std::string&)>;

// ---- The cases ----

void EfficiencyCases(const LineSink& emit)
{
    using Model = calc::StatEfficiencyModel;
    Random random(0x5EED'0001);
    for (int i = 0; i < kEfficiencyCases; ++i) {
        Model model;
        model.m_critRate = FieldValue(random, Model::kCritRateRange);
        model.m_critDamage = FieldValue(random, Model::kCritDamageRange);
        model.m_mainStatPercent = FieldValue(random, Model::kMainStatPercentRange);
        model.m_mainStat = FieldValue(random, random.OneIn(4) ? Model::kMainStatValid : Model::kMainStatEntry);
        model.m_flatMainStat = FieldValue(random, {0, model.FlatMainStatCeiling()});
        model.m_subStat = FieldValue(random, Model::kSubStatRange);
        model.m_totalAttack = FieldValue(random, random.OneIn(4) ? Model::kTotalAttackValid : Model::kTotalAttackEntry);
        model.m_attackPercent = FieldValue(random, Model::kAttackPercentRange);
        model.m_bossDamage = FieldValue(random, Model::kBossDamageRange);
        model.m_monsterDefense = FieldValue(random, Model::kMonsterDefenseRange);
        model.m_ignoreDefense = FieldValue(random, {model.IgnoreDefenseFloor(), Model::kIgnoreDefenseMax});

        const std::initializer_list<double> inputs{model.m_critRate, model.m_critDamage, model.m_mainStatPercent,
            model.m_mainStat, model.m_flatMainStat, model.m_subStat, model.m_totalAttack, model.m_attackPercent,
            model.m_bossDamage, model.m_monsterDefense, model.m_ignoreDefense};
        std::string line = StartLine("efficiency", i, HoldsDifferentNans(inputs));
        for (const double input : inputs) {
            line += ' ';
            AppendBits(line, input);
        }
        model.ComputeEquivalences();
        line += " =";
        for (const double result : model.m_results) {
            line += ' ';
            AppendExact(line, result);
        }
        // The raised inputs after their trial, and the base main stat.
        for (const double field : {model.m_totalAttack, model.m_baseMainStat, model.m_mainStatPercent,
                 model.m_critDamage, model.m_attackPercent, model.m_bossDamage}) {
            line += ' ';
            AppendExact(line, field);
        }
        for (int row = 0; row < Model::kResultCount; ++row) {
            line += " | ";
            line += model.ResultText(row);
        }
        emit(line);
    }
}

void AttackCases(const LineSink& emit)
{
    using Model = calc::AttackPowerModel;
    const std::span<const std::string_view> jobs = calc::GetJobNames();
    Random random(0x5EED'0002);
    for (int i = 0; i < kAttackCases; ++i) {
        Model model;
        model.m_statAttack = FieldValue(random, Model::kStatAttackRange);
        model.m_mainStat = FieldValue(random, random.OneIn(4) ? Model::kMainStatValid : Model::kMainStatEntry);
        model.m_subStat = FieldValue(random, Model::kSubStatRange);
        model.m_damagePercent = FieldValue(random, Model::kPercentRange);
        model.m_finalDamagePercent = FieldValue(random, Model::kPercentRange);
        model.m_attackPercent = FieldValue(random, Model::kPercentRange);

        // A job and one of its weapons as the page offers them, at times a
        // weapon of another job or a text that is neither.
        const std::size_t job = random.Index(jobs.size());
        const std::span<const std::string_view> weapons = calc::GetWeaponsOfJob(jobs[job]);
        std::string_view weapon = weapons[random.Index(weapons.size())];
        if (random.OneIn(10)) {
            const std::span<const std::string_view> others = calc::GetWeaponsOfJob(jobs[random.Index(jobs.size())]);
            weapon = others[random.Index(others.size())];
        } else if (random.OneIn(20)) {
            weapon = "없는 무기";
        }
        model.m_jobFactor = calc::GetJobFactor(jobs[job]);
        model.RefreshFactors(jobs[job], weapon);
        if (random.OneIn(50))
            model.m_weaponFactor = Awkward(random);
        if (random.OneIn(50))
            model.m_jobFactor = Awkward(random);

        const std::initializer_list<double> inputs{model.m_statAttack, model.m_mainStat, model.m_subStat,
            model.m_damagePercent, model.m_finalDamagePercent, model.m_attackPercent, model.m_weaponFactor,
            model.m_jobFactor};
        std::string line = StartLine("attack", i, HoldsDifferentNans(inputs));
        line += " job ";
        line += std::to_string(job);
        line += " weapon ";
        AppendEscaped(line, weapon);
        for (const double input : inputs) {
            line += ' ';
            AppendBits(line, input);
        }
        model.ComputeAttackPower();
        line += " | ";
        line += model.AttackResultText();
        emit(line);
    }
}

void StatPercentCases(const LineSink& emit)
{
    using Model = calc::StatPercentModel;
    static constexpr std::string_view kSkillTexts[] = {"15", "16", " +16", "-15", "0", "2147483648", "99999999999", "1e3",
        "abc", "", "16%"};
    Random random(0x5EED'0003);
    for (int i = 0; i < kStatPercentCases; ++i) {
        Model model;
        if (random.OneIn(20))
            model.m_skillPercent = Awkward(random);
        else
            model.SetSkillPercentFromText(random.Below(10) < 8 ? kSkillTexts[random.Below(2)] : random.Pick(kSkillTexts));
        model.m_apStat = FieldValue(random, Model::kApStatRange);
        model.m_statBefore = FieldValue(random, {model.StatBeforeEntryFloor(), Model::kStatBeforeMax});
        // At times a rise of the size that a skill of 15 or 16 % gives.
        model.m_statAfter = random.OneIn(4)
            ? model.m_statBefore + static_cast<double>(random.Below(std::uint64_t{5000}))
            : FieldValue(random, {model.StatAfterEntryFloor(), Model::kStatAfterMax});

        const std::initializer_list<double> inputs{model.m_skillPercent, model.m_apStat, model.m_statBefore,
            model.m_statAfter};
        std::string line = StartLine("stat-percent", i, HoldsDifferentNans(inputs));
        for (const double input : inputs) {
            line += ' ';
            AppendBits(line, input);
        }
        model.ComputeStatPercent();
        line += " | ";
        line += model.StatPercentResultText();
        emit(line);
    }
}

void FormatCases(const LineSink& emit)
{
    Random random(0x5EED'0004);
    double previous = 0;
    for (int i = 0; i < kFormatCases; ++i) {
        const double value = TextValue(random);
        std::string line = StartLine("format", i, false);
        line += ' ';
        AppendBits(line, value);
        const std::string field = calc::FormatFieldNumber(value);
        for (const std::string& text : {field, calc::FormatResultNumber(value), calc::RangeMessage(previous, value)}) {
            line += " | ";
            line += text;
        }
        // The field read back, as the page reads what it wrote.
        line += " | ";
        AppendExact(line, *calc::ReadNumber(field));
        emit(line);
        previous = value;
    }
}

void TypedCases(const LineSink& emit)
{
    Random random(0x5EED'0005);
    for (int i = 0; i < kTypedCases; ++i) {
        const std::string text = TypedText(random);
        std::string line = StartLine("typed", i, false);
        line += ' ';
        AppendEscaped(line, text);
        line += " | ";
        if (const std::optional<double> value = calc::ReadNumber(text)) {
            AppendExact(line, *value);
            line += ' ';
            line += calc::FormatFieldNumber(*value);
        } else {
            line += "none";
        }
        emit(line);
    }
}

void AllCases(const LineSink& emit)
{
    EfficiencyCases(emit);
    AttackCases(emit);
    StatPercentCases(emit);
    FormatCases(emit);
    TypedCases(emit);
}

// ---- Comparing with another build ----

bool IsMarked(std::string_view line)
{
    return line.substr(0, kNanMixMark.size()) == kNanMixMark;
}

// The line with every NaN text ("nan", "-nan", "nan(ind)", "-nan(ind)")
// written as "NaN".
std::string WithNansAlike(std::string_view line)
{
    std::string alike;
    std::size_t at = 0;
    for (std::size_t found; (found = line.find("nan", at)) != std::string_view::npos;) {
        std::size_t start = found;
        if (start > at && line[start - 1] == '-')
            --start;
        alike.append(line.substr(at, start - at));
        alike += "NaN";
        at = found + 3;
        if (line.substr(at, 5) == "(ind)")
            at += 5;
    }
    alike.append(line.substr(at));
    return alike;
}

int Compare(const char* path)
{
    std::ifstream other(path, std::ios::binary);
    if (!other) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 2;
    }
    std::size_t lines = 0;
    std::size_t marked = 0;
    std::size_t markedApart = 0;
    std::size_t different = 0;
    std::string theirs;
    const auto report = [&](std::size_t number, const std::string& ours, const std::string& them) {
        if (++different <= 10)
            std::printf("line %zu differs:\n  here:  %s\n  there: %s\n", number, ours.c_str(), them.c_str());
    };
    AllCases([&](const std::string& ours) {
        ++lines;
        if (IsMarked(ours))
            ++marked;
        if (!std::getline(other, theirs)) {
            report(lines, ours, "(no line)");
            return;
        }
        // The lines of a Windows build end in CR LF.
        if (!theirs.empty() && theirs.back() == '\r')
            theirs.pop_back();
        if (ours == theirs)
            return;
        if (IsMarked(ours) && IsMarked(theirs) && WithNansAlike(ours) == WithNansAlike(theirs)) {
            ++markedApart;
            return;
        }
        report(lines, ours, theirs);
    });
    while (std::getline(other, theirs))
        report(++lines, "(no line)", theirs);
    std::printf("%zu lines, %zu of them marked %.*s (%zu differing in their NaNs), %zu differ otherwise\n", lines,
        marked, static_cast<int>(kNanMixMark.size() - 1), kNanMixMark.data(), markedApart, different);
    return different == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--compare") == 0)
        return Compare(argv[2]);
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--compare FILE]\n", argv[0]);
        return 2;
    }
    AllCases([](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    });
    return std::fflush(stdout) == 0 ? 0 : 1;
}
