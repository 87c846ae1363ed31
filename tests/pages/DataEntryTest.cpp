// Bad entries: the message, its icon and caption, where the focus goes, and
// what the page goes on to do with what it could read.
#include "PageTest.h"

#include "calc/AttackPowerModel.h"
#include "res/ResourceIds.h"

#include <utility>

namespace pagetest {
namespace {

using Entry = std::pair<int, std::string>;

enum class Action { Calculate, PickJob, PickSkill };

struct BadEntryCase {
    const char* name;
    int tab;
    std::vector<Entry> typed;
    Action action;
    std::string message;
    int focusedEdit;
    // Whether the box still holds the text that was reported, selected as a
    // whole; a Calculate on the first page rewrites a box that held no number.
    bool wholeTextSelected;
    Texts editsAfter;
};

const BadEntryCase kCases[] = {
    {"NoNumber",
     0,
     {{1036, "abc"}},
     Action::Calculate,
     kNotANumber,
     1036,
     false,
     kEfficiencyStart},
    {"EmptyBox", 0, {{1040, ""}}, Action::Calculate, kNotANumber, 1040, false, kEfficiencyStart},
    {"AboveTheRange",
     0,
     {{1035, "101"}},
     Action::Calculate,
     "0에서 100 사이의 숫자를 입력하십시오.",
     1035,
     true,
     {"101", "0", "0", "1000", "0", "100", "100", "0", "0", "300", "80"}},
    {"LaterBoxesLoseWhatWasTyped",
     0,
     {{1036, "300"}, {1043, "50"}},
     Action::Calculate,
     "0에서 200 사이의 숫자를 입력하십시오.",
     1036,
     true,
     {"100", "300", "0", "1000", "0", "100", "100", "0", "0", "300", "80"}},
    {"JobChangeWithNoMainStat",
     1,
     {{1036, "0"}},
     Action::PickJob,
     "1에서 150000 사이의 숫자를 입력하십시오.",
     1036,
     true,
     {"5000", "0", "100", "0", "0", "0"}},
    {"SkillChangeBelowTheApRange",
     2,
     {{1035, "4"}},
     Action::PickSkill,
     "5에서 2000 사이의 숫자를 입력하십시오.",
     1035,
     true,
     {"4", "10000", "10450"}},
    {"StatBeforeBelowTheApStat",
     2,
     {{1036, "500"}},
     Action::Calculate,
     "1000에서 150000 사이의 숫자를 입력하십시오.",
     1036,
     true,
     {"1000", "500", "10450"}},
};

class BadEntry : public PageTest, public ::testing::WithParamInterface<BadEntryCase> {
protected:
    ui::Dialog& PageOf(int tab)
    {
        ui::Dialog* pages[] = {&Efficiency(), &Attack(), &StatPercent()};
        return *pages[tab];
    }

    void Do(ui::Dialog& page, Action action)
    {
        switch (action) {
        case Action::Calculate: {
            const int buttons[] = {res::IDC_EFF_CALCULATE, res::IDC_ATK_CALCULATE, res::IDC_STAT_CALCULATE};
            User().Click(page, buttons[GetParam().tab]);
            return;
        }
        case Action::PickJob:
            User().Pick(page, res::IDC_JOB, "히어로");
            return;
        case Action::PickSkill:
            User().Pick(page, res::IDC_SKILL, "16");
            return;
        }
    }
};

TEST_P(BadEntry, IsReportedAndGetsTheFocus)
{
    const BadEntryCase& test = GetParam();
    ui::Dialog& page = PageOf(test.tab);
    if (test.tab != 0)
        ChooseTab(test.tab);
    for (const auto& [id, text] : test.typed)
        User().Type(page, id, text);
    Do(page, test.action);

    const std::vector<ShownWindow> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, ShownWindow::Kind::MessageBox);
    EXPECT_EQ(shown[0].caption, "모아셈");
    EXPECT_EQ(shown[0].text, test.message);
    EXPECT_EQ(shown[0].icon, ui::MessageIcon::Exclamation);

