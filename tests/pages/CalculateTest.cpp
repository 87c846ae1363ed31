// A Calculate on each page, from what the user typed or picked to the result
// labels, with the worked examples of each calculator.
#include "PageTest.h"

#include "res/ResourceIds.h"

#include <utility>

namespace pagetest {
namespace {

using Entry = std::pair<int, std::string>; // a control and what the user puts in it

struct CalculateCase {
    const char* name;
    int tab;
    std::vector<Entry> typed;
    std::vector<Entry> picked;
    int calculateButton;
    std::vector<Entry> labels; // what the result labels then read
};

const CalculateCase kCases[] = {
    {"EfficiencyAtStart",
     0,
     {},
     {},
     res::IDC_EFF_CALCULATE,
     {{1008, "주스탯 +10.25000"},
      {1009, "주스탯 +10.00000"},
      {1010, "주스탯 +0.75926%"},
      {1011, "공(마력) +0.97561"},
      {1012, "주스탯 +1.02500%"},
      {1013, "보공 +1.00000%"},
      {1014, "방무 +0.66667%"},
      {1015, "공(마력) +1.00000"}}},
    {"EfficiencyWithFullIgnoreDefence", 0, {{1045, "100"}}, {}, res::IDC_EFF_CALCULATE, {{1014, "방무 +inf%"}}},
    {"EfficiencyWhereEveryTrialIsZeroOverZero",
     0,
     {{1044, "100"}, {1045, "0"}},
     {},
     res::IDC_EFF_CALCULATE,
     {{1008, "주스탯 +-nan(ind)"},
      {1009, "주스탯 +-nan(ind)"},
      {1010, "주스탯 +-nan(ind)%"},
      {1011, "공(마력) +-nan(ind)"},
      {1012, "주스탯 +-nan(ind)%"},
      {1013, "보공 +-nan(ind)%"},
      {1014, "방무 +0.00000%"},
      {1015, "공(마력) +-nan(ind)"}}},
    {"AttackAtStart", 1, {}, {}, res::IDC_ATK_CALCULATE, {{res::IDC_ATK_RESULT, "계산된 공격력(마력) : 92"}}},
    {"StatPercentAtStart", 2, {}, {}, res::IDC_STAT_CALCULATE, {{res::IDC_STAT_RESULT, "계산된 스탯퍼 수치 : 200%"}}},
    {"StatPercentWithSixteen",
     2,
     {},
     {{res::IDC_SKILL, "16"}},
     res::IDC_STAT_CALCULATE,
     {{res::IDC_STAT_RESULT, "계산된 스탯퍼 수치 : 182%"}}},
    {"StatPercentWithNoRise",
     2,
     {{1037, "10000"}},
     {},
     res::IDC_STAT_CALCULATE,
     {{res::IDC_STAT_RESULT, "계산된 스탯퍼 수치 : -100%"}}},
};

class Calculate : public PageTest, public ::testing::WithParamInterface<CalculateCase> {
protected:
    ui::Dialog& PageOf(int tab)
    {
        ui::Dialog* pages[] = {&Efficiency(), &Attack(), &StatPercent()};
        return *pages[tab];
    }
};

TEST_P(Calculate, ShowsTheResult)
{
    const CalculateCase& test = GetParam();
    ui::Dialog& page = PageOf(test.tab);
    if (test.tab != 0)
        ChooseTab(test.tab);
    for (const auto& [id, text] : test.typed)
        User().Type(page, id, text);
    for (const auto& [id, item] : test.picked)
        User().Pick(page, id, item);
    User().Click(page, test.calculateButton);

    for (const auto& [id, text] : test.labels)
        EXPECT_EQ(page.GetItemText(id), text) << "label " << id;
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Pages, Calculate, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using CalculateOnce = PageTest;

TEST_F(CalculateOnce, LeavesTheEfficiencyInputsAsTheyWere)
{
    User().Type(Efficiency(), 1038, "1e3");
    User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    Texts expected = kEfficiencyStart;
    expected[3] = "1000"; // read as a number and written back as one
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyEdits), expected);
}

TEST_F(CalculateOnce, WithEveryOptionUncheckedGivesZeros)
{
    for (int box = 1000; box <= 1007; ++box)
        User().Click(Efficiency(), box);
    User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    EXPECT_EQ(TextsOf(Efficiency(), {1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015}),
              Texts({"주스탯 +0.00000", "주스탯 +0.00000", "주스탯 +0.00000%", "공(마력) +0.00000", "주스탯 +0.00000%",
                     "보공 +0.00000%", "방무 +0.00000%", "공(마력) +0.00000"}));
}

// A weapon's factor, and the job factor that goes with it, count from the
// next Calculate on.
struct WeaponCase {
    const char* name;
    std::string job;
    std::string before; // the result with the job's first weapon
    std::string weapon;
    std::string after;
};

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
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculateOnce, AnotherSkillPercentCountsFromTheNextCalculate)
{
    ChooseTab(2);
    User().Click(StatPercent(), res::IDC_STAT_CALCULATE);
    User().Pick(StatPercent(), res::IDC_SKILL, "16");
    EXPECT_EQ(StatPercent().GetItemText(res::IDC_STAT_RESULT), "계산된 스탯퍼 수치 : 200%");
    User().Click(StatPercent(), res::IDC_STAT_CALCULATE);
    EXPECT_EQ(StatPercent().GetItemText(res::IDC_STAT_RESULT), "계산된 스탯퍼 수치 : 182%");
}

} // namespace
} // namespace pagetest
