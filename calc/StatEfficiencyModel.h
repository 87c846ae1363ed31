#pragma once

#include "calc/FieldRange.h"

#include <array>
#include <string>

namespace calc {

// The stat-efficiency calculator: from eleven figures of the stat window it
// evaluates one damage expression, evaluates it again with one figure raised
// at a time, and reports what each gain is worth in terms of another.
//
// The fields are public because the page exchanges them with its edit boxes
// and the main window copies some of them between tabs. Percent figures are
// held as typed (80 means 80 %).
class StatEfficiencyModel {
public:
    static constexpr int kResultCount = 8;

    double m_critRate = 100;
    double m_critDamage = 0;
    double m_mainStatPercent = 0;
    double m_mainStat = 1000;
    double m_flatMainStat = 0;
    double m_subStat = 100;
    double m_totalAttack = 100;
    double m_attackPercent = 0;
    // Written only by ComputeEquivalences: the main stat before the percent
    // and without the flat part.
    double m_baseMainStat = 0;
    std::array<double, kResultCount> m_results{};
    double m_bossDamage = 0;
    double m_ignoreDefense = 80;
    double m_monsterDefense = 300;

    // The ranges of the fields. A ...Range is both what the page's edit box
    // accepts and what the computation accepts: the page checks the typed
    // figure against it, and IsValidInput checks it again because the main
    // window also copies figures in from other tabs. Main stat and total
    // attack differ: they must be at least 1 when typed (...Entry), while the
    // computation also takes 0 (...Valid).
    static constexpr FieldRange kCritRateRange{0, 100};
    static constexpr FieldRange kCritDamageRange{0, 200};
    static constexpr FieldRange kMainStatPercentRange{0, 1000};
    static constexpr FieldRange kMainStatEntry{1, 150000};
    static constexpr FieldRange kSubStatRange{1, 20000};
    static constexpr FieldRange kTotalAttackEntry{1, 10000};
    static constexpr FieldRange kAttackPercentRange{0, 500};
    static constexpr FieldRange kBossDamageRange{0, 1500};
    static constexpr FieldRange kMonsterDefenseRange{0, 500};
    static constexpr double kIgnoreDefenseMax = 100;
    static constexpr FieldRange kMainStatValid{0, 150000};
    static constexpr FieldRange kTotalAttackValid{0, 10000};

    // The flat main stat may not exceed the main stat (0 while the main stat
    // is below 1).
    double FlatMainStatCeiling() const;
    // The least ignore-defence that keeps the defence factor from going
    // negative: (1 - 100 / defence) * 100 from a defence of 100 up, else 0.
    double IgnoreDefenseFloor() const;

    // True when every field lies in the range the computation accepts.
    bool IsValidInput() const;

    // Fills m_results, or sets them all to 0 when the input is not valid.
    // A valid run also leaves each raised input passed through (x + 1) - 1.
    void ComputeEquivalences();

    // A result as its label shows it: what the gain is worth, the figure
    // with five decimals and its unit ("주스탯 +10.25000", "보공 +1.00000%").
    std::string ResultText(int row) const;
};

} // namespace calc
