// The main window: turning tabs, the figures carried between pages when the
// tabs turn, the keys that must not close anything, and the About box.
#include "PageTest.h"

#include "res/ResourceIds.h"

#include <ostream>

namespace pagetest {
namespace {

using MainWindow = PageTest;

TEST_F(MainWindow, TurningTabsShowsOnePageAtATime)
{
    const ui::Dialog* pages[] = {&Efficiency(), &Attack(), &StatPercent()};
    for (int tab : {1, 2, 0, 2, 1}) {
        ChooseTab(tab);
        EXPECT_EQ(Main().ListSelection(res::IDC_TAB), tab);
        for (int page = 0; page < 3; ++page)
            EXPECT_EQ(pages[page]->IsWindowVisible(), page == tab) << "tab " << tab << ", page " << page;
    }
}

TEST_F(MainWindow, WithoutResultsTheFirstTabReceivesNothing)
{
    ChooseTab(1);
    User().Type(Attack(), 1036, "2222"); // typed, never taken in
    ChooseTab(2);
    ChooseTab(0);
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyEdits), kEfficiencyStart);
}

TEST_F(MainWindow, AttackResultAndItsStatsGoToTheFirstTab)
{
    ChooseTab(1);
    User().Type(Attack(), 1036, "2000");
    User().Type(Attack(), 1037, "200");
    User().Type(Attack(), 1040, "10");
    User().Click(Attack(), res::IDC_ATK_CALCULATE);
    // 5000 / 8200 / 1.1 / 1.34 * 100, rounded up.
    ASSERT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), "계산된 공격력(마력) : 42");

    ChooseTab(0);
    EXPECT_EQ(TextsOf(Efficiency(), {1038, 1040, 1041, 1042}), Texts({"2000", "200", "42", "10"}));

    // Every later showing copies them again, over whatever the page held.
    User().Type(Efficiency(), 1041, "777");
    User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    ChooseTab(2);
    ChooseTab(0);
    EXPECT_EQ(Efficiency().GetItemText(1041), "42");
}

// Figures worked out on the other two tabs are worked with on the first.
TEST_F(MainWindow, FiguresFromTheOtherTabsAreCalculatedOnTheFirst)
{
    ChooseTab(2);
    User().Type(StatPercent(), res::IDC_STAT_AFTER, "10600"); // 600 / 150 * 100 - 100 = 300
    User().Click(StatPercent(), res::IDC_STAT_CALCULATE);
    ChooseTab(1);
    for (const auto& [id, text] : Entries(kAttackEdits, {"30000", "4000", "500", "20", "10", "15"}))
        User().Type(Attack(), id, text);
    User().Click(Attack(), res::IDC_ATK_CALCULATE);
    // 30000 / 16500 / 1.2 / 1.1 / 1.15 / 1.34 * 100, rounded up.
    ASSERT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), "계산된 공격력(마력) : 90");

    ChooseTab(0);
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyEdits),
              Texts({"100", "0", "300", "4000", "0", "500", "90", "15", "0", "300", "80"}));
    User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    // Worked out by the formulas of tests/reference/make_reference_tables.py.
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyResults),
              Texts({"주스탯 +11.45833", "주스탯 +2.50000", "주스탯 +3.05556%", "공(마력) +0.21818", "주스탯 +3.58696%",
                     "보공 +0.86957%", "방무 +0.57971%", "공(마력) +0.90000"}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MainWindow, PositiveStatPercentGoesToTheFirstTab)
{
    ChooseTab(2);
    User().Click(StatPercent(), res::IDC_STAT_CALCULATE);
    ChooseTab(0);
    EXPECT_EQ(Efficiency().GetItemText(1037), "200");
}

// A stat percent of 0 or below is no result to carry.
struct NoResultCase {
    const char* name;
    std::string statAfter;
    Texts messages;
    std::string label;
};

void PrintTo(const NoResultCase& test, std::ostream* out)
{
    *out << test.name;
}