    const FocusedControl focus = User().Focus();
    EXPECT_EQ(focus.window, &page.Window());
    EXPECT_EQ(focus.controlId, test.focusedEdit);
    if (test.wholeTextSelected) {
        EXPECT_EQ(focus.selectionStart, 0);
        EXPECT_EQ(focus.selectionEnd, static_cast<int>(page.GetItemText(test.focusedEdit).size()));
    }
    const std::initializer_list<int> edits[] = {kEfficiencyEdits, kAttackEdits, kStatPercentEdits};
    EXPECT_EQ(TextsOf(page, edits[test.tab]), test.editsAfter);
}

INSTANTIATE_TEST_SUITE_P(Pages, BadEntry, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using DataEntry = PageTest;

TEST_F(DataEntry, LeadingNumberIsReadWithoutComplaint)
{
    User().Type(Efficiency(), 1041, "12abc");
    User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Efficiency().GetItemText(1041), "12");
}

TEST_F(DataEntry, CalculateGoesOnWithWhatItCouldRead)
{
    // Critical damage keeps its previous value, so the results are those of
    // the start values.
    User().Type(Efficiency(), 1036, "abc");
    User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    EXPECT_EQ(Messages(), Texts({kNotANumber}));
    EXPECT_EQ(Efficiency().GetItemText(1008), "주스탯 +10.25000");

    // A number out of range stays in its field and fails the validity check.
    User().Type(Efficiency(), 1035, "101");
    User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    EXPECT_EQ(Messages(), Texts({"0에서 100 사이의 숫자를 입력하십시오."}));
    EXPECT_EQ(Efficiency().GetItemText(1008), "주스탯 +0.00000");
}

TEST_F(DataEntry, JobChangeRefillsTheWeaponsAfterAReport)
{
    ChooseTab(1);
    User().Type(Attack(), 1036, "0");
    User().Pick(Attack(), res::IDC_JOB, "히어로");
    EXPECT_EQ(Messages(), Texts({"1에서 150000 사이의 숫자를 입력하십시오."}));
    EXPECT_EQ(ComboItems(Attack(), res::IDC_WEAPON), Texts({"두손검", "두손도끼", "한손검", "한손도끼"}));

    // The out-of-range main stat stays in its field and is worked with.
    User().Click(Attack(), res::IDC_ATK_CALCULATE);
    EXPECT_EQ(Messages(), Texts({"1에서 150000 사이의 숫자를 입력하십시오."}));
    calc::AttackPowerModel withNoMainStat;
    withNoMainStat.m_mainStat = 0;
    withNoMainStat.RefreshFactors("히어로", "두손검");
    withNoMainStat.ComputeAttackPower();
    EXPECT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), withNoMainStat.AttackResultText());
}

TEST_F(DataEntry, SkillChangeIsTakenAfterAReport)
{
    ChooseTab(2);
    User().Type(StatPercent(), 1035, "4");
    User().Pick(StatPercent(), res::IDC_SKILL, "16");
    EXPECT_EQ(Messages(), Texts({"5에서 2000 사이의 숫자를 입력하십시오."}));
    EXPECT_EQ(StatPercent().m_skillPercent, 16);

    User().Click(StatPercent(), res::IDC_STAT_CALCULATE);
    EXPECT_EQ(Messages(), Texts({"5에서 2000 사이의 숫자를 입력하십시오."}));
    EXPECT_EQ(StatPercent().GetItemText(res::IDC_STAT_RESULT), "계산된 스탯퍼 수치 : 0%");
}

TEST_F(DataEntry, HelpButtonExplainsInputFive)
{
    User().Click(Efficiency(), res::IDC_EFF_HELP);
    const std::vector<ShownWindow> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, ShownWindow::Kind::MessageBox);
    EXPECT_EQ(shown[0].caption, "모아셈");
    EXPECT_EQ(shown[0].text, "스탯퍼 미적용 주스탯 종류\n1. 아케인심볼\n2. 하이퍼스탯\n3. 유니온 대원 효과\n4. 어빌리티");
    EXPECT_EQ(shown[0].icon, ui::MessageIcon::Information);
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyEdits), kEfficiencyStart);
}

} // namespace
} // namespace pagetest
