// The three calculators against tables worked out independently, operation
// by operation, from random figures of the kind a player types (see
// reference/make_reference_tables.py). A rearranged formula that agrees with
// the worked examples but not in the last bits elsewhere fails here.
#include "calc/AttackPowerModel.h"
#include "calc/StatEfficiencyModel.h"
#include "calc/StatPercentModel.h"

#include "BitExact.h"

#include <array>
#include <cstdint>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Written into the tables by their generator wherever a result is a NaN.
[[maybe_unused]] constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct EfficiencyReference {
    // Critical rate, critical damage, main-stat percent, main stat, flat main
    // stat, sub stat, total attack, attack percent, boss damage, ignore
    // defence, monster defence.
    std::array<double, 11> inputs;
    std::array<double, 8> expected;
};

struct AttackReference {
    // Stat attack, main stat, sub stat, damage, final damage and attack percent.
    std::array<double, 6> inputs;
    double weaponFactor;
    double jobFactor;
    std::int32_t expected;
};

struct StatPercentReference {
    double skillPercent;
    // AP stat, stat before and stat after the skill.
    std::array<double, 3> inputs;
    std::int32_t expected;
};

#include "ReferenceTables.inc"

TEST(ReferenceTables, StatEfficiency)
{
    for (const auto& row : kEfficiencyReference) {
        calc::StatEfficiencyModel model;
        const auto& in = row.inputs;
        model.m_critRate = in[0];
        model.m_critDamage = in[1];
        model.m_mainStatPercent = in[2];
        model.m_mainStat = in[3];
        model.m_flatMainStat = in[4];
        model.m_subStat = in[5];
        model.m_totalAttack = in[6];
        model.m_attackPercent = in[7];
        model.m_bossDamage = in[8];
        model.m_ignoreDefense = in[9];
        model.m_monsterDefense = in[10];
        ASSERT_TRUE(model.IsValidInput()) << "row with main stat " << in[3];
        model.ComputeEquivalences();
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(SameBits(model.m_results[i], row.expected[i])) << "row with main stat " << in[3] << ", result " << i;
    }
}

TEST(ReferenceTables, AttackPower)
{
    for (const auto& row : kAttackReference) {
        calc::AttackPowerModel model;
        model.m_statAttack = row.inputs[0];
        model.m_mainStat = row.inputs[1];
        model.m_subStat = row.inputs[2];
        model.m_damagePercent = row.inputs[3];
        model.m_finalDamagePercent = row.inputs[4];
        model.m_attackPercent = row.inputs[5];
        model.m_weaponFactor = row.weaponFactor;
        model.m_jobFactor = row.jobFactor;
        model.ComputeAttackPower();
        EXPECT_EQ(model.m_attackResult, row.expected) << "row with stat attack " << row.inputs[0];
    }
}

TEST(ReferenceTables, StatPercent)
{
    for (const auto& row : kStatPercentReference) {
        calc::StatPercentModel model;
        model.m_skillPercent = row.skillPercent;
        model.m_apStat = row.inputs[0];
        model.m_statBefore = row.inputs[1];
        model.m_statAfter = row.inputs[2];
        model.ComputeStatPercent();
        EXPECT_EQ(model.m_statPercentResult, row.expected) << "row with AP stat " << row.inputs[0];
    }
}

} // namespace
