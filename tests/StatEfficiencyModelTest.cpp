/*
 * Tests StatEfficiencyModel, which takes eleven stat-window inputs, checks them against inclusive
 * ranges and computes eight results. ModelWith sets all eleven inputs from one Inputs value, and
 * StartWith copies kStart and applies one change to it. The Equivalences table runs
 * ComputeEquivalences over worked, edge and refused inputs, and the Validity table runs
 * IsValidInput over the range edges. The other tests pin the start values and what a valid or
 * invalid run writes back to the inputs. They also pin the two bounds that follow other fields.
 */
#include "calc/StatEfficiencyModel.h"

#include "BitExact.h"

#include <array>
#include <limits>
#include <string>

namespace {

using calc::StatEfficiencyModel;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// The eleven inputs in the order a player reads them off the stat window.
struct Inputs {
    double critRate, critDamage, mainStatPercent, mainStat, flatMainStat, subStat, totalAttack, attackPercent,
        bossDamage, ignoreDefense, monsterDefense;
};

// These equal the model's own start values, as StartsWithTheStartValues checks field by field.
constexpr Inputs kStart{100, 0, 0, 1000, 0, 100, 100, 0, 0, 80, 300};

// The model's defaults are overwritten in full, so a case never depends on them.
StatEfficiencyModel ModelWith(const Inputs& in)
{
    StatEfficiencyModel model;
    model.m_critRate = in.critRate;
    model.m_critDamage = in.critDamage;
    model.m_mainStatPercent = in.mainStatPercent;
    model.m_mainStat = in.mainStat;
    model.m_flatMainStat = in.flatMainStat;
    model.m_subStat = in.subStat;
    model.m_totalAttack = in.totalAttack;
    model.m_attackPercent = in.attackPercent;
    model.m_bossDamage = in.bossDamage;
    model.m_ignoreDefense = in.ignoreDefense;
    model.m_monsterDefense = in.monsterDefense;
    return model;
}

// It takes a plain function pointer, so only lambdas without captures can be passed, as the tables
// do.
Inputs StartWith(void (*change)(Inputs&))
{
    Inputs in = kStart;
    change(in);
    return in;
}

// SameBits is used rather than ==, because == never matches a NaN, and the tables expect NaN
// results.
void ExpectResults(const StatEfficiencyModel& model, const std::array<double, 8>& expected)
{
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(SameBits(model.m_results[i], expected[i])) << "result " << i;
}

TEST(StatEfficiencyModel, StartsWithTheStartValues)
{
    // The inputs are compared one by one. The base main stat and all eight results start at 0.
    const StatEfficiencyModel model;
    const StatEfficiencyModel expected = ModelWith(kStart);
    EXPECT_EQ(model.m_critRate, expected.m_critRate);
    EXPECT_EQ(model.m_critDamage, expected.m_critDamage);
    EXPECT_EQ(model.m_mainStatPercent, expected.m_mainStatPercent);
    EXPECT_EQ(model.m_mainStat, expected.m_mainStat);
    EXPECT_EQ(model.m_flatMainStat, expected.m_flatMainStat);
    EXPECT_EQ(model.m_subStat, expected.m_subStat);
    EXPECT_EQ(model.m_totalAttack, expected.m_totalAttack);
    EXPECT_EQ(model.m_attackPercent, expected.m_attackPercent);
    EXPECT_EQ(model.m_bossDamage, expected.m_bossDamage);
    EXPECT_EQ(model.m_ignoreDefense, expected.m_ignoreDefense);
    EXPECT_EQ(model.m_monsterDefense, expected.m_monsterDefense);
    EXPECT_EQ(model.m_baseMainStat, 0);
    for (double result : model.m_results)
        EXPECT_EQ(result, 0);
}

struct EquivalenceCase {
    const char* name;
    Inputs inputs;
    std::array<double, 8> expected;
};

// A failing case is named in the test's output instead of shown as bytes.
void PrintTo(const EquivalenceCase& c, std::ostream* out)
{
    *out << c.name;
}

// An empty expected array means eight zeros, which is what an input refused by IsValidInput gives.
// Those rows are CritRateAboveRange (101 > 100) and FlatAboveMainStat (1000.5 > the ceiling of
// 1000). IgnoreDefenseBelowFloor is refused because 66.66 is below the floor of 66.66666666666667
// at defence 300, and InfiniteBossDamage because infinity fails the ranges.
const EquivalenceCase kEquivalenceCases[] = {
    {"StartValues", kStart,
     {10.25, 10, 0.7592592592592593, 0.975609756097561, 1.025, 1, 0.6666666666666666, 1}},
    {"SecondWorkedExample", {80, 35, 300, 40000, 5000, 4000, 3000, 90, 300, 90, 300},
     {3.4166666666667664, 21.875000000005237, 2.402930402930403, 6.402439024391589, 2.4661654135338344,
      2.1052631578947367, 1.2280701754384962, 7.5000000000015765}},
    // The ignore-defence trial is skipped, so its gain is exactly 0.
    {"FullIgnoreDefense", StartWith([](Inputs& in) { in.ignoreDefense = 100; }),
     {10.25, 10, 0.7592592592592593, 0.975609756097561, 1.025, 1, kInf, 1}},
    {"NoMonsterDefense", StartWith([](Inputs& in) { in.monsterDefense = 0; }),
     {10.25, 10, 0.7592592592592593, 0.975609756097561, 1.025, 1, kInf, 1}},
    // A defence factor of exactly 0 makes every damage but one 0.
    {"DefenseFactorZero", StartWith([](Inputs& in) { in.monsterDefense = 100, in.ignoreDefense = 0; }),
     {kNan, kNan, kNan, kNan, kNan, kNan, 0, kNan}},
    {"DefenseFactorZeroHalfIgnored", StartWith([](Inputs& in) { in.monsterDefense = 200, in.ignoreDefense = 50; }),
     {kNan, kNan, kNan, kNan, kNan, kNan, 0, kNan}},
    // Rounding leaves the defence factor just above 0 at the floor.
    {"IgnoreDefenseAtFloorOf500", StartWith([](Inputs& in) { in.monsterDefense = 500, in.ignoreDefense = 80; }),
     {10.25, 10, 0.7592592592592593, 0.975609756097561, 1.025, 1, 2.2204460492503109e-16, 1}},
    {"IgnoreDefenseAtFloorOf300", StartWith([](Inputs& in) { in.ignoreDefense = 66.66666666666667; }),
     {10.25, 10, 0.7592592592592593, 0.975609756097561, 1.025, 1, 2.2204460492502616e-16, 1}},
    {"FlatMainStatIsAll", StartWith([](Inputs& in) { in.flatMainStat = 1000; }),
     {10.25, 0, kInf, 0, kInf, 1, 0.6666666666666666, 1}},
    {"NoCriticalHits", StartWith([](Inputs& in) { in.critRate = 0; }),
     {10.25, 10, 0, 0.975609756097561, 1.025, 1, 0.6666666666666666, 1}},
    // Refused by the edit box but accepted by the computation.
    {"TotalAttackZero", StartWith([](Inputs& in) { in.totalAttack = 0; }),
     {kInf, kNan, kNan, 0, kNan, kNan, kNan, 0}},
    {"MainStatZero", StartWith([](Inputs& in) { in.mainStat = 0; }),
     {0.24999999999999895, 0, kInf, 0, kInf, 1, 0.6666666666666666, 1}},
    {"CritRateAboveRange", StartWith([](Inputs& in) { in.critRate = 101; }), {}},
    {"FlatAboveMainStat", StartWith([](Inputs& in) { in.flatMainStat = 1000.5; }), {}},
    {"IgnoreDefenseBelowFloor", StartWith([](Inputs& in) { in.ignoreDefense = 66.66; }), {}},
    {"InfiniteBossDamage", StartWith([](Inputs& in) { in.bossDamage = kInf; }), {}},
    {"NanPassesAndSpreads", StartWith([](Inputs& in) { in.critDamage = kNan; }),
     {kNan, kNan, kNan, kNan, kNan, kNan, kNan, kNan}},
};

class Equivalences : public ::testing::TestWithParam<EquivalenceCase> {};

TEST_P(Equivalences, MatchToTheLastBit)
{
    // The inputs come from the row, and the results start at 0 from the default model.
    StatEfficiencyModel model = ModelWith(GetParam().inputs);
    model.ComputeEquivalences();
    ExpectResults(model, GetParam().expected);
}

// PrintToStringParamName uses the PrintTo above, so each row's name becomes its test name. Names
// must stay unique and made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(StatEfficiencyModel, Equivalences, ::testing::ValuesIn(kEquivalenceCases),
                         ::testing::PrintToStringParamName());

