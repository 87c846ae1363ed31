// What the in-memory backend does beyond what the page tables drive: the
// keys they cannot press, the fitting that its text measurement brings
// about, the changes that must notify nothing, and the faults that stop a
// test program.
#include "../PageTest.h"

#include "res/ResourceIds.h"
#include "ui/pages/CAboutDlg.h"
#include "ui/pages/CalStatDlg.h"
#include "ui/fake/FakeWindow.h"
#include "ui/fake/UserInput.h"

#include <ostream>

namespace pagetest {
namespace {

using ui::fake::KeyStroke;
using ui::fake::WindowOf;

using FakeBackend = PageTest;

TEST_F(FakeBackend, SpaceTogglesTheFocusedOptionBoxAndTellsThePage)
{
    Efficiency().GotoItem(1001);
    ui::fake::Press(KeyStroke::Space);
    EXPECT_FALSE(Efficiency().IsChecked(1001));
    EXPECT_FALSE(Efficiency().IsItemEnabled(1009)); // the page's handler ran
}

TEST_F(FakeBackend, SpacePressesTheFocusedButton)
{
    Efficiency().GotoItem(res::IDC_EFF_CALCULATE);
    ui::fake::Press(KeyStroke::Space);
    EXPECT_EQ(Efficiency().GetItemText(1008), "주스탯 +10.25000");
}

TEST_F(FakeBackend, ShiftTabWalksBackFromTheTabStripIntoThePage)
{
    ChooseTab(0);
    ui::fake::Press(KeyStroke::ShiftTab);
    EXPECT_EQ(User().Focus().controlId, res::IDC_EFF_HELP);
    ui::fake::Press(KeyStroke::ShiftTab);
    EXPECT_EQ(User().Focus().controlId, 1007);
}

TEST_F(FakeBackend, ProgramChangesNotifyNothing)
{
    Main().ListSelect(res::IDC_TAB, 2);
    EXPECT_TRUE(Efficiency().IsWindowVisible());
    EXPECT_FALSE(StatPercent().IsWindowVisible());

    Efficiency().SetChecked(1001, false);
    EXPECT_TRUE(Efficiency().IsItemEnabled(1009));

    Attack().ListSelect(res::IDC_JOB, 1);
    EXPECT_EQ(ComboItems(Attack(), res::IDC_WEAPON), Texts({"태도", "대검"}));
}

TEST_F(FakeBackend, NoUserReachesHiddenOrDisabledControls)
{
    ui::fake::FakeWindow& attack = WindowOf(Attack());
    EXPECT_FALSE(ui::fake::Click(attack, res::IDC_ATK_CALCULATE)); // on a hidden page
    EXPECT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), "계산된 공격력(마력) : 0");

    Efficiency().EnableItem(1036, false);
    EXPECT_FALSE(ui::fake::Type(WindowOf(Efficiency()), 1036, "5"));
    EXPECT_EQ(Efficiency().GetItemText(1036), "0");
    EXPECT_FALSE(ui::fake::Click(WindowOf(Efficiency()), 1008)); // a label
    EXPECT_FALSE(ui::fake::ChooseTab(WindowOf(Main()), res::IDC_TAB, 3));
}

// A plain dialog with one list, which Escape and Enter end: the pages
// swallow both keys, so they cannot show that an open list takes them.
constexpr int kListId = 10;
constexpr std::string_view kListItems[] = {"하나", "둘"};
constexpr ui::ControlTemplate kListControls[] = {
    {.kind = ui::ControlKind::ComboBox, .id = kListId, .rect = {7, 7, 60, 40}, .tabStop = true, .initialItems = kListItems},
};
constexpr ui::DialogTemplate kListDialog{
    .id = 9001, .className = "ListDialog", .caption = "목록", .width = 80, .height = 40, .controls = kListControls};

struct ListKeyCase {
    const char* name;
    KeyStroke key;
};

// A failing case is named in the test's output instead of shown as a number.
void PrintTo(const ListKeyCase& test, std::ostream* out)
{
    *out << test.name;
}

class OpenListOnAPlainDialog : public ::testing::TestWithParam<ListKeyCase> {};

