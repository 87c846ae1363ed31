#pragma once

#include "calc/AttackPowerModel.h"
#include "calc/StatEfficiencyModel.h"
#include "calc/StatPercentModel.h"

// What turning the tabs carries from one calculator to another. Only the
// calculators' fields travel, never what an edit box shows.
namespace calc {

// What reached the stat-efficiency calculator.
struct CarriedToEfficiency {
    bool attack = false;      // the attack result with its main stat, sub stat and attack percent
    bool statPercent = false; // the stat-percent result as the main-stat percent
};

// When the stat-efficiency tab is shown: a positive attack result becomes
// the total attack, together with the attack page's main stat, sub stat and
// attack percent; a positive stat-percent result becomes the main-stat
// percent.
CarriedToEfficiency CarryIntoEfficiency(const AttackPowerModel& attack, const StatPercentModel& statPercent,
                                        StatEfficiencyModel& efficiency);

// When the attack tab is shown: the main stat, sub stat and attack percent
// of valid stat-efficiency figures. true when they were carried.
bool CarryIntoAttack(const StatEfficiencyModel& efficiency, AttackPowerModel& attack);

} // namespace calc
