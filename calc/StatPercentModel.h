#pragma once

#include "calc/FieldRange.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// Works the character's main-stat percent back from the rise of a stat while
// a stat-raising skill of 15 or 16 % is active:
//   after - before = AP stat * skill / 100 * (1 + stat percent / 100).
class StatPercentModel {
public:
    double m_skillPercent = 15;
    double m_apStat = 1000;
    double m_statBefore = 10000;
    double m_statAfter = 10450;
    std::int32_t m_statPercentResult = 0;

    static constexpr FieldRange kApStatRange{5, 2000};
    static constexpr double kStatBeforeMax = 150000;
    static constexpr double kStatAfterMax = 152000;

    // The lower bounds as the page's edit boxes test them, each formed from
    // the field read just before: the stat before the skill may not be below
    // the AP stat, and the stat after it not below the stat before.
    double StatBeforeEntryFloor() const;
    double StatAfterEntryFloor() const;

    // True when 5 <= AP stat <= 2000, AP stat <= before <= 150000 and
    // before <= after <= 152000.
    bool IsValidInput() const;

    // Takes the skill percent from the text of the chosen list item, read as
    // a decimal integer: leading blanks and a sign are allowed, reading stops
    // at the first non-digit, and a text without digits gives 0.
    void SetSkillPercentFromText(std::string_view text);

    // Sets m_statPercentResult: 0 for input that is not valid, else the
    // percent rounded up (a stat that did not rise gives -100).
    void ComputeStatPercent();

    // "계산된 스탯퍼 수치 : " followed by the result and "%".
    std::string StatPercentResultText() const;
};

} // namespace calc
