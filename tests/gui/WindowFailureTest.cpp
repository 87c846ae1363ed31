// A window that cannot be made ends the program at once, with a message on
// standard error and a failure status, rather than running on without it.
#include "GuiTestSupport.h"

#include "res/ResourceIds.h"

namespace guitest {
namespace {

TEST(WindowFailure, EndsTheProgramWithAMessageOnStandardError)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CBackDlg neverMade; // no window to hold a page
            CQuorinDlg page;
            page.Create(&neverMade, res::IDC_TAB);
        },
        ::testing::ExitedWithCode(1), "quorin: cannot make the window CQuorinDlg");
}

} // namespace
} // namespace guitest
