#pragma once

#include "calc/AttackPowerModel.h"
#include "calc/StatEfficiencyModel.h"
#include "calc/StatPercentModel.h"

// What turning the tabs carries from one calculator to another. Only the
// calculators' fields travel, never what an edit box shows.
namespace calc {

// When the stat-efficiency tab is shown: a positive attack result becomes
// the total attack, together with the attack page's main stat, sub stat and
// attack percent; a positive stat-percent result becomes the main-stat
// percent. true when either was carried.
bool CarryIntoEfficiency(const AttackPowerModel& attack, const StatPercentModel& statPercent,
                         StatEfficiencyModel& efficiency);

// When the attack tab is shown: the main stat, sub stat and attack percent
// of valid stat-efficiency figures. true when they were carried.
bool CarryIntoAttack(const StatEfficiencyModel& efficiency, AttackPowerModel& attack);

} // namespace calc
