// A Calculate on each page, from what the user typed, picked or unchecked to
// the result labels and what the boxes show then, with the worked examples
// of each calculator.
#include "PageTest.h"

#include "res/ResourceIds.h"

#include <ostream>

namespace pagetest {
namespace {

struct CalculateCase {
    const char* name;
    int tab;
    std::vector<Entry> typed;
    std::vector<Entry> picked;
    std::vector<int> clicked; // option boxes, after the typing and picking
    Texts results; // what the result labels then read
    Texts edits;   // and the edit boxes
};

// A failing case is named in the test's output instead of shown as bytes.
void PrintTo(const CalculateCase& test, std::ostream* out)
{
    *out << test.name;
}

// The first page's start figures but one.
Texts EfficiencyStartWith(std::size_t place, const std::string& text)
{
    Texts texts = kEfficiencyStart;
    texts[place] = text;
    return texts;
}

const Texts kTwoRowsUnchecked{"주스탯 +10.25000", "주스탯 +0.00000", "주스탯 +0.75926%", "공(마력) +0.97561",
                              "주스탯 +1.02500%", "보공 +0.00000%",  "방무 +0.66667%",   "공(마력) +1.00000"};

const CalculateCase kCases[] = {
    {"EfficiencyAtStart", 0, {}, {}, {}, kEfficiencyStartResults, kEfficiencyStart},
    {"EfficiencyWithFiguresOfItsOwn",
     0,
     Entries(kEfficiencyEdits, kEfficiencyOwnFigures),
     {},
     {},
     kEfficiencyOwnResults,
     kEfficiencyOwnFigures},
    {"EfficiencyWithFullIgnoreDefence",
     0,
     {{1045, "100"}},
     {},
     {},
     {"주스탯 +10.25000", "주스탯 +10.00000", "주스탯 +0.75926%", "공(마력) +0.97561", "주스탯 +1.02500%",
      "보공 +1.00000%", "방무 +inf%", "공(마력) +1.00000"},
     EfficiencyStartWith(10, "100")},
    {"EfficiencyWhereEveryTrialIsZeroOverZero",
     0,
     {{1044, "100"}, {1045, "0"}},
     {},
     {},
     {"주스탯 +-nan(ind)", "주스탯 +-nan(ind)", "주스탯 +-nan(ind)%", "공(마력) +-nan(ind)", "주스탯 +-nan(ind)%",
      "보공 +-nan(ind)%", "방무 +0.00000%", "공(마력) +-nan(ind)"},
     {"100", "0", "0", "1000", "0", "100", "100", "0", "0", "100", "0"}},
    // The boxes are written again from what was read, in the fields' form.
    {"EfficiencyBoxesRewrittenFromWhatWasRead",
     0,
     {{1035, "50abc"}, {1036, " 20"}, {1038, "1e3"}, {1043, "1.50"}, {1044, "+250"}},
     {},
     {},
     {"주스탯 +10.25000", "주스탯 +10.00000", "주스탯 +0.40196%", "공(마력) +0.97561", "주스탯 +1.02500%",
      "보공 +1.01500%", "방무 +1.00000%", "공(마력) +0.98522"},
     {"50", "20", "0", "1000", "0", "100", "100", "0", "1.5", "250", "80"}},
    {"EfficiencyWithTwoRowsUnchecked", 0, {}, {}, {1001, 1005}, kTwoRowsUnchecked, kEfficiencyStart},
    {"EfficiencyWithEveryRowUnchecked",
     0,
     Entries(kEfficiencyEdits, kEfficiencyOwnFigures),
     {},
     {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007},
     kEfficiencyNoResults,
     kEfficiencyStart},
    {"AttackAtStart", 1, {}, {}, {}, {"계산된 공격력(마력) : 92"}, kAttackStart},
    // 5000 / 4100 * 100 through the weapon's and the job's factors, rounded
    // up: 1.2 and 1.0833 for the hero's sword, 1.0 and 1.2 for the bishop's
    // staff.
    {"AttackOfAHeroWithAOneHandedSword",
     1,
     {},
     {{res::IDC_JOB, "히어로"}, {res::IDC_WEAPON, "한손검"}},
     {},
     {"계산된 공격력(마력) : 94"},
     kAttackStart},
    {"AttackOfABishopWithAStaff",
     1,
     {},
     {{res::IDC_JOB, "비숍"}, {res::IDC_WEAPON, "스태프"}},
     {},
     {"계산된 공격력(마력) : 102"},
     kAttackStart},
    // The leading numbers are read, and the boxes keep what was typed.
    {"AttackFromLeadingNumbers",
     1,
     {{1035, "5000abc"}, {1036, "1e3"}},
     {},
     {},
     {"계산된 공격력(마력) : 92"},
     {"5000abc", "1e3", "100", "0", "0", "0"}},
    // Figures typed as the stat window shows them, with thousands
    // separators: 5000000 / (45000 * 4 + 100) / 1.34 * 100 = 2071.8, rounded
    // up.
    {"AttackFromFiguresWithThousandsSeparators",
     1,
     {{1035, "5,000,000"}, {1036, "45,000"}},
     {},
     {},
     {"계산된 공격력(마력) : 2072"},
     {"5,000,000", "45,000", "100", "0", "0", "0"}},
    {"StatPercentAtStart", 2, {}, {}, {}, {"계산된 스탯퍼 수치 : 200%"}, kStatPercentStart},
    // 450 / 160 * 100 - 100 = 181.25, rounded up.
    {"StatPercentWithSixteen", 2, {}, {{res::IDC_SKILL, "16"}}, {}, {"계산된 스탯퍼 수치 : 182%"}, kStatPercentStart},
    {"StatPercentWithNoRise", 2, {{1037, "10000"}}, {}, {}, {"계산된 스탯퍼 수치 : -100%"}, {"1000", "10000", "10000"}},
    // 33 / 30 * 100 - 100 is a little above 10.
    {"StatPercentRoundedUpFromJustAboveTen",
     2,
     {{1035, "200"}, {1037, "10033"}},
     {},
     {},
     {"계산된 스탯퍼 수치 : 11%"},
     {"200", "10000", "10033"}},
    {"StatPercentWithTheLowestFigures",
     2,
     {{1035, "5"}, {1036, "5"}, {1037, "6"}},
     {{res::IDC_SKILL, "16"}},
     {},
     {"계산된 스탯퍼 수치 : 25%"},
     {"5", "5", "6"}},
    // 450 / (20 * 15 / 100) * 100 - 100, and the box keeps what was typed.
    {"StatPercentFromALeadingNumber",
     2,
     {{1035, "20abc"}},
     {},
     {},
     {"계산된 스탯퍼 수치 : 14900%"},
     {"20abc", "10000", "10450"}},
};

class Calculate : public PageTest, public ::testing::WithParamInterface<CalculateCase> {};

TEST_P(Calculate, ShowsTheResult)
{
    const CalculateCase& test = GetParam();
    ui::Dialog& page = Page(test.tab);
    if (test.tab != 0)
        ChooseTab(test.tab);
    for (const auto& [id, text] : test.typed)
        User().Type(page, id, text);
    for (const auto& [id, item] : test.picked)
        User().Pick(page, id, item);
    for (int box : test.clicked)
        User().Click(page, box);
    User().Click(page, kPages[test.tab].calculate);

    EXPECT_EQ(TextsOf(page, kPages[test.tab].results), test.results);
    EXPECT_EQ(TextsOf(page, kPages[test.tab].edits), test.edits);
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Pages, Calculate, ::testing::ValuesIn(kCases), ::testing::PrintToStringParamName());

// A weapon's factor, and the job factor that goes with it, count from the
// next Calculate on.
struct WeaponCase {
    const char* name;
    std::string job;
    std::string before; // the result with the job's first weapon
    std::string weapon;
    std::string after;
};

void PrintTo(const WeaponCase& test, std::ostream* out)
{
    *out << test.name;
}

class AnotherWeapon : public PageTest, public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(AnotherWeapon, CountsFromTheNextCalculate)
{
    const WeaponCase& test = GetParam();
    ChooseTab(1);
    User().Pick(Attack(), res::IDC_JOB, test.job);
    User().Click(Attack(), res::IDC_ATK_CALCULATE);
    ASSERT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), test.before);
    User().Pick(Attack(), res::IDC_WEAPON, test.weapon);
    EXPECT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), test.before);

    User().Click(Attack(), res::IDC_ATK_CALCULATE);
    EXPECT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), test.after);
    EXPECT_TRUE(Messages().empty());
}