class NoStatPercentResult : public PageTest, public ::testing::WithParamInterface<NoResultCase> {};

TEST_P(NoStatPercentResult, StaysOnItsTab)
{
    const NoResultCase& test = GetParam();
    User().Type(Efficiency(), res::IDC_MAIN_STAT_PERCENT, "50");
    User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    ChooseTab(2);
    User().Type(StatPercent(), res::IDC_STAT_AFTER, test.statAfter);
    User().Click(StatPercent(), res::IDC_STAT_CALCULATE);
    EXPECT_EQ(Messages(), test.messages);
    ASSERT_EQ(StatPercent().GetItemText(res::IDC_STAT_RESULT), test.label);
    ChooseTab(0);
    EXPECT_EQ(Efficiency().GetItemText(res::IDC_MAIN_STAT_PERCENT), "50");
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, NoStatPercentResult,
    ::testing::Values(NoResultCase{"NoRise", "10000", {}, "계산된 스탯퍼 수치 : -100%"},
                      NoResultCase{"BelowTheStatBefore", "9999", {"10000에서 152000 사이의 숫자를 입력하십시오."},
                                   "계산된 스탯퍼 수치 : 0%"}),
    ::testing::PrintToStringParamName());

TEST_F(MainWindow, FirstTabStatsGoToTheAttackTabWhenValid)
{
    User().Type(Efficiency(), 1038, "3000");
    User().Type(Efficiency(), 1040, "300");
    User().Type(Efficiency(), 1042, "20");
    User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    User().Type(Efficiency(), 1038, "4444"); // typed, never taken in
    ChooseTab(1);
    EXPECT_EQ(TextsOf(Attack(), kAttackEdits), Texts({"5000", "3000", "300", "0", "0", "20"}));
}

TEST_F(MainWindow, InvalidFirstTabSendsNothingAndLeavesTheAttackTabAlone)
{
    User().Type(Efficiency(), 1038, "3000");
    User().Type(Efficiency(), 1035, "101");
    User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    EXPECT_EQ(Messages(), Texts({"0에서 100 사이의 숫자를 입력하십시오."}));
    ChooseTab(1);
    User().Type(Attack(), 1038, "40"); // not taken in, and not rewritten either
    ChooseTab(0);
    ChooseTab(1);
    EXPECT_EQ(TextsOf(Attack(), kAttackEdits), Texts({"5000", "1000", "100", "40", "0", "0"}));
}

// The first frame needs only the first page: the pages of the other tabs
// can be made when they are first shown. A page is then made as its tab is
// turned to, and gets the figures carried to it all the same; nothing else
// makes it, not even a question about one of its controls.
class PagesMadeWhenFirstShown : public PageTest {
protected:
    PagesMadeWhenFirstShown()
        : PageTest(CBackDlg::PageCreation::WhenFirstShown)
    {
    }
};

TEST_F(PagesMadeWhenFirstShown, EachPageIsMadeAsItsTabIsTurnedTo)
{
    EXPECT_TRUE(Efficiency().HasWindow());
    EXPECT_FALSE(Attack().HasWindow());
    EXPECT_FALSE(StatPercent().HasWindow());
    EXPECT_EQ(StatPercent().GetItemText(res::IDC_STAT_BEFORE), "");
    EXPECT_FALSE(StatPercent().HasWindow());

    User().Type(Efficiency(), res::IDC_MAIN_STAT, "1234");
    User().Type(Efficiency(), res::IDC_SUB_STAT, "321");
    User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    ChooseTab(1);
    ASSERT_TRUE(Attack().HasWindow());
    EXPECT_TRUE(Attack().IsWindowVisible());
    EXPECT_EQ(TextsOf(Attack(), kAttackEdits), Texts({"5000", "1234", "321", "0", "0", "0"}));
    EXPECT_EQ(Attack().ListCount(res::IDC_JOB), 38);
    EXPECT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), "계산된 공격력(마력) : 0");
    EXPECT_FALSE(StatPercent().HasWindow());

    ChooseTab(2);
    ASSERT_TRUE(StatPercent().HasWindow());
    EXPECT_EQ(TextsOf(StatPercent(), kStatPercentEdits), kStatPercentStart);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MainWindow, ThirdTabCarriesNothingEitherWay)
{
    ChooseTab(1);
    User().Click(Attack(), res::IDC_ATK_CALCULATE);
    ASSERT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), "계산된 공격력(마력) : 92");
    ChooseTab(2);
    User().Type(StatPercent(), res::IDC_STAT_AP, "777"); // typed, not taken in
    ChooseTab(1);
    ChooseTab(2);
    EXPECT_EQ(TextsOf(StatPercent(), kStatPercentEdits), Texts({"777", "10000", "10450"}));
    // The attack result reaches the first tab only when that is shown.
    EXPECT_EQ(Efficiency().GetItemText(res::IDC_TOTAL_ATTACK), "100");
}

