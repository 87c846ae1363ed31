#pragma once

#include "calc/StatEfficiencyModel.h"
#include "res/ResourceIds.h"

#include <array>
#include <span>

// The inputs of the stat-efficiency page fall into groups. A group is needed
// by the option rows listed; when no checked row needs it any longer, its
// controls are disabled and its fields go back to their start values.
namespace ui::efficiency {

using Model = calc::StatEfficiencyModel;
using Field = double Model::*;

struct InputGroup {
    std::span<const int> controls;
    std::span<const int> rows;
    std::span<const Field> fields;
};

using namespace res;

// Each input with its caption.
constexpr int kCriticalControls[] = {CaptionOf(IDC_CRIT_RATE), CaptionOf(IDC_CRIT_DAMAGE), IDC_CRIT_RATE,
                                     IDC_CRIT_DAMAGE};
constexpr int kMainStatControls[] = {CaptionOf(IDC_MAIN_STAT_PERCENT),
                                     CaptionOf(IDC_MAIN_STAT),
                                     CaptionOf(IDC_FLAT_MAIN_STAT),
                                     CaptionOf(IDC_SUB_STAT),
                                     IDC_MAIN_STAT_PERCENT,
                                     IDC_MAIN_STAT,
                                     IDC_FLAT_MAIN_STAT,
                                     IDC_SUB_STAT,
                                     IDC_EFF_HELP};
constexpr int kTotalAttackControls[] = {CaptionOf(IDC_TOTAL_ATTACK), IDC_TOTAL_ATTACK};
constexpr int kAttackPercentControls[] = {CaptionOf(IDC_ATTACK_PERCENT), IDC_ATTACK_PERCENT};
constexpr int kBossDamageControls[] = {CaptionOf(IDC_BOSS_DAMAGE), IDC_BOSS_DAMAGE};
constexpr int kDefenseControls[] = {CaptionOf(IDC_MONSTER_DEFENSE), CaptionOf(IDC_IGNORE_DEFENSE),
                                    IDC_MONSTER_DEFENSE, IDC_IGNORE_DEFENSE};

constexpr int kCriticalRows[] = {2};
constexpr int kMainStatRows[] = {0, 1, 2, 3, 4};
constexpr int kTotalAttackRows[] = {0, 3, 7};
constexpr int kAttackPercentRows[] = {4, 5, 6};
constexpr int kBossDamageRows[] = {5, 7};
constexpr int kDefenseRows[] = {6};

constexpr Field kCriticalFields[] = {&Model::m_critRate, &Model::m_critDamage};
constexpr Field kMainStatFields[] = {&Model::m_mainStat, &Model::m_mainStatPercent, &Model::m_flatMainStat,
                                     &Model::m_subStat};
constexpr Field kTotalAttackFields[] = {&Model::m_totalAttack};
constexpr Field kAttackPercentFields[] = {&Model::m_attackPercent};
constexpr Field kBossDamageFields[] = {&Model::m_bossDamage};
constexpr Field kDefenseFields[] = {&Model::m_ignoreDefense, &Model::m_monsterDefense};

enum Group { kCritical, kMainStat, kTotalAttack, kAttackPercent, kBossDamage, kDefense, kGroupCount };

constexpr std::array<InputGroup, kGroupCount> kGroups{{
    {kCriticalControls, kCriticalRows, kCriticalFields},
    {kMainStatControls, kMainStatRows, kMainStatFields},
    {kTotalAttackControls, kTotalAttackRows, kTotalAttackFields},
    {kAttackPercentControls, kAttackPercentRows, kAttackPercentFields},
    {kBossDamageControls, kBossDamageRows, kBossDamageFields},
    {kDefenseControls, kDefenseRows, kDefenseFields},
}};

// The order in which unchecking a row releases the groups it alone still
// needs: boss damage and defence before attack percent, boss damage before
// total attack. The main-stat group is not in it: it follows the first five
// rows by a rule of its own.
constexpr std::array kReleaseOrder{kDefense, kBossDamage, kAttackPercent, kTotalAttack, kCritical};

} // namespace ui::efficiency
