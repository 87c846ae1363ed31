// What the browser's dialogs must get right beyond the shared page tests,
// where a browser's own ways differ from a desktop's.
#include "PageTest.h"

#include "res/ResourceIds.h"

namespace pagetest {
namespace {

// A browser moves the focus on any mouse press, the right button's too; the
// window menu must not take it from the control that has it, neither when it
// is closed nor through the About box it opens.
struct MenuCase {
    const char* name;
    bool chooseAbout; // otherwise the menu is read and closed with Escape
};

class WindowMenuFocus : public PageTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(WindowMenuFocus, StaysOnTheControlThatHadIt)
{
    User().Type(Efficiency(), res::IDC_CRIT_DAMAGE, "5");
    ASSERT_EQ(User().Focus().controlId, res::IDC_CRIT_DAMAGE);

    if (GetParam().chooseAbout) {
        User().ChooseWindowMenuItem(Main(), res::IDM_ABOUTBOX);
        ASSERT_EQ(Shown().size(), 1u);
    } else {
        ASSERT_FALSE(User().WindowMenuItems(Main()).empty());
    }

    const FocusedControl focus = User().Focus();
    EXPECT_EQ(focus.window, &Efficiency().Window());
    EXPECT_EQ(focus.controlId, res::IDC_CRIT_DAMAGE);
}

INSTANTIATE_TEST_SUITE_P(Web, WindowMenuFocus,
                         ::testing::Values(MenuCase{"ClosedWithEscape", false}, MenuCase{"AboutBoxChosen", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pagetest