// As in any dialog, a push button that has the focus takes Enter itself:
// Tab from the last edit box reaches Calculate.
struct FocusedButtonCase {
    const char* name;
    int tab;
    int lastEdit;
    int resultLabel;
    std::string result;
};

void PrintTo(const FocusedButtonCase& test, std::ostream* out)
{
    *out << test.name;
}

class EnterOnAFocusedButton : public PageTest, public ::testing::WithParamInterface<FocusedButtonCase> {};

TEST_P(EnterOnAFocusedButton, PressesIt)
{
    const FocusedButtonCase& test = GetParam();
    ui::Dialog& page = Page(test.tab);
    if (test.tab != 0)
        ChooseTab(test.tab);
    User().Type(page, test.lastEdit, page.GetItemText(test.lastEdit));
    User().Press(Keys::Tab);
    User().Press(Keys::Enter);
    EXPECT_EQ(page.GetItemText(test.resultLabel), test.result);
    EXPECT_TRUE(Main().IsWindowVisible());
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, EnterOnAFocusedButton,
    ::testing::Values(FocusedButtonCase{"Efficiency", 0, res::IDC_IGNORE_DEFENSE, res::IDC_RESULT_FIRST, "주스탯 +10.25000"},
                      FocusedButtonCase{"Attack", 1, res::IDC_ATK_ATTACK_PERCENT, res::IDC_ATK_RESULT,
                                        "계산된 공격력(마력) : 92"},
                      FocusedButtonCase{"StatPercent", 2, res::IDC_STAT_AFTER, res::IDC_STAT_RESULT,
                                        "계산된 스탯퍼 수치 : 200%"}),
    ::testing::PrintToStringParamName());

// A push button that a click focused takes Enter as one that Tab reached:
// after its About box closes, Enter opens it again.
TEST_F(MainWindow, EnterOnAClickedButtonPressesIt)
{
    ChooseTab(2);
    User().CloseAboutBoxesBy(CloseBy::EscapeKey);
    User().Click(StatPercent(), res::IDC_STAT_ABOUT);
    ASSERT_EQ(User().Focus().controlId, res::IDC_STAT_ABOUT);
    User().Press(Keys::Enter);
    const std::vector<ShownWindow> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].kind, ShownWindow::Kind::AboutBox);
}

struct ShortcutCase {
    const char* name;
    Keys keys;
    int tabAfter; // from tab 1
};

void PrintTo(const ShortcutCase& test, std::ostream* out)
{
    *out << test.name;
}

class TabShortcut : public PageTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(TabShortcut, TurnsTheTabsAsAClickDoes)
{
    ChooseTab(2);
    User().Click(StatPercent(), res::IDC_STAT_CALCULATE);
    ChooseTab(1);
    User().Click(Attack(), res::IDC_ATK_CALCULATE); // the focus is now on the page
    User().Press(GetParam().keys);

