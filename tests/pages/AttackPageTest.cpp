// The attack-power page's lists: a job change refills the weapons and takes
// the job's factor, and reads the boxes.
#include "PageTest.h"

#include "res/ResourceIds.h"

#include <ostream>

namespace pagetest {
namespace {

struct JobCase {
    const char* name;
    std::string job;
    Texts weapons;
    double jobFactor;
};

// A failing case is named in the test's output instead of shown as bytes.
void PrintTo(const JobCase& test, std::ostream* out)
{
    *out << test.name;
}

class JobChange : public PageTest, public ::testing::WithParamInterface<JobCase> {};

TEST_P(JobChange, RefillsTheWeaponsAndSelectsTheFirst)
{
    const JobCase& test = GetParam();
    ChooseTab(1);
    User().Click(Attack(), res::IDC_ATK_CALCULATE);
    User().Pick(Attack(), res::IDC_JOB, test.job);

    EXPECT_EQ(SelectedItem(Attack(), res::IDC_JOB), test.job);
    EXPECT_EQ(ComboItems(Attack(), res::IDC_WEAPON), test.weapons);
    EXPECT_EQ(SelectedItem(Attack(), res::IDC_WEAPON), test.weapons.front());
    EXPECT_EQ(Attack().m_jobFactor, test.jobFactor);
    // The weapon's factor, and with it the result, wait for the next
    // Calculate.
    EXPECT_EQ(Attack().m_weaponFactor, 1.34);
    EXPECT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), "계산된 공격력(마력) : 92");
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(AttackPage, JobChange,
                         ::testing::Values(JobCase{"Hero", "히어로", {"두손검", "두손도끼", "한손검", "한손도끼"}, 1.0},
                                           JobCase{"Kinesis", "키네시스", {"ESP 리미터"}, 1.0},
                                           JobCase{"SunCall", "썬,콜", {"스태프", "완드"}, 1.2},
                                           JobCase{"FirePoison", "불,독", {"스태프", "완드"}, 1.2},
                                           JobCase{"Bishop", "비숍", {"스태프", "완드"}, 1.2},
                                           JobCase{"FlameWizard", "플레임위자드", {"스태프", "완드"}, 1.2},
                                           JobCase{"BattleMage", "배틀메이지", {"스태프"}, 1.0},
                                           JobCase{"BackToZero", "제로", {"태도", "대검"}, 1.0}),
                         ::testing::PrintToStringParamName());

using JobPick = PageTest;

TEST_F(JobPick, ReadsTheBoxes)
{
    ChooseTab(1);
    User().Type(Attack(), res::IDC_ATK_MAIN_STAT, "2000");
    User().Type(Attack(), res::IDC_ATK_ATTACK_PERCENT, "12.5");
    User().Pick(Attack(), res::IDC_JOB, "아란");
    EXPECT_EQ(Attack().m_mainStat, 2000);
    EXPECT_EQ(Attack().m_attackPercent, 12.5);
    EXPECT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), "계산된 공격력(마력) : 0");
    EXPECT_TRUE(Messages().empty());
}

} // namespace
} // namespace pagetest
