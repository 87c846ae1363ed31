/*
 * Runs the main window: a tab control hosting three calculator pages, one shown at a time.
 * OnInitDialog adds one tab per page, creates each page inside the tab control, places it below
 * the tab labels and shows the first. Changing the tab shows the chosen page and copies the
 * figures other pages have worked out into it. The pages must be created in OnInitDialog before
 * ShowOnly or OnTabSelChange touch their windows.
 */
#include "app/CBackDlg.h"

#include "res/ResourceIds.h"
#include "res/Strings.h"
#include "ui/CAboutDlg.h"
#include "ui/DataExchange.h"
#include "ui/MessageMap.h"

#include <algorithm>
#include <string_view>

namespace {

// Pages start this many pixels below the tab control's top edge, under the
// tabs, and are as large as the whole control, which clips them.
constexpr int kPageTop = 22;

// Indexed by page position, so it needs at least as many names as Pages() returns.
constexpr std::string_view kTabNames[] = {"모아셈", "공격력 계산기", "스탯퍼 계산기"};

} // namespace

CBackDlg::CBackDlg()
    : ui::StayOpenDialog(res::IDD_MAIN)
{
}

CBackDlg::~CBackDlg() = default;

void CBackDlg::DoDataExchange(ui::DataExchange& dx)
{
    dx.Bind(res::IDC_TAB, m_tab);
}

void CBackDlg::OnInitDialog()
{
    ui::StayOpenDialog::OnInitDialog();

    if (const std::string_view about = res::LoadString(res::IDS_ABOUTBOX); !about.empty())
        AppendWindowMenuItem(res::IDM_ABOUTBOX, about);
    SetProgramIcon();

    // Each page index also indexes kTabNames, so the two lists must grow together.
    const auto pages = Pages();
    for (int index = 0; index < static_cast<int>(pages.size()); ++index)
        m_tab.InsertItem(index, kTabNames[index]);
    m_tab.SetCurSel(0); // no notice: nothing is copied at start

    const ui::PixelRect tabRect = m_tab.Rect();
    // Called after the tabs are inserted, so their label rectangles exist to measure.
    const int pageTop = PageTop();
    for (int index = 0; index < static_cast<int>(pages.size()); ++index) {
        ui::Dialog* page = pages[index];
        page->Create(this, res::IDC_TAB);
        // The page takes the control's full height but starts pageTop pixels down, so its bottom
        // runs past the control and is clipped.
        page->MoveWindow({0, pageTop, tabRect.width, tabRect.height});
        // A screen reader announces each page by its tab's name.
        page->SetWindowText(kTabNames[index]);
    }
    // Matches selection 0, hiding the other two pages created visible or not.
    ShowOnly(m_effPage);
}

bool CBackDlg::OnCommand(int controlId, ui::Notification code)
{
    static constexpr ui::MessageEntry<CBackDlg> kMessageMap[] = {
        ui::On(ui::Notification::SelectionChanged, res::IDC_TAB, &CBackDlg::OnTabSelChange),
    };
    return ui::Dispatch<CBackDlg>(*this, kMessageMap, controlId, code);
}

void CBackDlg::OnSysCommand(int command)
{
    // The low four bits of a system command are the system's own, so they are masked off before
    // comparing.
    if ((command & 0xFFF0) == res::IDM_ABOUTBOX)
        ui::ShowAboutBox(*this);
}

void CBackDlg::OnTabSelChange()
{
    switch (m_tab.GetCurSel()) {
    case 0:
        ShowOnly(m_effPage);
        // A result of zero or less counts as not yet worked out, and nothing from the attack page
        // is copied.
        if (m_atkPage.m_attackResult > 0) {
            m_effPage.m_totalAttack = m_atkPage.m_attackResult;
            m_effPage.m_mainStat = m_atkPage.m_mainStat;
            m_effPage.m_subStat = m_atkPage.m_subStat;
            m_effPage.m_attackPercent = m_atkPage.m_attackPercent;
            m_effPage.UpdateData(false);
        }
        // Checked apart from the attack result, so either page's figure can arrive alone; each
        // copy pushes the fields back to the controls.
        if (m_statPage.m_statPercentResult > 0) {
            m_effPage.m_mainStatPercent = m_statPage.m_statPercentResult;
            m_effPage.UpdateData(false);
        }
        break;
    case 1:
        ShowOnly(m_atkPage);
        // Stats reach the attack page only when the efficiency page holds valid input.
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
    // Any other index leaves the pages as they are.
    default:
        break;
    }
}

// 22 pixels, unless a larger font draws the tab names lower: a page never
// covers them.
int CBackDlg::PageTop() const
{
    int top = kPageTop;
    // Example: label bottoms of 20, 24 and 24 give 24; if none is below 22, the result stays 22.
    for (int index = 0; index < m_tab.GetItemCount(); ++index)
        top = std::max(top, m_tab.GetLabelRect(index).Bottom());
    return top;
}

std::array<ui::Dialog*, 3> CBackDlg::Pages()
{
    // This order fixes the tab indexes that OnTabSelChange switches on.
    return {&m_effPage, &m_atkPage, &m_statPage};
}

void CBackDlg::ShowOnly(const ui::Dialog& shown)
{
    // Compares addresses: a page that is not one of these three leaves all of them hidden.
    for (ui::Dialog* page : Pages())
        page->ShowWindow(page == &shown);
}
