// What the program shows before the user does anything.
#include "PageTest.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "ui/dialog/LackOfWindow.h"
#include "ui/dialog/LayerTexts.h"

#include <cstdint>
#include <map>
#include <ostream>

namespace pagetest {
namespace {

using StartState = PageTest;

TEST_F(StartState, TheFirstOfThreeTabsIsShown)
{
    EXPECT_EQ(User().TabTexts(Main(), res::IDC_TAB), Texts({"모아셈", "공격력 계산기", "스탯퍼 계산기"}));
    EXPECT_EQ(Main().ListSelection(res::IDC_TAB), 0);
    EXPECT_TRUE(Main().IsWindowVisible());
    EXPECT_TRUE(Efficiency().IsWindowVisible());
    EXPECT_FALSE(Attack().IsWindowVisible());
    EXPECT_FALSE(StatPercent().IsWindowVisible());
}

TEST_F(StartState, EditBoxesShowTheStartValues)
{
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyEdits), kEfficiencyStart);
    EXPECT_EQ(TextsOf(Attack(), kAttackEdits), kAttackStart);
    EXPECT_EQ(TextsOf(StatPercent(), kStatPercentEdits), kStatPercentStart);
}

TEST_F(StartState, ResultLabelsShowNoResult)
{
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyResults), kEfficiencyNoResults);
    EXPECT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), "계산된 공격력(마력) : 0");
    EXPECT_EQ(StatPercent().GetItemText(res::IDC_STAT_RESULT), "계산된 스탯퍼 수치 : 0%");
}

TEST_F(StartState, EveryOptionBoxIsCheckedAndEveryInputEnabled)
{
    for (int box = 1000; box <= 1007; ++box)
        EXPECT_TRUE(Efficiency().IsChecked(box)) << box;
    for (int id = 1000; id <= 1048; ++id)
        EXPECT_TRUE(Efficiency().IsItemEnabled(id)) << id;
}

TEST_F(StartState, ListsShowTheFirstItems)
{
    EXPECT_EQ(Attack().ListCount(res::IDC_JOB), 38);
    EXPECT_EQ(Attack().ListSelection(res::IDC_JOB), 0);
    EXPECT_EQ(SelectedItem(Attack(), res::IDC_JOB), "제로");
    EXPECT_EQ(ComboItems(Attack(), res::IDC_WEAPON), Texts({"태도", "대검"}));
    EXPECT_EQ(SelectedItem(Attack(), res::IDC_WEAPON), "태도");
    EXPECT_EQ(ComboItems(StatPercent(), res::IDC_SKILL), Texts({"15", "16"}));
    EXPECT_EQ(SelectedItem(StatPercent(), res::IDC_SKILL), "15");
}

// What the dialog layer and the toolkits below it show of themselves comes
// from the program's texts, handed over at start as the program hands them
// over: each text in its place, the window's class named after the message.
TEST_F(StartState, TheDialogLayerHasTheProgramsTexts)
{
    const ui::LayerTexts& layer = ui::InstalledLayerTexts();
    const struct {
        const char* what;
        std::string shown;
        std::string expected;
    } texts[] = {
        {"a message box's caption", std::string(ui::ApplicationTitle()), "모아셈"},
        {"a message box's button", layer.ok, "확인"},
        {"a modal dialog's close box", layer.closeBox, "닫기"},
        {"a failed handler's message", layer.internalError, "내부 응용 프로그램 오류입니다."},
        {"the main window's lack of a window", ui::LackOfWindowMessage(res::DialogTemplateOf(res::IDD_MAIN)),
         "창을 만들 수 없어 프로그램을 끝냅니다. (CBackDlg)"},
        {"a page's lack of a window", ui::LackOfWindowMessage(res::DialogTemplateOf(res::IDD_STAT_PERCENT)),
         "창을 만들 수 없어 프로그램을 끝냅니다. (CalStatDlg)"},
    };
    for (const auto& text : texts)
        EXPECT_EQ(text.shown, text.expected) << text.what;
}

// The Tab key walks a page's controls in reading order (the template's
// order), from the tab control into the page that is shown, and every
// control it reaches shows the focus.
struct TabOrderCase {
    const char* name;
    int tab;
    std::vector<int> order;
};

// A failing case is named in the test's output instead of shown as bytes.
void PrintTo(const TabOrderCase& test, std::ostream* out)
{
    *out << test.name;
}

class TabOrder : public PageTest, public ::testing::WithParamInterface<TabOrderCase> {};

TEST_P(TabOrder, FollowsTheTemplateAndShowsTheFocus)
{
    const TabOrderCase& page = GetParam();
    ChooseTab(page.tab);
    ui::Dialog& dialog = Page(page.tab);
    // Every control as it looks without the focus.
    std::map<int, std::vector<std::uint32_t>> unfocused;
    for (int id : page.order)
        unfocused[id] = User().PictureAround(dialog, id);
    // A click on a tab leaves the focus on the tab strip; Tab walks into the
    // page from there, and each control it reaches shows that it has the
    // focus.
    for (std::size_t step = 0; step < page.order.size(); ++step) {
        User().Press(Keys::Tab);
        const FocusedControl focus = User().Focus();
        EXPECT_EQ(focus.window, &dialog.Window()) << "step " << step;
        ASSERT_EQ(focus.controlId, page.order[step]) << "step " << step;
        EXPECT_NE(User().PictureAround(dialog, focus.controlId), unfocused[focus.controlId])
            << "control " << focus.controlId << " does not show the focus";
    }
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Pages, TabOrder,
                         ::testing::Values(TabOrderCase{"Efficiency", 0, {1035, 1036, 1037, 1038, 1039, 1040, 1041,
                                                                          1042, 1043, 1044, 1045, 1046, 1047,
                                                                          // the option boxes in reading order, the
                                                                          // left column first, then "?"
                                                                          1000, 1001, 1002, 1003, 1004, 1005, 1006,
                                                                          1007, 1048}},
                                           TabOrderCase{"Attack", 1, {1050, 1051, 1035, 1036, 1037, 1038, 1039, 1040,
                                                                      1052, 1053}},
                                           TabOrderCase{"StatPercent", 2, {1124, 1035, 1036, 1037, 1126, 1127}}),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace pagetest
