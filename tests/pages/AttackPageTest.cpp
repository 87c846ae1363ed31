// The attack-power page's lists: a job change refills the weapons.
#include "PageTest.h"

#include "res/ResourceIds.h"

namespace pagetest {
namespace {

struct JobCase {
    const char* name;
    std::string job;
    Texts weapons;
};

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
    // Nothing is worked out until the next Calculate.
    EXPECT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), "계산된 공격력(마력) : 92");
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(AttackPage, JobChange,
                         ::testing::Values(JobCase{"Hero", "히어로", {"두손검", "두손도끼", "한손검", "한손도끼"}},
                                           JobCase{"Kinesis", "키네시스", {"ESP 리미터"}},
                                           JobCase{"BackToZero", "제로", {"태도", "대검"}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pagetest
