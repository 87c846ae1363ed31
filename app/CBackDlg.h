#pragma once

#include "ui/CCalAtkDlg.h"
#include "ui/CQuorinDlg.h"
#include "ui/CalStatDlg.h"
#include "ui/Controls.h"
#include "ui/StayOpenDialog.h"

#include <array>

// The main window: a tab control over the three pages. Turning the tabs
// carries figures between the pages' calculators: the attack and stat
// percent worked out on tabs 1 and 2 go to the stat-efficiency page when it
// is shown, and its stats go to the attack page when that is shown.
class CBackDlg : public ui::StayOpenDialog {
public:
    CBackDlg();
    ~CBackDlg() override;

    ui::TabCtrl m_tab;
    // The pages live as long as the window; hiding a page keeps everything
    // on it.
    CQuorinDlg m_effPage;
    CCalAtkDlg m_atkPage;
    CalStatDlg m_statPage;

    // The pages in tab order.
    std::array<ui::Dialog*, 3> Pages();

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnInitDialog() override;
    bool OnCommand(int controlId, ui::Notification code) override;
    void OnSysCommand(int command) override;

private:
    void OnTabSelChange();
    int PageTop() const;
    void ShowOnly(const ui::Dialog& page);
};
