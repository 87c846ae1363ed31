#pragma once

#include "ui/pages/CCalAtkDlg.h"
#include "ui/pages/CQuorinDlg.h"
#include "ui/pages/CalStatDlg.h"
#include "ui/dialog/Controls.h"
#include "ui/dialog/StayOpenDialog.h"

#include <array>

// The main window: a tab control over the three pages. Turning the tabs
// carries figures between the pages' calculators: the attack and stat
// percent worked out on tabs 1 and 2 go to the stat-efficiency page when it
// is shown, and its stats go to the attack page when that is shown.
class CBackDlg : public ui::StayOpenDialog {
public:
    CBackDlg();
    ~CBackDlg() override;

    // When the pages of the other tabs get their windows: with the main
    // window, or when first shown, so that the first frame needs only the
    // first page.
    enum class PageCreation { WithTheWindow, WhenFirstShown };
    void SetPageCreation(PageCreation when) { m_pageCreation = when; }

    ui::TabCtrl m_tab;
    // The pages live as long as the window; hiding a page keeps everything
    // on it.
    CQuorinDlg m_effPage;
    CCalAtkDlg m_atkPage;
    CalStatDlg m_statPage;

    // The pages in tab order.
    std::array<ui::Dialog*, 3> Pages();
    // Makes the page of a tab, if it is not made yet.
    void MakePage(int index);
    // Shows the selected tab's page, made if need be, and carries nothing:
    // for a run put back as it was, whose fields hold what was carried.
    void ShowSelectedPage();

protected:
    void OnInitDialog() override;
    bool OnCommand(int controlId, ui::Notification code) override;
    void OnSysCommand(int command) override;

private:
    void OnTabSelChange();
    void ShowOnly(ui::Dialog& page);

    PageCreation m_pageCreation = PageCreation::WithTheWindow;
};
