#include "ui/CAboutDlg.h"

#include "res/ResourceIds.h"

CAboutDlg::CAboutDlg()
    : ui::Dialog(res::IDD_ABOUTBOX)
{
}

void ui::ShowAboutBox(Dialog& caller)
{
    CAboutDlg about;
    about.DoModal(&caller);
}