TEST(StatEfficiencyModel, DefenseFactorZeroGivesTheDefaultNan)
{
    // The page shows this NaN as -nan(ind), so its sign matters.
    StatEfficiencyModel model = ModelWith(StartWith([](Inputs& in) { in.monsterDefense = 100, in.ignoreDefense = 0; }));
    model.ComputeEquivalences();
    EXPECT_TRUE(std::isnan(model.m_results[0]));
    // The table's kNan need not share this sign, so the sign is checked on its own here.
    EXPECT_TRUE(std::signbit(model.m_results[0]));
}

// A valid run writes some inputs back as (x + 1) − 1, which rounds away low bits. 1.1 − 1 gives
// 0.10000000000000009, and 1 + 1e-17 rounds to 1, so 1e-17 becomes 0.
TEST(StatEfficiencyModel, ValidRunPassesRaisedFieldsThroughPlusOneMinusOne)
{
    StatEfficiencyModel model = ModelWith(kStart);
    model.m_critDamage = 0.1;
    model.m_mainStatPercent = 0.3;
    model.m_bossDamage = 0.2;
    model.m_attackPercent = 1e-17;
    model.m_totalAttack = 100.1;
    model.ComputeEquivalences();
    EXPECT_TRUE(SameBits(model.m_critDamage, 0.10000000000000009));
    EXPECT_TRUE(SameBits(model.m_mainStatPercent, 0.30000000000000004));
    EXPECT_TRUE(SameBits(model.m_bossDamage, 0.19999999999999996));
    EXPECT_TRUE(SameBits(model.m_attackPercent, 0));
    // The expected value is formed in double in the same order, so it matches whatever rounding
    // that gives.
    EXPECT_TRUE(SameBits(model.m_totalAttack, (100.1 + 1) - 1));
    // The untouched fields keep their values exactly.
    EXPECT_TRUE(SameBits(model.m_critRate, 100));
    EXPECT_TRUE(SameBits(model.m_mainStat, 1000));
    EXPECT_TRUE(SameBits(model.m_ignoreDefense, 80));
    EXPECT_TRUE(SameBits(model.m_monsterDefense, 300));
    // The base main stat before the 0.3 % is (1000 - 0) / 1.003, passed through +1 -1.
    EXPECT_TRUE(SameBits(model.m_baseMainStat, (1000 / (0.3 / 100 + 1) + 1) - 1));
}

