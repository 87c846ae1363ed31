#include "app/CBackDlg.h"

#include "app/WindowMenu.h"
#include "res/ResourceIds.h"
#include "res/Strings.h"
#include "ui/CAboutDlg.h"
#include "ui/DataExchange.h"
#include "ui/ProgramIcon.h"
#include "ui/TabControl.h"
#include "ui/Utf8.h"

#include <QContextMenuEvent>
#include <QShortcut>

namespace {

// Pages start this many pixels below the tab control's top edge, under the
// tabs, and are as large as the whole control, which clips them.
constexpr int kPageTop = 22;

} // namespace

CBackDlg::CBackDlg()
    : ui::StayOpenDialog(res::IDD_MAIN)
    , m_hIcon(ui::ProgramIcon())
{
}

CBackDlg::~CBackDlg() = default;

void CBackDlg::DoDataExchange(ui::DataExchange& dx)
{
    dx.Control(res::IDC_TAB, m_tab);
}

bool CBackDlg::OnInitDialog()
{
    ui::StayOpenDialog::OnInitDialog();

    m_windowMenu = std::make_unique<WindowMenu>(this, ui::FromUtf8(res::LoadString(res::IDS_ABOUTBOX)),
                                                [this] { ui::ShowAboutBox(this); });
    setWindowIcon(m_hIcon);

    m_tab->InsertItem(0, QStringLiteral("모아셈"));
    m_tab->InsertItem(1, QStringLiteral("공격력 계산기"));
    m_tab->InsertItem(2, QStringLiteral("스탯퍼 계산기"));
    m_tab->SetCurSel(0); // no notice: nothing is copied at start

    const QSize pageSize = m_tab->size();
    for (ui::Dialog* page : Pages()) {
        page->Create(m_tab);
        page->setGeometry(QRect(QPoint(0, kPageTop), pageSize));
    }
    ShowOnly(m_effPage);

    connect(m_tab, &ui::TabControl::SelectionChanged, this, &CBackDlg::OnTabSelChange);
    AddTabShortcuts();
    return true;
}

void CBackDlg::OnTabSelChange()
{
    switch (m_tab->GetCurSel()) {
    case 0:
        ShowOnly(m_effPage);
        if (m_atkPage.m_attackResult > 0) {
            m_effPage.m_totalAttack = m_atkPage.m_attackResult;
            m_effPage.m_mainStat = m_atkPage.m_mainStat;
            m_effPage.m_subStat = m_atkPage.m_subStat;
            m_effPage.m_attackPercent = m_atkPage.m_attackPercent;
            m_effPage.UpdateData(false);
        }
        if (m_statPage.m_statPercentResult > 0) {
            m_effPage.m_mainStatPercent = m_statPage.m_statPercentResult;
            m_effPage.UpdateData(false);
        }
        break;
    case 1:
        ShowOnly(m_atkPage);
        if (m_effPage.IsValidInput()) {
            m_atkPage.m_mainStat = m_effPage.m_mainStat;
            m_atkPage.m_subStat = m_effPage.m_subStat;
            m_atkPage.m_attackPercent = m_effPage.m_attackPercent;
            m_atkPage.UpdateData(false);
        }
        break;
    case 2:
        ShowOnly(m_statPage);
        break;
    default:
        break;
    }
}

std::array<ui::Dialog*, 3> CBackDlg::Pages()
{
    return {&m_effPage, &m_atkPage, &m_statPage};
}

void CBackDlg::ShowOnly(const ui::Dialog& shown)
{
    for (ui::Dialog* page : Pages())
        page->setVisible(page == &shown);
}

// Ctrl+Tab and Ctrl+PgDn (with Shift, or PgUp, backwards) turn the tabs from
// the keyboard as a click on a tab would.
void CBackDlg::AddTabShortcuts()
{
    const auto turn = [this](int step) {
        const int count = m_tab->GetItemCount();
        m_tab->SelectByUser((m_tab->GetCurSel() + step + count) % count);
    };
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [turn] { turn(1); });
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [turn] { turn(-1); });
}

void CBackDlg::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_windowMenu || !m_windowMenu->HandleContextMenu(event))
        ui::StayOpenDialog::contextMenuEvent(event);
}

bool CBackDlg::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    if (m_windowMenu && m_windowMenu->HandleNativeEvent(message, result))
        return true;
    return ui::StayOpenDialog::nativeEvent(eventType, message, result);
}
