// A failure in the program's own handlers stops at the dialog layer: the
// user is told of an internal error in a message box, and the program
// carries on as before, on every backend.
#include "PageTest.h"

#include "res/ResourceIds.h"

#include <array>
#include <stdexcept>
#include <string>

namespace pagetest {
namespace {

constexpr int kThrowButton = 101;
constexpr int kCountButton = 102;
constexpr int kCount = 103;

constexpr std::array kFailingControls{
    ui::ControlTemplate{.kind = ui::ControlKind::PushButton,
                        .id = kThrowButton,
                        .text = "실패",
                        .rect = {7, 7, 50, 14},
                        .tabStop = true},
    ui::ControlTemplate{.kind = ui::ControlKind::PushButton,
                        .id = kCountButton,
                        .text = "세기",
                        .rect = {64, 7, 50, 14},
                        .tabStop = true},
    ui::ControlTemplate{.kind = ui::ControlKind::Static, .id = kCount, .text = "0", .rect = {7, 28, 50, 8}},
};

constexpr ui::DialogTemplate kFailing{
    .id = 9001,
    .className = "FailingDialog",
    .caption = "실패하는 대화 상자",
    .width = 121,
    .height = 43,
    .controls = kFailingControls,
};

// A dialog whose click handler and key handler throw, and which counts the
// clicks on its other button.
class FailingDialog : public ui::Dialog {
public:
    FailingDialog()
        : ui::Dialog(kFailing)
    {
    }

    int m_clicks = 0;

protected:
    bool OnCommand(int controlId, ui::Notification code) override
    {
        if (code != ui::Notification::Clicked)
            return false;
        if (controlId == kThrowButton)
            throw std::runtime_error("a handler failed");
        if (controlId == kCountButton) {
            ++m_clicks;
            SetItemText(kCount, std::to_string(m_clicks));
            return true;
        }
        return false;
    }

    bool PreTranslateKey(ui::Key key) override
    {
        if (key == ui::Key::Enter)
            throw std::logic_error("a key handler failed");
        return false;
    }
};

class HandlerError : public PageTest {
protected:
    void SetUp() override
    {
        m_failing.Create();
        m_failing.ShowWindow(true);
        User().Settle();
    }

    // The one window the action showed: the internal error's message box.
    void ExpectTheInternalErrorReported()
    {
        const std::vector<ShownWindow> shown = Shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, ShownWindow::Kind::MessageBox);
        EXPECT_EQ(shown[0].caption, "모아셈");
        EXPECT_EQ(shown[0].text, "내부 응용 프로그램 오류입니다.");
        EXPECT_EQ(shown[0].icon, ui::MessageIcon::Exclamation);
    }

    // The failing dialog and the main window still work.
    void ExpectTheProgramCarriesOn()
    {
        EXPECT_TRUE(m_failing.HasWindow());
        EXPECT_TRUE(m_failing.IsWindowVisible());
        User().Click(m_failing, kCountButton);
        EXPECT_EQ(m_failing.m_clicks, 1);
        EXPECT_EQ(m_failing.GetItemText(kCount), "1");

        ChooseTab(2);
        User().Click(StatPercent(), res::IDC_STAT_CALCULATE);
        EXPECT_EQ(StatPercent().GetItemText(res::IDC_STAT_RESULT), "계산된 스탯퍼 수치 : 200%");
        EXPECT_TRUE(Main().IsWindowVisible());
        EXPECT_TRUE(Messages().empty());
    }

    FailingDialog m_failing;
};

TEST_F(HandlerError, FromAClickIsReportedAndTheProgramCarriesOn)
{
    User().Click(m_failing, kThrowButton);
    ExpectTheInternalErrorReported();
    ExpectTheProgramCarriesOn();
}

TEST_F(HandlerError, FromAKeyIsReportedAndTheProgramCarriesOn)
{
    User().Click(m_failing, kCountButton);
    ASSERT_EQ(m_failing.m_clicks, 1);
    m_failing.m_clicks = 0;
    ASSERT_EQ(User().Focus().window, &m_failing.Window());
    User().Press(Keys::Enter);
    ExpectTheInternalErrorReported();
    // The key was taken: the focused button was not pressed by it.
    EXPECT_EQ(m_failing.m_clicks, 0);
    ExpectTheProgramCarriesOn();
}

} // namespace
} // namespace pagetest
