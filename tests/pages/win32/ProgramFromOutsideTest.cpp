// Quorin.exe as outside tools (automation, screen readers, testers' scripts)
// meet it: started as its own process and driven through window messages
// only. The main window is a dialog captioned "모아셈" holding tab control
// 1049; changing the tab control's selection turns the page as a click does;
// the pages are child dialogs of the tab control holding their template
// control numbers; messages are standard message boxes captioned "모아셈".
#include "OtherProcess.h"

#include "ui/win32/Utf16.h"
#include "ui/win32/WindowsApi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::win32::Widen;

using namespace pagetest::outside;

class ProgramFromOutside : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start(L"\"" + Widen(QUORIN_EXE_PATH) + L"\"", m_process)) << QUORIN_EXE_PATH;
        WaitForInputIdle(m_process.hProcess, kPatienceMs);
        m_main = FindDialog(m_process.dwProcessId, "모아셈");
        ASSERT_NE(m_main, nullptr) << "no main window";
        m_tabs = GetDlgItem(m_main, 1049);
        ASSERT_NE(m_tabs, nullptr);
    }

    void TearDown() override { EndAndClose(m_process); }

    // The pages in creation order: the child dialogs of the tab control.
    std::vector<HWND> Pages() const
    {
        std::vector<HWND> pages;
        for (HWND child = GetWindow(m_tabs, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (ClassOf(child) == "#32770")
                pages.push_back(child);
        }
        return pages;
    }

    void TurnTo(int tab)
    {
        SendMessageTimeoutW(m_tabs, TCM_SETCURFOCUS, static_cast<WPARAM>(tab), 0, SMTO_ABORTIFHUNG, kPatienceMs,
                            nullptr);
        Sync(m_main);
    }

    PROCESS_INFORMATION m_process{};
    HWND m_main = nullptr;
    HWND m_tabs = nullptr;
};

TEST_F(ProgramFromOutside, ShowsItsPagesInTheTabControl)
{
    EXPECT_EQ(ClassOf(m_tabs), "SysTabControl32");
    EXPECT_EQ(SendMessageW(m_tabs, TCM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageW(m_tabs, TCM_GETCURSEL, 0, 0), 0);

    const std::vector<HWND> pages = Pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(IsWindowVisible(pages[0]));
    EXPECT_FALSE(IsWindowVisible(pages[1]));
    EXPECT_FALSE(IsWindowVisible(pages[2]));
    EXPECT_EQ(TextOf(GetDlgItem(pages[0], 1046)), "계산하기");
    EXPECT_EQ(ClassOf(GetDlgItem(pages[1], 1050)), "ComboBox");
    EXPECT_EQ(TextOf(GetDlgItem(pages[2], 1125)), "계산된 스탯퍼 수치 : 0%");
}

TEST_F(ProgramFromOutside, TabSelectionTurnsThePageAndCarriesTheResult)
{
    const std::vector<HWND> pages = Pages();
    ASSERT_EQ(pages.size(), 3u);
    TurnTo(2);
    EXPECT_FALSE(IsWindowVisible(pages[0]));
    EXPECT_TRUE(IsWindowVisible(pages[2]));

    SendMessageTimeoutW(GetDlgItem(pages[2], 1126), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, kPatienceMs, nullptr);
    EXPECT_EQ(TextOf(GetDlgItem(pages[2], 1125)), "계산된 스탯퍼 수치 : 200%");

    TurnTo(0);
    EXPECT_TRUE(IsWindowVisible(pages[0]));
    EXPECT_EQ(TextOf(GetDlgItem(pages[0], 1037)), "200");
}

TEST_F(ProgramFromOutside, ReportsABadEntryInAStandardMessageBox)
{
    const std::vector<HWND> pages = Pages();
    ASSERT_EQ(pages.size(), 3u);
    SendMessageTimeoutW(GetDlgItem(pages[0], 1036), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"abc"),
                        SMTO_ABORTIFHUNG, kPatienceMs, nullptr);
    PostMessageW(GetDlgItem(pages[0], 1046), BM_CLICK, 0, 0);

    HWND box = FindDialog(m_process.dwProcessId, "모아셈", m_main);
    ASSERT_NE(box, nullptr) << "no message box";
    EXPECT_EQ(TextOf(GetDlgItem(box, kMessageTextId)), "숫자를 입력하십시오.");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntilGone(box)) << "the message box stayed";
    Sync(m_main);
    EXPECT_EQ(TextOf(GetDlgItem(pages[0], 1036)), "0");
}

TEST_F(ProgramFromOutside, EndsWhenItsWindowIsClosed)
{
    PostMessageW(m_main, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(m_process.hProcess, kPatienceMs), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(m_process.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
}

} // namespace