    const int tab = GetParam().tabAfter;
    EXPECT_EQ(Main().ListSelection(res::IDC_TAB), tab);
    EXPECT_EQ(Efficiency().IsWindowVisible(), tab == 0);
    EXPECT_EQ(Attack().IsWindowVisible(), tab == 1);
    EXPECT_EQ(StatPercent().IsWindowVisible(), tab == 2);
    // The keys that follow never go to a hidden page.
    const FocusedControl focus = User().Focus();
    for (int page = 0; page < 3; ++page) {
        if (page != tab) {
            EXPECT_NE(focus.window, &Main().Pages()[page]->Window()) << "page " << page;
        }
    }
    // Turning to the first tab carries the results, as a click would.
    if (tab == 0) {
        EXPECT_EQ(TextsOf(Efficiency(), {1037, 1041}), Texts({"200", "92"}));
    }
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, TabShortcut,
                         ::testing::Values(ShortcutCase{"CtrlTab", Keys::CtrlTab, 2},
                                           ShortcutCase{"CtrlShiftTab", Keys::CtrlShiftTab, 0},
                                           ShortcutCase{"CtrlPageDown", Keys::CtrlPageDown, 2},
                                           ShortcutCase{"CtrlPageUp", Keys::CtrlPageUp, 0}),
                         ::testing::PrintToStringParamName());

// Enter and Escape on any page close nothing, hide nothing and work nothing
// out, whether the focus is in an edit box or on a list. On a phone, Enter
// in an edit box comes from the keypad, and goes on to the next box.
struct KeyCase {
    const char* name;
    int tab;
    int focusedControl; // an edit box, or the page's first list
    Keys key;
    int nextBox = 0; // where a phone's Enter goes from an edit box
};

void PrintTo(const KeyCase& test, std::ostream* out)
{
    *out << test.name;
}

class StayOpen : public PageTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(StayOpen, KeyChangesNothing)
{
    const KeyCase& test = GetParam();
    ui::Dialog& page = Page(test.tab);
    const PageControls& controls = kPages[test.tab];
    if (test.tab != 0)
        ChooseTab(test.tab);
    User().Type(page, 1036, "1234"); // typed, not taken in
    if (test.focusedControl != 1036) // a click on the list, which changes nothing
        User().Pick(page, test.focusedControl, SelectedItem(page, test.focusedControl));
    ASSERT_EQ(User().Focus().controlId, test.focusedControl);
    const Texts typed = TextsOf(page, controls.edits);
    const Texts results = TextsOf(page, controls.results);

    User().Press(test.key);

    EXPECT_TRUE(Main().IsWindowVisible());
    EXPECT_TRUE(page.IsWindowVisible());
    EXPECT_EQ(Main().ListSelection(res::IDC_TAB), test.tab);
    EXPECT_EQ(TextsOf(page, controls.edits), typed);
    EXPECT_EQ(TextsOf(page, controls.results), results);
    const bool goesOn = test.nextBox != 0 && User().EnterGoesOnFromBoxes();
    EXPECT_EQ(User().Focus().controlId, goesOn ? test.nextBox : test.focusedControl);
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, StayOpen,
                         ::testing::Values(KeyCase{"EnterInAnEfficiencyBox", 0, 1036, Keys::Enter, 1037},
                                           KeyCase{"EscapeInAnEfficiencyBox", 0, 1036, Keys::Escape},
                                           KeyCase{"EnterInAnAttackBox", 1, 1036, Keys::Enter, 1037},
                                           KeyCase{"EscapeOnTheJobList", 1, res::IDC_JOB, Keys::Escape},
                                           KeyCase{"EnterOnTheSkillList", 2, res::IDC_SKILL, Keys::Enter},
                                           KeyCase{"EscapeInAStatPercentBox", 2, 1036, Keys::Escape}),
                         ::testing::PrintToStringParamName());

// Escape on a dropped-down list closes the list and keeps its selection;
// the window and the page stay as they were.
struct OpenListCase {
    const char* name;
    int tab;
    int comboId;
    std::string item; // picked before the list is dropped down
};

void PrintTo(const OpenListCase& test, std::ostream* out)
{
    *out << test.name;
}

