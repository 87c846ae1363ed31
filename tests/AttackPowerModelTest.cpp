#include "calc/AttackPowerModel.h"
#include "calc/JobCatalog.h"

#include <ostream>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

using calc::AttackPowerModel;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct AttackCase {
    const char* name;
    std::string_view job;
    std::string_view weapon;
    void (*change)(AttackPowerModel&);
    std::int32_t expected;
};

// A failing case is named in the test's output instead of shown as bytes.
void PrintTo(const AttackCase& c, std::ostream* out)
{
    *out << c.name;
}

void None(AttackPowerModel&) {}

const AttackCase kAttackCases[] = {
    {"StartValues", "제로", "태도", None, 92},
    {"ZeroWithGreatsword", "제로", "대검", None, 82},
    {"HeroTwoHanded", "히어로", "두손검", None, 85},
    {"HeroOneHanded", "히어로", "한손검", None, 94},
    {"BishopStaff", "비숍", "스태프", None, 102},
    // One division at a time gives 87.00000000000001 here, so 88; a single
    // division by the product of the divisors would give 87.
    {"DivisionsOneByOne", "미하일", "한손검",
     [](AttackPowerModel& m) { m.m_statAttack = 4437, m.m_subStat = 250; }, 88},
    {"WholeQuotientStays", "제로", "태도", [](AttackPowerModel& m) { m.m_statAttack = 5494; }, 100},
    {"PercentAtUpperBound", "제로", "태도",
     [](AttackPowerModel& m) { m.m_damagePercent = m.m_finalDamagePercent = m.m_attackPercent = 500; }, 1},
    {"DamagePercentAboveRange", "제로", "태도", [](AttackPowerModel& m) { m.m_damagePercent = 500.5; }, 0},
    {"FinalDamageAboveRange", "제로", "태도", [](AttackPowerModel& m) { m.m_finalDamagePercent = 500.5; }, 0},
    {"AttackPercentBelowRange", "제로", "태도", [](AttackPowerModel& m) { m.m_attackPercent = -1; }, 0},
    {"SubStatZero", "제로", "태도", [](AttackPowerModel& m) { m.m_subStat = 0; }, 0},
    {"StatAttackZero", "제로", "태도", [](AttackPowerModel& m) { m.m_statAttack = 0; }, 0},
    {"StatAttackAboveRange", "제로", "태도", [](AttackPowerModel& m) { m.m_statAttack = 100000000; }, 0},
    {"MainStatAboveRange", "제로", "태도", [](AttackPowerModel& m) { m.m_mainStat = 150001; }, 0},
    {"InfiniteMainStat", "제로", "태도", [](AttackPowerModel& m) { m.m_mainStat = kInf; }, 0},
    // The edit box refuses a main stat of 0, the computation does not.
    {"MainStatZero", "제로", "태도", [](AttackPowerModel& m) { m.m_mainStat = 0; }, 3732},
    {"LargestFromValidInput", "에반", "스태프",
     [](AttackPowerModel& m) { m.m_statAttack = 99999999, m.m_mainStat = 1, m.m_subStat = 1; }, 1999999980},
    {"SmallestInputsStillGiveOne", "나이트로드", "아대",
     [](AttackPowerModel& m) {
         m.m_statAttack = 1, m.m_mainStat = 150000, m.m_subStat = 20000;
         m.m_damagePercent = m.m_finalDamagePercent = m.m_attackPercent = 500;
     },
     1},
    // Beyond the 32-bit range the result stops at the largest value, and a
    // NaN field gives no result; neither may be undefined behaviour.
    {"QuotientBeyondInt32", "에반", "스태프",
     [](AttackPowerModel& m) { m.m_statAttack = 99999999, m.m_mainStat = 0, m.m_subStat = 1; }, 2147483647},
    {"NanStatAttack", "제로", "태도", [](AttackPowerModel& m) { m.m_statAttack = kNan; }, 0},
    {"NanPercent", "제로", "태도", [](AttackPowerModel& m) { m.m_attackPercent = kNan; }, 0},
};

class AttackPower : public ::testing::TestWithParam<AttackCase> {};

TEST_P(AttackPower, RefreshFactorsThenCompute)
{
    const AttackCase& c = GetParam();
    AttackPowerModel model;
    // A job pick sets the job factor before Calculate refreshes the factors.
    model.m_jobFactor = calc::GetJobFactor(c.job);
    c.change(model);
    model.RefreshFactors(c.job, c.weapon);
    model.ComputeAttackPower();
    EXPECT_EQ(model.m_attackResult, c.expected);
    EXPECT_EQ(model.AttackResultText(), "계산된 공격력(마력) : " + std::to_string(c.expected));
}

INSTANTIATE_TEST_SUITE_P(AttackPowerModel, AttackPower, ::testing::ValuesIn(kAttackCases),
                         ::testing::PrintToStringParamName());

TEST(AttackPowerModel, StartsWithTheFactorsOfTheFirstJobAndWeapon)
{
    const AttackPowerModel model;
    EXPECT_EQ(model.m_statAttack, 5000);
    EXPECT_EQ(model.m_mainStat, 1000);
    EXPECT_EQ(model.m_subStat, 100);
    EXPECT_EQ(model.m_damagePercent, 0);
    EXPECT_EQ(model.m_finalDamagePercent, 0);
    EXPECT_EQ(model.m_attackPercent, 0);
    EXPECT_EQ(model.m_weaponFactor, calc::GetWeaponFactor("태도"));
    EXPECT_EQ(model.m_jobFactor, calc::GetJobFactor("제로"));
    EXPECT_EQ(model.m_attackResult, 0);
    EXPECT_EQ(model.AttackResultText(), "계산된 공격력(마력) : 0");
}

TEST(AttackPowerModel, RefreshFactorsKeepsWhatItCannotLookUp)
{
    AttackPowerModel model;
    model.m_weaponFactor = 1.49;
    model.m_jobFactor = 1.2;
    model.RefreshFactors("비숍", "없는 무기");
    EXPECT_EQ(model.m_weaponFactor, 1.49);
    EXPECT_EQ(model.m_jobFactor, 1.2);

    // The override replaces the job factor, and nothing but a job pick puts
    // 1.0 back: a later weapon without override leaves 1.0746 standing.
    model.RefreshFactors("히어로", "두손도끼");
    EXPECT_EQ(model.m_weaponFactor, 1.34);
    EXPECT_EQ(model.m_jobFactor, 1.0746);
    model.RefreshFactors("팔라딘", "한손둔기");
    EXPECT_EQ(model.m_weaponFactor, 1.2);
    EXPECT_EQ(model.m_jobFactor, 1.0746);
}

TEST(AttackPowerModel, NegativeResultTextHasItsSign)
{
    AttackPowerModel model;
    model.m_attackResult = -2147483647 - 1;
    EXPECT_EQ(model.AttackResultText(), "계산된 공격력(마력) : -2147483648");
}

} // namespace
