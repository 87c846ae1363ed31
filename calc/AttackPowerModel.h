#pragma once

#include "calc/FieldRange.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// Works the attack (or magic attack) back from the maximum stat attack that
// the game shows, through the character's stats, three percentage bonuses and
// the weapon and job factors of the catalogue.
class AttackPowerModel {
public:
    double m_statAttack = 5000;
    double m_mainStat = 1000;
    double m_subStat = 100;
    double m_damagePercent = 0;
    double m_finalDamagePercent = 0;
    double m_attackPercent = 0;
    // The factors of "제로" with "태도", which the page selects at start.
    double m_weaponFactor = 1.34;
    double m_jobFactor = 1.0;
    // The computed attack; 0 means that there is no result.
    std::int32_t m_attackResult = 0;

    // The ranges of the fields. A ...Range is both what the page's edit box
    // accepts and what the computation checks again before it divides; the
    // main stat differs: at least 1 when typed (...Entry), while the
    // computation also takes 0 (...Valid).
    static constexpr FieldRange kStatAttackRange{1, 99999999};
    static constexpr FieldRange kMainStatEntry{1, 150000};
    static constexpr FieldRange kSubStatRange{1, 20000};
    static constexpr FieldRange kPercentRange{0, 500};
    static constexpr FieldRange kMainStatValid{0, 150000};

    // Takes the weapon factor of the selected weapon and, where the job has
    // one for it, the job factor override. Unknown texts change nothing.
    void RefreshFactors(std::string_view job, std::string_view weapon);

    // Sets m_attackResult: 0 when an input lies outside its range, else the
    // attack rounded up.
    void ComputeAttackPower();

    // "계산된 공격력(마력) : " followed by the result.
    std::string AttackResultText() const;
};

} // namespace calc
