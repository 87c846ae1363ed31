// A program that asks for a window the system cannot make, for
// WindowFailureTest.cpp, which starts it with one word:
//   page-without-parent    a page made as a window of its own, which the
//                          dialog manager refuses: a child window needs a
//                          parent;
//   page-in-unmade-window  a page inside a main window that was never made.
// Either way the program tells the user and ends with a failure status; it
// returns 0 only if the window was made after all.
#include "ui/pages/CBackDlg.h"
#include "res/ResourceIds.h"
#include "res/Strings.h"
#include "ui/win32/WindowsApi.h"

#include <string_view>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int)
{
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    res::InstallTexts();

    const std::wstring_view how = commandLine;
    if (how == L"page-without-parent") {
        CQuorinDlg page;
        page.Create();
    } else if (how == L"page-in-unmade-window") {
        CBackDlg main;
        main.m_effPage.Create(&main, res::IDC_TAB);
    }
    return 0;
}
