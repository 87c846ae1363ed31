/*
 * Copies figures from one calculator's fields into another's when the tabs turn. A positive attack
 * result or stat-percent result fills the efficiency fields, and valid efficiency figures fill the
 * attack inputs.
 */
#include "calc/CarryBetweenTabs.h"

namespace calc {

bool CarryIntoEfficiency(const AttackPowerModel& attack, const StatPercentModel& statPercent,
                         StatEfficiencyModel& efficiency)
{
    bool carried = false;
    // A result of 0 means there is no result, so those efficiency fields keep their values.
    if (attack.m_attackResult > 0) {
        efficiency.m_totalAttack = attack.m_attackResult;
        efficiency.m_mainStat = attack.m_mainStat;
        efficiency.m_subStat = attack.m_subStat;
        efficiency.m_attackPercent = attack.m_attackPercent;
        carried = true;
    }
    if (statPercent.m_statPercentResult > 0) {
        efficiency.m_mainStatPercent = statPercent.m_statPercentResult;
        carried = true;
    }
    return carried;
}

bool CarryIntoAttack(const StatEfficiencyModel& efficiency, AttackPowerModel& attack)
{
    // Invalid figures leave the attack inputs untouched.
    if (!efficiency.IsValidInput())
        return false;
    attack.m_mainStat = efficiency.m_mainStat;
    attack.m_subStat = efficiency.m_subStat;
    attack.m_attackPercent = efficiency.m_attackPercent;
    return true;
}

} // namespace calc