// 5000 / 4100 * 100 through the weapon's and the job's factors, rounded up:
// 1.34 then 1.49 for the zero; for the hero 1.34 with 1.0746, then 1.2 with
// 1.0833.
INSTANTIATE_TEST_SUITE_P(
    AttackPage, AnotherWeapon,
    ::testing::Values(WeaponCase{"ZeroTakesTheGreatSword", "제로", "계산된 공격력(마력) : 92", "대검",
                                 "계산된 공격력(마력) : 82"},
                      WeaponCase{"HeroTakesTheOneHandedAxe", "히어로", "계산된 공격력(마력) : 85", "한손도끼",
                                 "계산된 공격력(마력) : 94"}),
    ::testing::PrintToStringParamName());

// The skill's percent is taken at once, but worked with from the next
// Calculate on.
using CalculateOnce = PageTest;

TEST_F(CalculateOnce, AnotherSkillPercentCountsFromTheNextCalculate)
{
    ChooseTab(2);
    User().Click(StatPercent(), res::IDC_STAT_CALCULATE);
    User().Pick(StatPercent(), res::IDC_SKILL, "16");
    EXPECT_EQ(StatPercent().m_skillPercent, 16);
    EXPECT_EQ(StatPercent().GetItemText(res::IDC_STAT_RESULT), "계산된 스탯퍼 수치 : 200%");
    User().Click(StatPercent(), res::IDC_STAT_CALCULATE);
    EXPECT_EQ(StatPercent().GetItemText(res::IDC_STAT_RESULT), "계산된 스탯퍼 수치 : 182%");
}

} // namespace
} // namespace pagetest
