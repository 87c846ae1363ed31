#pragma once

#include "ui/CCalAtkDlg.h"
#include "ui/CQuorinDlg.h"
#include "ui/CalStatDlg.h"
#include "ui/StayOpenDialog.h"

#include <QIcon>

#include <array>
#include <memory>

class WindowMenu;

namespace ui {
class TabControl;
}

// The main window: a tab control over the three pages. Turning the tabs
// carries figures between the pages' calculators: the attack and stat
// percent worked out on tabs 1 and 2 go to the stat-efficiency page when it
// is shown, and its stats go to the attack page when that is shown.
class CBackDlg : public ui::StayOpenDialog {
    Q_OBJECT

public:
    CBackDlg();
    ~CBackDlg() override;

    QIcon m_hIcon;
    ui::TabControl* m_tab = nullptr;
    // The pages live as long as the window; hiding a page keeps everything
    // on it.
    CQuorinDlg m_effPage;
    CCalAtkDlg m_atkPage;
    CalStatDlg m_statPage;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    bool OnInitDialog() override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void OnTabSelChange();
    // The pages in tab order.
    std::array<ui::Dialog*, 3> Pages();
    void ShowOnly(const ui::Dialog& page);
    void AddTabShortcuts();

    std::unique_ptr<WindowMenu> m_windowMenu;
};
