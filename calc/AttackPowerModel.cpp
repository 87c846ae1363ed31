#include "calc/AttackPowerModel.h"

#include "calc/IntegerResult.h"
#include "calc/JobCatalog.h"

namespace calc {

void AttackPowerModel::RefreshFactors(std::string_view job, std::string_view weapon)
{
    if (const auto weaponFactor = GetWeaponFactor(weapon))
        m_weaponFactor = *weaponFactor;
    if (const auto jobFactor = GetJobFactorOverride(job, weapon))
        m_jobFactor = *jobFactor;
}

void AttackPowerModel::ComputeAttackPower()
{
    m_attackResult = 0;
    if (kPercentRange.Refuses(m_attackPercent) || kSubStatRange.Refuses(m_subStat)
        || kMainStatValid.Refuses(m_mainStat) || kStatAttackRange.Refuses(m_statAttack)
        || kPercentRange.Refuses(m_damagePercent) || kPercentRange.Refuses(m_finalDamagePercent))
        return;

    // One division at a time: dividing once by the product of the divisors
    // rounds differently and can move the result up or down by one.
    double attack = m_statAttack / (m_mainStat * 4 + m_subStat);
    attack = attack / (m_damagePercent / 100 + 1);
    attack = attack / (m_finalDamagePercent / 100 + 1);
    attack = attack / (m_attackPercent / 100 + 1);
    attack = attack / m_weaponFactor;
    attack = attack / m_jobFactor;
    attack = attack * 100;
    m_attackResult = CeilToInt32(attack);
}

std::string AttackPowerModel::AttackResultText() const
{
    return "계산된 공격력(마력) : " + std::to_string(m_attackResult);
}

} // namespace calc