TEST(StatEfficiencyModel, InvalidRunChangesOnlyTheResults)
{
    StatEfficiencyModel model = ModelWith(kStart);
    // This valid run sets m_baseMainStat to (1000 / 1 + 1) − 1 = 1000.
    model.ComputeEquivalences();
    model.m_critDamage = 0.1;
    model.m_critRate = 101;
    // The crit rate of 101 is refused. All eight results become 0, while the 0.1 keeps its bits
    // and the base main stat keeps 1000 from the run before.
    model.ComputeEquivalences();
    for (double result : model.m_results)
        EXPECT_TRUE(SameBits(result, 0));
    EXPECT_TRUE(SameBits(model.m_critDamage, 0.1));
    EXPECT_TRUE(SameBits(model.m_baseMainStat, 1000));
}

struct ValidityCase {
    const char* name;
    void (*change)(StatEfficiencyModel&);
    bool valid;
};

void PrintTo(const ValidityCase& c, std::ostream* out)
{
    *out << c.name;
}

// Each row changes a default model, and IsValidInput must give the row's verdict.
const ValidityCase kValidityCases[] = {
    {"StartValues", [](StatEfficiencyModel&) {}, true},
    {"UpperBoundsPass", [](StatEfficiencyModel& m) {
         // Every upper bound passes. The flat main stat may equal the main stat, since its ceiling
         // is the main stat itself.
         m.m_critRate = 100, m.m_critDamage = 200, m.m_mainStatPercent = 1000, m.m_mainStat = 150000,
         m.m_flatMainStat = 150000, m.m_subStat = 20000, m.m_totalAttack = 10000, m.m_attackPercent = 500,
         m.m_bossDamage = 1500, m.m_monsterDefense = 500, m.m_ignoreDefense = 100;
     }, true},
    {"MainStatZeroPasses", [](StatEfficiencyModel& m) { m.m_mainStat = 0; }, true},
    {"TotalAttackZeroPasses", [](StatEfficiencyModel& m) { m.m_totalAttack = 0; }, true},
    {"SubStatZeroFails", [](StatEfficiencyModel& m) { m.m_subStat = 0; }, false},
    {"NegativeCritDamageFails", [](StatEfficiencyModel& m) { m.m_critDamage = -0.001; }, false},
    {"MainStatAboveFails", [](StatEfficiencyModel& m) { m.m_mainStat = 150000.5; }, false},
    {"FlatAboveMainStatFails", [](StatEfficiencyModel& m) { m.m_flatMainStat = 1001; }, false},
    {"FlatWithMainStatBelowOneFails", [](StatEfficiencyModel& m) { m.m_mainStat = 0.5, m.m_flatMainStat = 0.5; }, false},
    {"IgnoreAtExactFloorPasses", [](StatEfficiencyModel& m) { m.m_ignoreDefense = 66.66666666666667; }, true},
    {"IgnoreJustBelowFloorFails", [](StatEfficiencyModel& m) { m.m_ignoreDefense = 66.66; }, false},
    {"LowDefenseTakesAnyIgnore", [](StatEfficiencyModel& m) { m.m_monsterDefense = 99.9, m.m_ignoreDefense = 0; }, true},
    {"DefenseAboveFails", [](StatEfficiencyModel& m) { m.m_monsterDefense = 501; }, false},
    {"InfinityFails", [](StatEfficiencyModel& m) { m.m_subStat = std::numeric_limits<double>::infinity(); }, false},
    {"NanInEveryFieldPasses", [](StatEfficiencyModel& m) {
         // NaN passes in every field at once. This matches the NanPassesAndSpreads row, where the
         // run goes on and every result is NaN.
         m.m_critRate = m.m_critDamage = m.m_mainStatPercent = m.m_mainStat = m.m_flatMainStat = m.m_subStat =
             m.m_totalAttack = m.m_attackPercent = m.m_bossDamage = m.m_ignoreDefense = m.m_monsterDefense = kNan;
     }, true},
};

