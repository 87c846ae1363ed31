/*
 * Describes, as constexpr tables, the six input groups of the stat-efficiency page. Each group
 * lists the control ids to enable or disable, the option rows that need it, and the model fields
 * to put back. Row numbers index the page's option boxes from 0. The Group enum indexes kGroups,
 * so the enum's order must match the order of the entries in kGroups, and kGroupCount fixes the
 * array's size.
 */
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

// Holds only spans over the constant arrays below; it owns nothing, and the arrays have static
// storage, so the spans stay valid for the whole run.
struct InputGroup {
    std::span<const int> controls;
    std::span<const int> rows;
    std::span<const Field> fields;
};

// Each input with its caption.
constexpr int kCriticalControls[] = {res::CaptionOf(res::IDC_CRIT_RATE), res::CaptionOf(res::IDC_CRIT_DAMAGE), res::IDC_CRIT_RATE,
                                     res::IDC_CRIT_DAMAGE};
// The main-stat group also holds the help button, which has no caption, so it is enabled and
// disabled together with the main-stat inputs.
constexpr int kMainStatControls[] = {res::CaptionOf(res::IDC_MAIN_STAT_PERCENT),
                                     res::CaptionOf(res::IDC_MAIN_STAT),
                                     res::CaptionOf(res::IDC_FLAT_MAIN_STAT),
                                     res::CaptionOf(res::IDC_SUB_STAT),
                                     res::IDC_MAIN_STAT_PERCENT,
                                     res::IDC_MAIN_STAT,
                                     res::IDC_FLAT_MAIN_STAT,
                                     res::IDC_SUB_STAT,
                                     res::IDC_EFF_HELP};
constexpr int kTotalAttackControls[] = {res::CaptionOf(res::IDC_TOTAL_ATTACK), res::IDC_TOTAL_ATTACK};
constexpr int kAttackPercentControls[] = {res::CaptionOf(res::IDC_ATTACK_PERCENT), res::IDC_ATTACK_PERCENT};
constexpr int kBossDamageControls[] = {res::CaptionOf(res::IDC_BOSS_DAMAGE), res::IDC_BOSS_DAMAGE};
constexpr int kDefenseControls[] = {res::CaptionOf(res::IDC_MONSTER_DEFENSE), res::CaptionOf(res::IDC_IGNORE_DEFENSE),
                                    res::IDC_MONSTER_DEFENSE, res::IDC_IGNORE_DEFENSE};

constexpr int kCriticalRows[] = {2};
constexpr int kMainStatRows[] = {0, 1, 2, 3, 4};
// A row may need several groups: row 7 needs both total attack and boss damage. Unchecking it
// therefore frees a group only when no other checked row lists that group.
constexpr int kTotalAttackRows[] = {0, 3, 7};
constexpr int kAttackPercentRows[] = {4, 5, 6};
constexpr int kBossDamageRows[] = {5, 7};
constexpr int kDefenseRows[] = {6};

// Field is a pointer to a double member of the model, so a reset applies each pointer to one model
// object, as model.*field.
constexpr Field kCriticalFields[] = {&Model::m_critRate, &Model::m_critDamage};
constexpr Field kMainStatFields[] = {&Model::m_mainStat, &Model::m_mainStatPercent, &Model::m_flatMainStat,
                                     &Model::m_subStat};
constexpr Field kTotalAttackFields[] = {&Model::m_totalAttack};
constexpr Field kAttackPercentFields[] = {&Model::m_attackPercent};
constexpr Field kBossDamageFields[] = {&Model::m_bossDamage};
constexpr Field kDefenseFields[] = {&Model::m_ignoreDefense, &Model::m_monsterDefense};

// kGroupCount is not a group; it only gives the number of groups for kGroups.
enum Group { kCritical, kMainStat, kTotalAttack, kAttackPercent, kBossDamage, kDefense, kGroupCount };

constexpr std::array<InputGroup, kGroupCount> kGroups{{
    {kCriticalControls, kCriticalRows, kCriticalFields},
    {kMainStatControls, kMainStatRows, kMainStatFields},
    {kTotalAttackControls, kTotalAttackRows, kTotalAttackFields},
    {kAttackPercentControls, kAttackPercentRows, kAttackPercentFields},
    {kBossDamageControls, kBossDamageRows, kBossDamageFields},
    {kDefenseControls, kDefenseRows, kDefenseFields},
}};

} // namespace ui::efficiency
