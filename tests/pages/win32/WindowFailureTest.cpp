// A window that cannot be made ends the program, and the user is told so in
// a message box captioned with the program's name: there is no console to
// tell on Windows. The failing program (WindowFailureProbe.cpp) is started
// as a process of its own and its message box answered from outside.
#include "OtherProcess.h"

#include "ui/win32/Utf16.h"
#include "ui/win32/WindowsApi.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace pagetest::outside;
using ui::win32::Widen;

struct FailureCase {
    const char* name;
    const char* how; // the probe's command line
    std::string dialogClass;
};

// A failing case is named in the test's output instead of shown as bytes.
void PrintTo(const FailureCase& test, std::ostream* out)
{
    *out << test.name;
}

class WindowFailure : public ::testing::TestWithParam<FailureCase> {
protected:
    void TearDown() override { EndAndClose(m_process); }

    PROCESS_INFORMATION m_process{};
};

TEST_P(WindowFailure, IsToldInAMessageBoxAndEndsTheProgram)
{
    ASSERT_TRUE(Start(L"\"" + Widen(QUORIN_WINDOW_FAILURE_PROBE_PATH) + L"\" " + Widen(GetParam().how), m_process))
        << QUORIN_WINDOW_FAILURE_PROBE_PATH;

    HWND box = FindDialog(m_process.dwProcessId, "모아셈");
    ASSERT_NE(box, nullptr) << "no message box";
    const std::string text = TextOf(GetDlgItem(box, kMessageTextId));
    EXPECT_NE(text.find("창을 만들 수 없어 프로그램을 끝냅니다."), std::string::npos) << text;
    EXPECT_NE(text.find(GetParam().dialogClass), std::string::npos) << text;
    // The program waits for the user to read it.
    EXPECT_EQ(WaitForSingleObject(m_process.hProcess, 200), static_cast<DWORD>(WAIT_TIMEOUT));

    HWND ok = GetDlgItem(box, IDOK);
    ASSERT_NE(ok, nullptr);
    PostMessageW(ok, BM_CLICK, 0, 0);
    ASSERT_EQ(WaitForSingleObject(m_process.hProcess, kPatienceMs), static_cast<DWORD>(WAIT_OBJECT_0));
    DWORD exitCode = 0;
    ASSERT_TRUE(GetExitCodeProcess(m_process.hProcess, &exitCode));
    EXPECT_NE(exitCode, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Probe, WindowFailure,
    ::testing::Values(FailureCase{"RefusedByTheDialogManager", "page-without-parent", "CQuorinDlg"},
                      FailureCase{"PageInAWindowNeverMade", "page-in-unmade-window", "CQuorinDlg"}),
    ::testing::PrintToStringParamName());

} // namespace
