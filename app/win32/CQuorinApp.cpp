#include "app/CQuorinApp.h"

#include "ui/pages/CBackDlg.h"
#include "res/Strings.h"
#include "ui/win32/WindowsApi.h"

#include <cstdlib>

int CQuorinApp::Run(int, char*[])
{
    // Every standard control class, the tab control among them, before the
    // first dialog.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);

    // Restart alone after an update or a crash: there is nothing to recover.
    RegisterApplicationRestart(L"", 0);

    res::InstallTexts();
    CBackDlg mainWindow;
    mainWindow.DoModal();
    return EXIT_SUCCESS;
}
