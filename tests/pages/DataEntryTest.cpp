// Bad entries: the message, its icon and caption, where the focus goes, and
// what the page goes on to do with what it could read.
#include "PageTest.h"

#include "res/ResourceIds.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace pagetest {
namespace {

enum class Action { Calculate, PickJob, PickJobByKeyboard, PickSkill, PickSkillByKeyboard };

struct PickAction {
    Action action;
    int comboId;
    const char* item;
    PickWith how;
};

// A pick reads the boxes too. With the keyboard the list passes other items
// on its way to the one picked, and the report must not stop it there.
constexpr PickAction kPicks[] = {
    {Action::PickJob, res::IDC_JOB, "히어로", PickWith::Mouse},
    {Action::PickJobByKeyboard, res::IDC_JOB, "히어로", PickWith::Keyboard},
    {Action::PickSkill, res::IDC_SKILL, "16", PickWith::Mouse},
    {Action::PickSkillByKeyboard, res::IDC_SKILL, "16", PickWith::Keyboard},
};

const PickAction* PickOf(Action action)
{
    for (const PickAction& pick : kPicks) {
        if (pick.action == action)
            return &pick;
    }
    return nullptr;
}

struct BadEntryCase {
    const char* name;
    int tab;
    std::vector<Entry> typed; // after a Calculate on the start figures
    Action action;
    std::string message;
    int focusedEdit;
    // Whether the box still holds the text that was reported, selected as a
    // whole; a Calculate on the first page rewrites a box that held no number.
    bool wholeTextSelected;
    Texts editsAfter;
    Texts resultsAfter;
};

// A failing case is named in the test's output instead of shown as bytes.
void PrintTo(const BadEntryCase& test, std::ostream* out)
{
    *out << test.name;
}

// A figure of the attack page that the calculator refuses: it gives no
// result, and the box keeps what was typed.
BadEntryCase RefusedAttackFigure(const char* name, int edit, const char* text, const char* message)
{
    Texts edits = kAttackStart;
    edits[static_cast<std::size_t>(edit - res::IDC_ATK_STAT_ATTACK)] = text;
    return {name, 1, {{edit, text}}, Action::Calculate, message, edit, true, edits, {"계산된 공격력(마력) : 0"}};
}

const BadEntryCase kCases[] = {
    // Critical damage keeps its value, and the boxes after it are not read:
    // the results are those of the start figures.
    {"NoNumber",
     0,
     {{1036, "abc"}, {1043, "50"}},
     Action::Calculate,
     kNotANumber,
     1036,
     false,
     kEfficiencyStart,
     kEfficiencyStartResults},
    {"EmptyBox", 0, {{1040, ""}}, Action::Calculate, kNotANumber, 1040, false, kEfficiencyStart, kEfficiencyStartResults},
    // A number out of range stays in its field and fails the calculator's
    // check.
    {"AboveTheRange",
     0,
     {{1035, "101"}},
     Action::Calculate,
     "0에서 100 사이의 숫자를 입력하십시오.",
     1035,
     true,
     {"101", "0", "0", "1000", "0", "100", "100", "0", "0", "300", "80"},
     kEfficiencyNoResults},
    {"LaterBoxesLoseWhatWasTyped",
     0,
     {{1036, "300"}, {1043, "50"}},
     Action::Calculate,
     "0에서 200 사이의 숫자를 입력하십시오.",
     1036,
     true,
     {"100", "300", "0", "1000", "0", "100", "100", "0", "0", "300", "80"},
     kEfficiencyNoResults},
    {"MainStatPercentAboveTheRange",
     0,
     {{1037, "1001"}, {1042, "20"}},
     Action::Calculate,
     "0에서 1000 사이의 숫자를 입력하십시오.",
     1037,
     true,
     {"100", "0", "1001", "1000", "0", "100", "100", "0", "0", "300", "80"},
     kEfficiencyNoResults},
    // The calculator takes a total attack of 0, which the box refuses: every
    // gain but one is 0 / 0.
    {"NoTotalAttack",
     0,
     {{1041, "0"}, {1043, "50"}},
     Action::Calculate,
     "1에서 10000 사이의 숫자를 입력하십시오.",
     1041,
     true,
     {"100", "0", "0", "1000", "0", "100", "0", "0", "0", "300", "80"},
     {"주스탯 +inf", "주스탯 +-nan(ind)", "주스탯 +-nan(ind)%", "공(마력) +0.00000", "주스탯 +-nan(ind)%",
      "보공 +-nan(ind)%", "방무 +-nan(ind)%", "공(마력) +0.00000"}},
    // The calculator takes a main stat of 0 too: 5000 / 100 / 1.34 * 100,
    // rounded up.
    {"NoMainStatForTheAttack",
     1,
     {{1036, "0"}},
     Action::Calculate,
     "1에서 150000 사이의 숫자를 입력하십시오.",
     1036,
     true,
     {"5000", "0", "100", "0", "0", "0"},
     {"계산된 공격력(마력) : 3732"}},
    // The attack calculator refuses figures beyond what its boxes take.
    RefusedAttackFigure("NoStatAttack", 1035, "0", "1에서 99999999 사이의 숫자를 입력하십시오."),
    RefusedAttackFigure("StatAttackAboveTheRange", 1035, "100000000", "1에서 99999999 사이의 숫자를 입력하십시오."),
    RefusedAttackFigure("AttackMainStatAboveTheRange", 1036, "150001", "1에서 150000 사이의 숫자를 입력하십시오."),
    RefusedAttackFigure("SubStatAboveTheRange", 1037, "20001", "1에서 20000 사이의 숫자를 입력하십시오."),
    RefusedAttackFigure("DamagePercentAboveTheRange", 1038, "600", "0에서 500 사이의 숫자를 입력하십시오."),
    RefusedAttackFigure("FinalDamagePercentBelowTheRange", 1039, "-1", "0에서 500 사이의 숫자를 입력하십시오."),
    RefusedAttackFigure("AttackPercentJustAboveTheRange", 1040, "500.5", "0에서 500 사이의 숫자를 입력하십시오."),
    // A pick works nothing out: the result stays.
    {"JobChangeWithNoMainStat",
     1,
     {{1036, "0"}},
     Action::PickJob,
     "1에서 150000 사이의 숫자를 입력하십시오.",
     1036,
     true,
     {"5000", "0", "100", "0", "0", "0"},
     {"계산된 공격력(마력) : 92"}},
    {"JobChangeByKeyboardWithNoMainStat",
     1,
     {{1036, "0"}},
     Action::PickJobByKeyboard,
     "1에서 150000 사이의 숫자를 입력하십시오.",
     1036,
     true,
     {"5000", "0", "100", "0", "0", "0"},
     {"계산된 공격력(마력) : 92"}},
    {"SkillChangeBelowTheApRange",
     2,
     {{1035, "4"}},
     Action::PickSkill,
     "5에서 2000 사이의 숫자를 입력하십시오.",
     1035,
     true,
     {"4", "10000", "10450"},
     {"계산된 스탯퍼 수치 : 200%"}},
    {"SkillChangeByKeyboardBelowTheApRange",
     2,
     {{1035, "4"}},
     Action::PickSkillByKeyboard,
     "5에서 2000 사이의 숫자를 입력하십시오.",
     1035,
     true,
     {"4", "10000", "10450"},
     {"계산된 스탯퍼 수치 : 200%"}},
    {"ApStatAboveTheRange",
     2,
     {{1035, "2001"}},
     Action::Calculate,
     "5에서 2000 사이의 숫자를 입력하십시오.",
     1035,
     true,
     {"2001", "10000", "10450"},
     {"계산된 스탯퍼 수치 : 0%"}},
    {"StatBeforeBelowTheApStat",
     2,
     {{1036, "500"}},
     Action::Calculate,
     "1000에서 150000 사이의 숫자를 입력하십시오.",
     1036,
     true,
     {"1000", "500", "10450"},
     {"계산된 스탯퍼 수치 : 0%"}},
    // The stat before keeps its value, so the figures are still valid.
    {"StatBeforeIsNoNumber",
     2,
     {{1036, "x"}},
     Action::Calculate,
     kNotANumber,
     1036,
     true,
     {"1000", "x", "10450"},
     {"계산된 스탯퍼 수치 : 200%"}},
};

class BadEntry : public PageTest, public ::testing::WithParamInterface<BadEntryCase> {
protected:
    void Do(ui::Dialog& page, Action action)
    {
        if (const PickAction* pick = PickOf(action)) {
            User().Pick(page, pick->comboId, pick->item, pick->how);
            return;
        }
        User().Click(page, kPages[GetParam().tab].calculate);
    }
};

TEST_P(BadEntry, IsReportedAndGetsTheFocus)
{
    const BadEntryCase& test = GetParam();
    ui::Dialog& page = Page(test.tab);
    if (test.tab != 0)
        ChooseTab(test.tab);
    User().Click(page, kPages[test.tab].calculate);
    ASSERT_TRUE(Messages().empty());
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
    EXPECT_EQ(TextsOf(page, kPages[test.tab].edits), test.editsAfter);
    EXPECT_EQ(TextsOf(page, kPages[test.tab].results), test.resultsAfter);
    // The box took the keys from the list, which closed on the item picked.
    if (const PickAction* pick = PickOf(test.action)) {
        EXPECT_FALSE(User().IsListOpen(page, pick->comboId));
        EXPECT_EQ(SelectedItem(page, pick->comboId), pick->item);
        EXPECT_TRUE(User().OtherWindowsShown(Main()).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, BadEntry, ::testing::ValuesIn(kCases), ::testing::PrintToStringParamName());

// How a box's text is read into its field when Calculate takes the figures
// in: the leading number, the range checks with their messages, NaN and
// infinities, bounds formed from the box read just before, and the stop at
// the first bad entry.
struct ReadingCase {
    const char* name;
    std::vector<Entry> typed;
    Texts messages;
    double CQuorinDlg::*field;
    double expected; // NaN: the field must hold NaN
};

void PrintTo(const ReadingCase& test, std::ostream* out)
{
    *out << test.name;
}

const ReadingCase kReadingCases[] = {
    {"TrailingTextIgnored", {{res::IDC_CRIT_RATE, "12abc"}}, {}, &CQuorinDlg::m_critRate, 12},
    {"Exponent", {{res::IDC_MAIN_STAT, "1e3"}}, {}, &CQuorinDlg::m_mainStat, 1000},
    {"LeadingBlanksAndPlus", {{res::IDC_BOSS_DAMAGE, "  +7.5"}}, {}, &CQuorinDlg::m_bossDamage, 7.5},
    {"EmptyIsNoNumber", {{res::IDC_CRIT_DAMAGE, ""}}, {kNotANumber}, &CQuorinDlg::m_critDamage, 0},
    {"TextIsNoNumber", {{res::IDC_CRIT_DAMAGE, "abc"}}, {kNotANumber}, &CQuorinDlg::m_critDamage, 0},
    {"CommaIsNoDecimalPoint", {{res::IDC_BOSS_DAMAGE, "1,5"}}, {}, &CQuorinDlg::m_bossDamage, 1},
    {"ThousandsSeparators", {{res::IDC_MAIN_STAT, "45,000"}}, {}, &CQuorinDlg::m_mainStat, 45000},
    {"UpperBoundPasses", {{res::IDC_MAIN_STAT_PERCENT, "1000"}}, {}, &CQuorinDlg::m_mainStatPercent, 1000},
    {"AboveRangeKeepsTheValue",
     {{res::IDC_MAIN_STAT_PERCENT, "1001"}},
     {"0에서 1000 사이의 숫자를 입력하십시오."},
     &CQuorinDlg::m_mainStatPercent,
     1001},
    {"BelowRange", {{res::IDC_MAIN_STAT, "0"}}, {"1에서 150000 사이의 숫자를 입력하십시오."}, &CQuorinDlg::m_mainStat, 0},
    {"NanPassesTheRange", {{res::IDC_CRIT_RATE, "nan"}}, {}, &CQuorinDlg::m_critRate, std::nan("")},
    {"InfinityIsOutOfRange",
     {{res::IDC_CRIT_DAMAGE, "inf"}},
     {"0에서 200 사이의 숫자를 입력하십시오."},
     &CQuorinDlg::m_critDamage,
     std::numeric_limits<double>::infinity()},
    // The flat main stat may not exceed the main stat read just before it.
    {"FlatAboveMainStat",
     {{res::IDC_MAIN_STAT, "500"}, {res::IDC_FLAT_MAIN_STAT, "600"}},
     {"0에서 500 사이의 숫자를 입력하십시오."},
     &CQuorinDlg::m_flatMainStat,
     600},
    // The ignore-defence floor follows the monster defence read just before.
    {"IgnoreDefenseBelowFloor",
     {{res::IDC_IGNORE_DEFENSE, "66.66"}},
     {"66.6666666666667에서 100 사이의 숫자를 입력하십시오."},
     &CQuorinDlg::m_ignoreDefense,
     66.66},
    {"IgnoreDefenseAtFloor",
     {{res::IDC_IGNORE_DEFENSE, "66.66666666666667"}},
     {},
     &CQuorinDlg::m_ignoreDefense,
     66.66666666666667},
    {"FloorOfAHigherDefense",
     {{res::IDC_MONSTER_DEFENSE, "500"}, {res::IDC_IGNORE_DEFENSE, "79"}},
     {"80에서 100 사이의 숫자를 입력하십시오."},
     &CQuorinDlg::m_ignoreDefense,
     79},
    // The reading stops at the first bad entry: the sub stat after it is not read.
    {"StopsAtTheFirstBadEntry",
     {{res::IDC_CRIT_DAMAGE, "abc"}, {res::IDC_SUB_STAT, "5"}},
     {kNotANumber},
     &CQuorinDlg::m_subStat,
     100},
};

class ReadingABox : public PageTest, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(ReadingABox, FollowsTheNumberRules)
{
    const ReadingCase& test = GetParam();
    for (const auto& [id, text] : test.typed)
        User().Type(Efficiency(), id, text);
    User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    EXPECT_EQ(Messages(), test.messages);
    const double value = Efficiency().*test.field;
    if (std::isnan(test.expected)) {
        EXPECT_TRUE(std::isnan(value)) << value;
    } else {
        EXPECT_EQ(value, test.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(DataEntry, ReadingABox, ::testing::ValuesIn(kReadingCases),
                         ::testing::PrintToStringParamName());

using DataEntry = PageTest;

// Fields are written in the general form with 15 digits, and non-finite
// values as the program writes them everywhere.
TEST_F(DataEntry, WritesFieldsWithFifteenDigits)
{
    Efficiency().m_ignoreDefense = 66.66666666666667;
    Efficiency().m_monsterDefense = 1e20;
    Efficiency().m_critDamage = 0.10000000000000009;
    Efficiency().m_bossDamage = -std::numeric_limits<double>::infinity();
    volatile double zero = 0;
    Efficiency().m_mainStatPercent = zero / zero;
    Efficiency().UpdateData(false);
    EXPECT_EQ(TextsOf(Efficiency(), {res::IDC_IGNORE_DEFENSE, res::IDC_MONSTER_DEFENSE, res::IDC_CRIT_DAMAGE,
                                     res::IDC_BOSS_DAMAGE, res::IDC_MAIN_STAT_PERCENT}),
              Texts({"66.6666666666667", "1e+20", "0.1", "-inf", "-nan(ind)"}));
}

TEST_F(DataEntry, JobChangeRefillsTheWeaponsAfterAReport)
{
    ChooseTab(1);
    User().Type(Attack(), 1036, "0");
    User().Pick(Attack(), res::IDC_JOB, "히어로");
    EXPECT_EQ(Messages(), Texts({"1에서 150000 사이의 숫자를 입력하십시오."}));
    EXPECT_EQ(ComboItems(Attack(), res::IDC_WEAPON), Texts({"두손검", "두손도끼", "한손검", "한손도끼"}));

    // The out-of-range main stat stays in its field and is worked with:
    // 5000 / 100 / 1.34 / 1.0746 * 100, rounded up (the hero's factor with a
    // two-handed sword).
    User().Click(Attack(), res::IDC_ATK_CALCULATE);
    EXPECT_EQ(Messages(), Texts({"1에서 150000 사이의 숫자를 입력하십시오."}));
    EXPECT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), "계산된 공격력(마력) : 3473");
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

// A figure mended after a report gives the result again.
TEST_F(DataEntry, MendedFigureBringsTheResultBack)
{
    ChooseTab(1);
    User().Type(Attack(), res::IDC_ATK_DAMAGE_PERCENT, "600");
    User().Click(Attack(), res::IDC_ATK_CALCULATE);
    ASSERT_EQ(Messages(), Texts({"0에서 500 사이의 숫자를 입력하십시오."}));
    ASSERT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), "계산된 공격력(마력) : 0");
    User().Type(Attack(), res::IDC_ATK_DAMAGE_PERCENT, "0");
    User().Click(Attack(), res::IDC_ATK_CALCULATE);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), "계산된 공격력(마력) : 92");
}

// The note reads nothing and writes nothing: a figure typed but not
// calculated stays in its box, and out of its field.
TEST_F(DataEntry, HelpButtonExplainsInputFive)
{
    User().Type(Efficiency(), res::IDC_MAIN_STAT, "4321");
    User().Click(Efficiency(), res::IDC_EFF_HELP);
    const std::vector<ShownWindow> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, ShownWindow::Kind::MessageBox);
    EXPECT_EQ(shown[0].caption, "모아셈");
    EXPECT_EQ(shown[0].text, "스탯퍼 미적용 주스탯 종류\n1. 아케인심볼\n2. 하이퍼스탯\n3. 유니온 대원 효과\n4. 어빌리티");
    EXPECT_EQ(shown[0].icon, ui::MessageIcon::Information);
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyEdits),
              Texts({"100", "0", "0", "4321", "0", "100", "100", "0", "0", "300", "80"}));
    EXPECT_EQ(Efficiency().m_mainStat, 1000);
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyResults), kEfficiencyNoResults);
    for (int box = 1000; box <= 1007; ++box)
        EXPECT_TRUE(Efficiency().IsChecked(box)) << "box " << box;
}

} // namespace
} // namespace pagetest
