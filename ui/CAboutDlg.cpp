/*
 * The About box, made from its template and run modally over a calling dialog.
 */
#include "ui/CAboutDlg.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

CAboutDlg::CAboutDlg()
    : ui::Dialog(res::DialogTemplateOf(res::IDD_ABOUTBOX))
{
}

void ui::ShowAboutBox(Dialog& caller)
{
    CAboutDlg about;
    about.DoModal(&caller);
}
