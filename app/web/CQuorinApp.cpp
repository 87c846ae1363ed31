#include "app/CQuorinApp.h"

#include "ui/pages/CBackDlg.h"
#include "res/Strings.h"

#include <cstdlib>

// In a browser the program's start returns at once and the page keeps
// running: the main window lives on in a static object. Only the first
// page is made for the first frame; the others when their tabs are turned to.
int CQuorinApp::Run(int, char*[])
{
    res::InstallTexts();
    static CBackDlg mainWindow;
    mainWindow.SetPageCreation(CBackDlg::PageCreation::WhenFirstShown);
    mainWindow.Create();
    mainWindow.ShowWindow(true);
    return EXIT_SUCCESS;
}
