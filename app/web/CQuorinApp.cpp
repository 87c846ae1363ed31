#include "app/CQuorinApp.h"

#include "app/web/KeptRun.h"
#include "ui/pages/CBackDlg.h"
#include "res/Strings.h"

#include <cstdlib>

// In a browser the program's start returns at once and the page keeps
// running: the main window lives on in a static object. Only the first
// page is made for the first frame; the others when their tabs are turned
// to. The run the browser's tab kept, or the figures of the page's address,
// are put back before the window shows.
int CQuorinApp::Run(int, char*[])
{
    res::InstallTexts();
    static CBackDlg mainWindow;
    mainWindow.SetPageCreation(CBackDlg::PageCreation::WhenFirstShown);
    mainWindow.Create();
    PutBackTheRun(mainWindow);
    mainWindow.ShowWindow(true);
    return EXIT_SUCCESS;
}
