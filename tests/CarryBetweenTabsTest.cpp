// What turning the tabs carries from one calculator to another, without any
// window: positive results only, with the attack page's stats, and the
// stat-efficiency figures only when they are valid.
#include "calc/CarryBetweenTabs.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

// Each case gives the two results to carry and whether each should arrive; the call's return is
// expected to be the OR of the two flags, so it is true when either result crossed over.
struct IntoEfficiencyCase {
    const char* name;
    int attackResult;
    int statPercentResult;
    bool attackCarried;
    bool statPercentCarried;
};

// A failing case is named in the test's output instead of shown as bytes.
void PrintTo(const IntoEfficiencyCase& c, std::ostream* out)
{
    *out << c.name;
}

class IntoEfficiency : public ::testing::TestWithParam<IntoEfficiencyCase> {};

TEST_P(IntoEfficiency, CarriesPositiveResultsOnly)
{
    const IntoEfficiencyCase& test = GetParam();
    calc::AttackPowerModel attack;
    attack.m_attackResult = test.attackResult;
    attack.m_mainStat = 2000;
    attack.m_subStat = 300;
    attack.m_attackPercent = 12.5;
    calc::StatPercentModel statPercent;
    statPercent.m_statPercentResult = test.statPercentResult;
    calc::StatEfficiencyModel efficiency;
    // The efficiency fields start at 7 to 11, values no case carries, so a field left alone is
    // told apart from one that was overwritten.
    efficiency.m_totalAttack = 7;
    efficiency.m_mainStat = 8;
    efficiency.m_subStat = 9;
    efficiency.m_attackPercent = 10;
    efficiency.m_mainStatPercent = 11;

    const bool carried = calc::CarryIntoEfficiency(attack, statPercent, efficiency);

    EXPECT_EQ(carried, test.attackCarried || test.statPercentCarried);
    // The attack result travels together with the attack page's main stat, sub stat and attack
    // percent: all four change or none do.
    if (test.attackCarried) {
        EXPECT_EQ(efficiency.m_totalAttack, test.attackResult);
        EXPECT_EQ(efficiency.m_mainStat, 2000);
        EXPECT_EQ(efficiency.m_subStat, 300);
        EXPECT_EQ(efficiency.m_attackPercent, 12.5);
    } else {
        EXPECT_EQ(efficiency.m_totalAttack, 7);
        EXPECT_EQ(efficiency.m_mainStat, 8);
        EXPECT_EQ(efficiency.m_subStat, 9);
        EXPECT_EQ(efficiency.m_attackPercent, 10);
    }
    // The stat-percent result lands in the main stat percent field whether or not the attack
    // result was carried.
    EXPECT_EQ(efficiency.m_mainStatPercent, test.statPercentCarried ? test.statPercentResult : 11);
}

// Zero counts as no result, so NoResults carries nothing; the negative results -100 and -5 are
// dropped while 1 is taken, and LargestResults shows no limit on the high side.
INSTANTIATE_TEST_SUITE_P(
    CarryBetweenTabs, IntoEfficiency,
    ::testing::Values(IntoEfficiencyCase{"NoResults", 0, 0, false, false},
                      IntoEfficiencyCase{"BothResults", 92, 200, true, true},
                      IntoEfficiencyCase{"AttackOnly", 1, -100, true, false},
                      IntoEfficiencyCase{"StatPercentOnly", -5, 1, false, true},
                      IntoEfficiencyCase{"LargestResults", std::numeric_limits<int>::max(), 20265900, true, true}),
    ::testing::PrintToStringParamName());

// Only the crit rate varies between cases, so a refusal here comes from that field alone; the
// other efficiency stats are kept valid.
struct IntoAttackCase {
    const char* name;
    double critRate; // valid from 0 to 100
    bool carried;
};

void PrintTo(const IntoAttackCase& c, std::ostream* out)
{
    *out << c.name;
}

class IntoAttack : public ::testing::TestWithParam<IntoAttackCase> {};

TEST_P(IntoAttack, CarriesValidStatsOnly)
{
    calc::StatEfficiencyModel efficiency;
    efficiency.m_critRate = GetParam().critRate;
    efficiency.m_mainStat = 3000;
    efficiency.m_subStat = 400;
    efficiency.m_attackPercent = 20;
    calc::AttackPowerModel attack;

    EXPECT_EQ(calc::CarryIntoAttack(efficiency, attack), GetParam().carried);

    // The refused values 1000, 100 and 0 are a fresh attack model's defaults, so a refused carry
    // leaves the target as it was constructed.
    EXPECT_EQ(attack.m_mainStat, GetParam().carried ? 3000 : 1000);
    EXPECT_EQ(attack.m_subStat, GetParam().carried ? 400 : 100);
    EXPECT_EQ(attack.m_attackPercent, GetParam().carried ? 20 : 0);
    // Nothing else is touched.
    EXPECT_EQ(attack.m_statAttack, 5000);
    EXPECT_EQ(attack.m_attackResult, 0);
}

INSTANTIATE_TEST_SUITE_P(CarryBetweenTabs, IntoAttack,
                         ::testing::Values(IntoAttackCase{"Valid", 100, true},
                                           IntoAttackCase{"CritRateAboveItsRange", 100.5, false},
                                           IntoAttackCase{"CritRateBelowItsRange", -1, false}),
                         ::testing::PrintToStringParamName());

} // namespace