class OpenList : public PageTest, public ::testing::WithParamInterface<OpenListCase> {};

TEST_P(OpenList, EscapeClosesTheListAndKeepsTheSelection)
{
    const OpenListCase& test = GetParam();
    ui::Dialog& page = Page(test.tab);
    ChooseTab(test.tab);
    User().Pick(page, test.comboId, test.item);
    User().OpenList(page, test.comboId);
    ASSERT_TRUE(User().IsListOpen(page, test.comboId));

    User().Press(Keys::Escape);

    EXPECT_FALSE(User().IsListOpen(page, test.comboId));
    EXPECT_EQ(SelectedItem(page, test.comboId), test.item);
    EXPECT_TRUE(Main().IsWindowVisible());
    EXPECT_TRUE(page.IsWindowVisible());
    EXPECT_EQ(User().Focus().controlId, test.comboId);
    // A second Escape, with the list closed, still closes nothing.
    User().Press(Keys::Escape);
    EXPECT_TRUE(Main().IsWindowVisible());
    EXPECT_TRUE(page.IsWindowVisible());
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Lists, OpenList,
                         ::testing::Values(OpenListCase{"Job", 1, res::IDC_JOB, "히어로"},
                                           OpenListCase{"Weapon", 1, res::IDC_WEAPON, "대검"},
                                           OpenListCase{"Skill", 2, res::IDC_SKILL, "16"}),
                         ::testing::PrintToStringParamName());

TEST_F(MainWindow, WindowMenuEndsWithTheAboutItem)
{
    const Texts items = User().WindowMenuItems(Main());
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back(), "모아셈 정보(&A)...");
}

TEST_F(MainWindow, WindowMenuOpensTheAboutBox)
{
    User().ChooseWindowMenuItem(Main(), res::IDM_ABOUTBOX);
    const std::vector<ShownWindow> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, ShownWindow::Kind::AboutBox);
    EXPECT_EQ(shown[0].caption, "모아셈 정보");
    EXPECT_TRUE(Main().IsWindowVisible());
    EXPECT_TRUE(Efficiency().IsWindowVisible());
}

struct AboutCase {
    const char* name;
    int tab;
    int button;
    CloseBy closeBy;
};

void PrintTo(const AboutCase& test, std::ostream* out)
{
    *out << test.name;
}

class AboutBox : public PageTest, public ::testing::WithParamInterface<AboutCase> {};

TEST_P(AboutBox, OpensFromThePageAndClosesLeavingItAsItWas)
{
    const AboutCase& test = GetParam();
    ui::Dialog& page = Page(test.tab);
    const PageControls& controls = kPages[test.tab];
    if (test.tab != 0)
        ChooseTab(test.tab);
    User().Type(page, 1035, "7");
    User().Click(page, controls.calculate);
    ASSERT_TRUE(Messages().empty());
    const Texts inputs = TextsOf(page, controls.edits);
    const Texts results = TextsOf(page, controls.results);

    User().CloseAboutBoxesBy(test.closeBy);
    User().Click(page, test.button);

    const std::vector<ShownWindow> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, ShownWindow::Kind::AboutBox);
    EXPECT_EQ(shown[0].caption, "모아셈 정보");
    EXPECT_TRUE(shown[0].closedAsAsked);
    EXPECT_TRUE(page.IsWindowVisible());
    EXPECT_EQ(TextsOf(page, controls.edits), inputs);
    EXPECT_EQ(TextsOf(page, controls.results), results);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, AboutBox,
    ::testing::Values(AboutCase{"EfficiencyClosedByOk", 0, res::IDC_EFF_ABOUT, CloseBy::OkButton},
                      AboutCase{"AttackClosedByEscape", 1, res::IDC_ATK_ABOUT, CloseBy::EscapeKey},
                      AboutCase{"StatPercentClosedByEnter", 2, res::IDC_STAT_ABOUT, CloseBy::EnterKey}),
    ::testing::PrintToStringParamName());

} // namespace
} // namespace pagetest
