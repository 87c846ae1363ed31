/*
 * Builds the About box from its template and shows it modally over a caller.
 */
#include "ui/pages/CAboutDlg.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <memory>

CAboutDlg::CAboutDlg()
    : ui::Dialog(res::DialogTemplateOf(res::IDD_ABOUTBOX))
{
}

void ui::ShowAboutBox(Dialog& caller)
{
    ShowModal(std::make_unique<CAboutDlg>(), caller);
}