TEST_P(OpenListOnAPlainDialog, TakesTheKeyThatWouldEndTheDialog)
{
    ui::Dialog dialog(kListDialog);
    dialog.Create();
    dialog.ShowWindow(true);
    ui::fake::FakeWindow& window = WindowOf(dialog);
    ASSERT_TRUE(ui::fake::Pick(window, kListId, 1));
    ASSERT_TRUE(ui::fake::OpenList(window, kListId));

    ui::fake::Press(GetParam().key);
    EXPECT_FALSE(window.Item(kListId)->listOpen);
    EXPECT_EQ(dialog.ListSelection(kListId), 1);
    EXPECT_TRUE(dialog.IsWindowVisible());

    ui::fake::Press(GetParam().key); // with the list closed, the dialog's own meaning
    EXPECT_FALSE(dialog.IsWindowVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, OpenListOnAPlainDialog,
                         ::testing::Values(ListKeyCase{"Escape", KeyStroke::Escape}, ListKeyCase{"Enter", KeyStroke::Enter}),
                         ::testing::PrintToStringParamName());

// The fake's fixed font measures each ASCII character 7 pixels wide and any
// other 12, so the longer results need the letters closer or a smaller size
// in the attack result label's 175 pixels.
struct FittingCase {
    const char* name;
    Texts shown; // set in this order
    ui::TextStyle style;
};

void PrintTo(const FittingCase& test, std::ostream* out)
{
    *out << test.name;
}

class LabelFitting : public PageTest, public ::testing::WithParamInterface<FittingCase> {};

TEST_P(LabelFitting, DrawsTheWholeResult)
{
    ChooseTab(1);
    for (const std::string& text : GetParam().shown)
        Attack().SetItemText(res::IDC_ATK_RESULT, text);
    const ui::TextStyle style = WindowOf(Attack()).Item(res::IDC_ATK_RESULT)->textStyle;
    EXPECT_DOUBLE_EQ(style.letterSpacing, GetParam().style.letterSpacing);
    EXPECT_EQ(style.pixelSize, GetParam().style.pixelSize);
}

INSTANTIATE_TEST_SUITE_P(
    AttackResult, LabelFitting,
    ::testing::Values(FittingCase{"Fits", {"계산된 공격력(마력) : 92"}, {}},
                      FittingCase{"Closer", {"계산된 공격력(마력) : 1234567890"}, {.letterSpacing = -1.4}},
                      FittingCase{"Smaller", {"계산된 공격력(마력) : 123456789012345"}, {.pixelSize = 8}},
                      FittingCase{"BackToPlain", {"계산된 공격력(마력) : 123456789012345", "계산된 공격력(마력) : 92"}, {}}),
    ::testing::PrintToStringParamName());

TEST_F(FakeBackend, LongCaptionIsFittedWhenThePageIsMade)
{
    const ui::TextStyle style = WindowOf(Efficiency()).Item(res::CaptionOf(res::IDC_FLAT_MAIN_STAT))->textStyle;
    EXPECT_DOUBLE_EQ(style.letterSpacing, -1.3);
    EXPECT_EQ(style.pixelSize, 0);
}

// Faults of a test rather than of the program: they stop the test program
// with a message, rather than leave a window nobody closes. Watching the
// program stop takes a death test, which runs it in a process of its own:
// where GoogleTest cannot start one (WebAssembly under node), they skip.
TEST(FakeBackendFaults, ModalWindowsWithNobodyToAnswerThemStopTheProgram)
{
#if !GTEST_HAS_DEATH_TEST
    GTEST_SKIP() << "no death tests on this platform";
#else
    CAboutDlg about;
    EXPECT_DEATH(about.DoModal(), "the dialog CAboutDlg shown with no modal user installed");
    EXPECT_DEATH(about.MessageBox("?"), "the message box \"\\?\" shown with no modal user installed");
#endif
}

TEST(FakeBackendFaults, WindowThatCannotBeMadeEndsTheProgram)
{
#if !GTEST_HAS_DEATH_TEST
    GTEST_SKIP() << "no death tests on this platform";
#else
    CBackDlg main;
    main.Create();
    // A page inside a control the main window does not have.
    CalStatDlg inside;
    EXPECT_EXIT(inside.Create(&main, 4242), ::testing::ExitedWithCode(1),
                "cannot make the window CalStatDlg; the program ends");
#endif
}

} // namespace
} // namespace pagetest
