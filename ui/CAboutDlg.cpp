#include "ui/CAboutDlg.h"

#include "res/ResourceIds.h"

CAboutDlg::CAboutDlg()
    : ui::Dialog(res::IDD_ABOUTBOX)
{
}

void ui::ShowAboutBox(QWidget* caller)
{
    CAboutDlg about;
    about.DoModal(caller);
}
