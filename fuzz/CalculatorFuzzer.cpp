// Fuzz target: the three calculators of calc/ fed awkward doubles.
//
// Every field gets a value derived from the input: a bound of one of its
// ranges or the double just beside it, a value between two bounds, NaN of
// either sign (with and without payload), an infinity, a zero, a subnormal,
// a value around the 32-bit integer limits, or any bit pattern at all. The
// attack calculator takes a job and weapon of the catalogue (or a text that
// is none) and at times awkward factors; the stat-percent calculator takes
// its skill percent from a list text, any text, or an awkward double.
//
// The build turns on UBSan with float-cast-overflow, so a double converted to
// an integer it does not fit ends the run. The target itself checks that
// each result text has its exact form, the number part as the value is, and
// that input the calculator refuses gives no result (0).

#include "FuzzCheck.h"
#include "calc/AttackPowerModel.h"
#include "calc/IntegerResult.h"
#include "calc/JobCatalog.h"
#include "calc/StatEfficiencyModel.h"
#include "calc/StatPercentModel.h"
#include "calc/NumberText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using calc::FieldRange;
using Limits = std::numeric_limits<double>;

// The processor's NaN for an invalid operation (sign bit set on x86).
const std::uint64_t kDefaultNanBits = std::bit_cast<std::uint64_t>(calc::DefaultNan());
constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr double kInt32Min = std::numeric_limits<std::int32_t>::min();