class Validity : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(Validity, FollowsTheInclusiveRanges)
{
    // The model starts from its defaults, kStart, and the row's change is applied to it.
    StatEfficiencyModel model;
    GetParam().change(model);
    EXPECT_EQ(model.IsValidInput(), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(StatEfficiencyModel, Validity, ::testing::ValuesIn(kValidityCases),
                         ::testing::PrintToStringParamName());

TEST(StatEfficiencyModel, ComputedBounds)
{
    StatEfficiencyModel model;
    // This is the floor at the default defence of 300, the value the floor cases in both tables
    // use.
    EXPECT_TRUE(SameBits(model.IgnoreDefenseFloor(), 66.66666666666667));
    model.m_monsterDefense = 500;
    EXPECT_TRUE(SameBits(model.IgnoreDefenseFloor(), 80));
    // For a defence below 100 the floor is 0.
    model.m_monsterDefense = 99.99;
    EXPECT_TRUE(SameBits(model.IgnoreDefenseFloor(), 0));
    // The ceiling equals the main stat of 1000, but it is 0 once the main stat is 0.99.
    EXPECT_TRUE(SameBits(model.FlatMainStatCeiling(), 1000));
    model.m_mainStat = 0.99;
    EXPECT_TRUE(SameBits(model.FlatMainStatCeiling(), 0));
}

} // namespace
