/*
 * Builds the main window: one tab per page, each page created as a child hosted by the tab
 * control, with only the selected page shown. Pages get their windows either all in OnInitDialog
 * or each on its first selection, and MakePage can safely run again for a page that exists. A tab
 * change reaches OnTabSelChange through the message map, which shows the page and then carries
 * figures in from the other pages.
 */
#include "ui/pages/CBackDlg.h"

#include "calc/CarryBetweenTabs.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "res/Strings.h"
#include "ui/pages/CAboutDlg.h"
#include "ui/dialog/MessageMap.h"

#include <string_view>

namespace {

// The numbers of the tab names' texts, in the order of the pages.
constexpr int kTabNameIds[] = {res::IDS_TAB_EFFICIENCY, res::IDS_TAB_ATTACK, res::IDS_TAB_STAT_PERCENT};

} // namespace

CBackDlg::CBackDlg()
    : ui::StayOpenDialog(res::DialogTemplateOf(res::IDD_MAIN))
    , m_tab(*this, res::IDC_TAB)
{
}

CBackDlg::~CBackDlg() = default;

void CBackDlg::OnInitDialog()
{
    ui::StayOpenDialog::OnInitDialog();

    // An empty string leaves the About item out of the window menu, so OnSysCommand never receives
    // that command.
    if (const std::string_view about = res::LoadString(res::IDS_ABOUTBOX); !about.empty())
        AppendWindowMenuItem(res::IDM_ABOUTBOX, about);
    SetProgramIcon();

    const auto pages = Pages();
    for (int index = 0; index < static_cast<int>(pages.size()); ++index)
        m_tab.InsertItem(index, res::LoadString(kTabNameIds[index]));
    m_tab.SetCurSel(0); // no notice: nothing is copied at start

    for (int index = 0; index < static_cast<int>(pages.size()); ++index) {
        // Page 0 always gets its window here, since it is the page shown at start.
        if (index == 0 || m_pageCreation == PageCreation::WithTheWindow)
            MakePage(index);
    }
    ShowOnly(m_effPage);
}

// A page fills the area the tab control keeps for its pages. A screen reader
// announces each page by its tab's name.
void CBackDlg::MakePage(int index)
{
    ui::Dialog& page = *Pages()[index];
    // A page already made is left alone, so repeated tab changes create nothing twice.
    if (page.HasWindow())
        return;
    page.Create(this, res::IDC_TAB);
    page.MoveWindow(m_tab.GetPageArea());
    page.SetWindowText(res::LoadString(kTabNameIds[index]));
    m_tab.SetPage(index, page);
}

void CBackDlg::ShowSelectedPage()
{
    const int selected = m_tab.GetCurSel();
    // A selection outside 0..2, such as -1, is ignored.
    if (selected < 0 || selected >= static_cast<int>(Pages().size()))
        return;
    MakePage(selected);
    ShowOnly(*Pages()[selected]);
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
    if (command == res::IDM_ABOUTBOX)
        ui::ShowAboutBox(*this);
}

void CBackDlg::OnTabSelChange()
{
    const int selected = m_tab.GetCurSel();
    if (selected < 0 || selected >= static_cast<int>(Pages().size()))
        return;
    MakePage(selected);
    switch (selected) {
    case 0: {
        ShowOnly(m_effPage);
        // UpdateData(false) writes the carried values into the page's controls, and runs only when
        // the carry reports a change; the stat page (case 2) receives nothing.
        if (calc::CarryIntoEfficiency(m_atkPage, m_statPage, m_effPage))
            m_effPage.UpdateData(false);
        break;
    }
    case 1:
        ShowOnly(m_atkPage);
        if (calc::CarryIntoAttack(m_effPage, m_atkPage))
            m_atkPage.UpdateData(false);
        break;
    case 2:
        ShowOnly(m_statPage);
        break;
    }
}

std::array<ui::Dialog*, 3> CBackDlg::Pages()
{
    return {&m_effPage, &m_atkPage, &m_statPage};
}

void CBackDlg::ShowOnly(ui::Dialog& shown)
{
    for (ui::Dialog* page : Pages())
        page->ShowWindow(page == &shown);
}