const double kAwkwardValues[] = {
    0.0,
    -0.0,
    Limits::infinity(),
    -Limits::infinity(),
    Limits::quiet_NaN(),
    std::bit_cast<double>(kDefaultNanBits),
    std::bit_cast<double>(std::uint64_t { 0x7FF8'0000'0000'0123 }), // NaN with payload
    std::bit_cast<double>(std::uint64_t { 0xFFF0'0000'0000'0001 }), // signalling NaN, sign set
    Limits::denorm_min(),
    -Limits::denorm_min(),
    std::bit_cast<double>(std::uint64_t { 0x000F'FFFF'FFFF'FFFF }), // largest subnormal
    -std::bit_cast<double>(std::uint64_t { 0x000F'FFFF'FFFF'FFFF }),
    Limits::min(),
    -Limits::min(),
    Limits::max(),
    -Limits::max(),
    Limits::epsilon(),
    1e-300,
    1e300,
    0.5,
    -0.5,
    1,
    -1,
    kInt32Max - 0.5,
    kInt32Max,
    kInt32Max + 0.5,
    kInt32Max + 1,
    kInt32Max + 1.5,
    kInt32Min + 0.5,
    kInt32Min,
    kInt32Min - 0.5,
    kInt32Min - 1,
    4294967296.0,
    -4294967296.0,
    9223372036854775808.0,
};

// A value for a field whose notable values (range bounds) are given.
double AwkwardValue(FuzzedDataProvider& in, std::initializer_list<double> bounds)
{
    const std::vector<double> notable(bounds);
    const double bound = notable[in.ConsumeIntegralInRange<std::size_t>(0, notable.size() - 1)];
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return bound;
    case 1:
        return std::nextafter(bound, -Limits::infinity());
    case 2:
        return std::nextafter(bound, Limits::infinity());
    case 3: {
        // Between two bounds, which may themselves be awkward.
        const double other = notable[in.ConsumeIntegralInRange<std::size_t>(0, notable.size() - 1)];
        return bound + (other - bound) * in.ConsumeProbability<double>();
    }
    case 4:
        return std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
    case 5:
        return in.ConsumeFloatingPoint<double>();
    default:
        return in.PickValueInArray(kAwkwardValues);
    }
}

double AwkwardValue(FuzzedDataProvider& in, FieldRange range)
{
    return AwkwardValue(in, { range.min, range.max });
}

// A result label's number: " +" and then inf, -inf, nan, -nan or -nan(ind)
// as the value is, or for a finite value a minus sign exactly when its sign
// bit is set, whole digits without a leading zero, a full stop and five
// decimals that round the value.
bool IsResultNumberText(std::string_view text, double value)
{
    if (!text.starts_with(" +"))
        return false;
    text.remove_prefix(2);
    if (std::isinf(value))
        return text == (value < 0 ? "-inf" : "inf");
    if (std::isnan(value)) {
        std::string expected = std::signbit(value) ? "-nan" : "nan";
        if (std::bit_cast<std::uint64_t>(value) == kDefaultNanBits)
            expected += "(ind)";
        return text == expected;
    }
    const std::string_view number = text;
    if (std::signbit(value) != text.starts_with('-'))
        return false;
    if (text.starts_with('-'))
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || text.size() - point != 6)
        return false;
    if (point > 1 && text[0] == '0')
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != point && (text[i] < '0' || text[i] > '9'))
            return false;
    }
    // Five decimals are within half a unit of the fifth decimal; reading
    // the text back adds at most a rounding of its own.
    const std::optional<double> read = calc::ReadNumber(number);
    return read && std::fabs(*read - value) <= 0.5e-5 + std::fabs(value) * Limits::epsilon();
}

// A whole number as std::to_string writes it: a minus sign for a negative
// number only and no leading zeros.
bool IsIntegerText(std::string_view text, std::int32_t value)
{
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0') || text == "-0")
        return false;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
    }
    std::int32_t read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    return error == std::errc() && end == text.data() + text.size() && read == value;
}

void CheckIntegerResult(
    std::string_view what, std::string_view text, std::string_view prefix, std::string_view suffix, std::int32_t value)
{
    const bool framed
        = text.starts_with(prefix) && text.ends_with(suffix) && text.size() >= prefix.size() + suffix.size();
    if (!framed || !IsIntegerText(text.substr(prefix.size(), text.size() - prefix.size() - suffix.size()), value))
        fuzz::Fail(what, "result " + std::to_string(value) + ", text \"" + fuzz::Escaped(text) + "\"");
}

void FuzzCeilToInt32(FuzzedDataProvider& in)
{
    const double value = AwkwardValue(in, { kInt32Min, kInt32Max, 0 });
    const std::int32_t result = calc::CeilToInt32(value);
    double expected = 0;
    if (!std::isnan(value))
        expected = std::fmin(std::fmax(std::ceil(value), kInt32Min), kInt32Max);
    if (result != expected)
        fuzz::Fail("CeilToInt32 rounds up and stops at the 32-bit limits, NaN giving 0",
            fuzz::Described(value) + " gave " + std::to_string(result));
}

void FuzzStatEfficiency(FuzzedDataProvider& in)
{
    using Model = calc::StatEfficiencyModel;
    Model model;
    model.m_critRate = AwkwardValue(in, Model::kCritRateRange);
    model.m_critDamage = AwkwardValue(in, Model::kCritDamageRange);
    model.m_mainStatPercent = AwkwardValue(in, Model::kMainStatPercentRange);
    model.m_mainStat
        = AwkwardValue(in, { Model::kMainStatEntry.min, Model::kMainStatEntry.max, Model::kMainStatValid.min });
    model.m_flatMainStat = AwkwardValue(in, { 0, model.FlatMainStatCeiling(), model.m_mainStat });
    model.m_subStat = AwkwardValue(in, Model::kSubStatRange);
    model.m_totalAttack = AwkwardValue(in, { Model::kTotalAttackEntry.min, Model::kTotalAttackEntry.max, 0 });
    model.m_attackPercent = AwkwardValue(in, Model::kAttackPercentRange);
    model.m_bossDamage = AwkwardValue(in, Model::kBossDamageRange);
    model.m_monsterDefense = AwkwardValue(in, Model::kMonsterDefenseRange);
    model.m_ignoreDefense = AwkwardValue(in, { model.IgnoreDefenseFloor(), Model::kIgnoreDefenseMax, 0 });

    const bool valid = model.IsValidInput();
    model.ComputeEquivalences();
    for (int row = 0; row < Model::kResultCount; ++row) {
        const double result = model.m_results[row];
        if (!valid && std::bit_cast<std::uint64_t>(result) != 0)
            fuzz::Fail("input that is not valid gives results of 0",
                "row " + std::to_string(row) + ": " + fuzz::Described(result));
        const std::string text = calc::FormatResultNumber(result);
        if (!IsResultNumberText(text, result))
            fuzz::Fail("an equivalence is written as \" +\" and its number",
                "row " + std::to_string(row) + ": " + fuzz::Described(result) + ", text \"" + text + "\"");
    }
}

void FuzzAttackPower(FuzzedDataProvider& in)
{
    using Model = calc::AttackPowerModel;
    Model model;
    model.m_statAttack = AwkwardValue(in, Model::kStatAttackRange);
    model.m_mainStat
        = AwkwardValue(in, { Model::kMainStatEntry.min, Model::kMainStatEntry.max, Model::kMainStatValid.min });
    model.m_subStat = AwkwardValue(in, Model::kSubStatRange);
    model.m_damagePercent = AwkwardValue(in, Model::kPercentRange);
    model.m_finalDamagePercent = AwkwardValue(in, Model::kPercentRange);
    model.m_attackPercent = AwkwardValue(in, Model::kPercentRange);

    // A job and weapon of the lists as the page picks them, or texts that
    // are none; the page takes the job factor when the job changes.
    const auto jobs = calc::GetJobNames();
    const std::size_t jobIndex = in.ConsumeIntegralInRange<std::size_t>(0, jobs.size());
    const std::string job = jobIndex < jobs.size() ? std::string(jobs[jobIndex]) : in.ConsumeRandomLengthString(16);
    const auto weapons = calc::GetWeaponsOfJob(job);
    const std::size_t weaponIndex = in.ConsumeIntegralInRange<std::size_t>(0, weapons.size());
    const std::string weapon
        = weaponIndex < weapons.size() ? std::string(weapons[weaponIndex]) : in.ConsumeRandomLengthString(16);
    model.m_jobFactor = calc::GetJobFactor(job);
    model.RefreshFactors(job, weapon);
    const bool catalogueFactors = in.ConsumeBool();
    if (!catalogueFactors) {
        model.m_weaponFactor = AwkwardValue(in, { model.m_weaponFactor, 0 });
        model.m_jobFactor = AwkwardValue(in, { model.m_jobFactor, 0 });
    }
    const bool listed = jobIndex < jobs.size() && weaponIndex < weapons.size();

    const bool refused = Model::kStatAttackRange.Refuses(model.m_statAttack)
        || Model::kMainStatValid.Refuses(model.m_mainStat) || Model::kSubStatRange.Refuses(model.m_subStat)
        || Model::kPercentRange.Refuses(model.m_damagePercent)
        || Model::kPercentRange.Refuses(model.m_finalDamagePercent)
        || Model::kPercentRange.Refuses(model.m_attackPercent);
    const bool anyNan = std::isnan(model.m_statAttack) || std::isnan(model.m_mainStat) || std::isnan(model.m_subStat)
        || std::isnan(model.m_damagePercent) || std::isnan(model.m_finalDamagePercent)
        || std::isnan(model.m_attackPercent);
    model.ComputeAttackPower();
    if (refused && model.m_attackResult != 0)
        fuzz::Fail("a field out of its range gives no attack result", std::to_string(model.m_attackResult));
    // Numbers in range with the catalogue's factors always give an attack.
    if (!refused && !anyNan && catalogueFactors && listed && model.m_attackResult < 1)
        fuzz::Fail("inputs in range give an attack of at least 1",
            "stat attack " + fuzz::Described(model.m_statAttack) + ", main stat " + fuzz::Described(model.m_mainStat)
                + ", result " + std::to_string(model.m_attackResult));
    CheckIntegerResult("the attack result reads \"계산된 공격력(마력) : \" and a whole number",
        model.AttackResultText(), "계산된 공격력(마력) : ", "", model.m_attackResult);
}

void FuzzStatPercent(FuzzedDataProvider& in)
{
    using Model = calc::StatPercentModel;
    Model model;
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
        model.SetSkillPercentFromText(in.ConsumeBool() ? "15" : "16");
        break;
    case 1:
        model.SetSkillPercentFromText(in.ConsumeRandomLengthString(24));
        break;
    default:
        model.m_skillPercent = AwkwardValue(in, { 15, 16, 0 });
        break;
    }
    model.m_apStat = AwkwardValue(in, Model::kApStatRange);
    model.m_statBefore = AwkwardValue(in, { model.StatBeforeEntryFloor(), Model::kStatBeforeMax, 0 });
    model.m_statAfter = AwkwardValue(in, { model.StatAfterEntryFloor(), Model::kStatAfterMax, 0 });

    const bool valid = model.IsValidInput();
    model.ComputeStatPercent();
    if (!valid && model.m_statPercentResult != 0)
        fuzz::Fail("input that is not valid gives no stat percent", std::to_string(model.m_statPercentResult));
    CheckIntegerResult("the stat-percent result reads \"계산된 스탯퍼 수치 : \", a whole number and %",
        model.StatPercentResultText(), "계산된 스탯퍼 수치 : ", "%", model.m_statPercentResult);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // The last byte picks the calculator (FuzzedDataProvider takes numbers
    // from the end), so an input stays about one calculator while the
    // fuzzer mutates the rest of it.
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        FuzzStatEfficiency(in);
        break;
    case 1:
        FuzzAttackPower(in);
        break;
    case 2:
        FuzzStatPercent(in);
        break;
    default:
        FuzzCeilToInt32(in);
        break;
    }
    return 0;
}
