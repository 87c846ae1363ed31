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

constexpr int kCriticalControls[] = {1024, 1025, 1035, 1036};
constexpr int kMainStatControls[] = {1026, 1027, 1028, 1029, 1037, 1038, 1039, 1040, res::IDC_EFF_HELP};
constexpr int kTotalAttackControls[] = {1030, 1041};
constexpr int kAttackPercentControls[] = {1031, 1042};
constexpr int kBossDamageControls[] = {1032, 1043};
constexpr int kDefenseControls[] = {1033, 1034, 1044, 1045};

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
