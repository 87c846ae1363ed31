#pragma once

#include "UserDriver.h"
#include "res/ResourceIds.h"
#include "ui/pages/CBackDlg.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace pagetest {

using Texts = std::vector<std::string>;
using Entry = std::pair<int, std::string>; // a control and what the user puts in it

// The start values every edit box of each page shows.
inline const Texts kEfficiencyStart{"100", "0", "0", "1000", "0", "100", "100", "0", "0", "300", "80"};
inline const Texts kAttackStart{"5000", "1000", "100", "0", "0", "0"};
inline const Texts kStatPercentStart{"1000", "10000", "10450"};
inline constexpr std::initializer_list<int> kEfficiencyEdits{1035, 1036, 1037, 1038, 1039, 1040,
                                                             1041, 1042, 1043, 1044, 1045};
inline constexpr std::initializer_list<int> kAttackEdits{1035, 1036, 1037, 1038, 1039, 1040};
inline constexpr std::initializer_list<int> kStatPercentEdits{1035, 1036, 1037};

// The result labels of the first page, before any Calculate and after one on
// the start values.
inline constexpr std::initializer_list<int> kEfficiencyResults{1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015};
inline const Texts kEfficiencyNoResults{"주스탯 +0.00000",  "주스탯 +0.00000", "주스탯 +0.00000%", "공(마력) +0.00000",
                                        "주스탯 +0.00000%", "보공 +0.00000%",  "방무 +0.00000%",   "공(마력) +0.00000"};
inline const Texts kEfficiencyStartResults{"주스탯 +10.25000", "주스탯 +10.00000", "주스탯 +0.75926%",
                                           "공(마력) +0.97561", "주스탯 +1.02500%", "보공 +1.00000%",
                                           "방무 +0.66667%",   "공(마력) +1.00000"};

// Figures for the first page's edit boxes, in their order, that differ from
// every start value and that the page takes as they are; and the results of
// a Calculate on them, worked out by the formulas of
// tests/reference/make_reference_tables.py.
inline const Texts kEfficiencyOwnFigures{"60", "35", "150", "20000", "2000", "1500", "1800", "40", "90", "250", "85"};
inline const Texts kEfficiencyOwnResults{"주스탯 +4.52778",  "주스탯 +28.80000", "주스탯 +1.19572%",
                                         "공(마력) +6.36074", "주스탯 +2.02133%", "보공 +1.35714%",
                                         "방무 +1.19048%",   "공(마력) +9.47368"};

// What the tests use of each tab's page.
struct PageControls {
    std::initializer_list<int> edits;
    std::initializer_list<int> results;
    int calculate;
    int about;
};
inline const PageControls kPages[] = {
    {kEfficiencyEdits, kEfficiencyResults, res::IDC_EFF_CALCULATE, res::IDC_EFF_ABOUT},
    {kAttackEdits, {res::IDC_ATK_RESULT}, res::IDC_ATK_CALCULATE, res::IDC_ATK_ABOUT},
    {kStatPercentEdits, {res::IDC_STAT_RESULT}, res::IDC_STAT_CALCULATE, res::IDC_STAT_ABOUT},
};

inline constexpr char kNotANumber[] = "숫자를 입력하십시오.";

// What a dialog's controls show: the texts of edit boxes and labels, a combo
// box's items, and its selected item.
Texts TextsOf(const ui::Dialog& dialog, std::initializer_list<int> ids);
// Each of the controls with the text of the same place, to type.
std::vector<Entry> Entries(std::initializer_list<int> ids, const Texts& texts);
Texts ComboItems(const ui::Dialog& dialog, int comboId);
std::string SelectedItem(const ui::Dialog& dialog, int comboId);

// The main window as the program starts it, shown, with its three pages, and
// a driver that acts on it as a user does.
class PageTest : public ::testing::Test {
protected:
    explicit PageTest(CBackDlg::PageCreation pages = CBackDlg::PageCreation::WithTheWindow);
    ~PageTest() override;

    // Every modal window a test caused must have been looked at.
    void TearDown() override;

    CBackDlg& Main() { return *m_main; }
    CQuorinDlg& Efficiency() { return m_main->m_effPage; }
    CCalAtkDlg& Attack() { return m_main->m_atkPage; }
    CalStatDlg& StatPercent() { return m_main->m_statPage; }
    // The page of a tab.
    ui::Dialog& Page(int tab) { return *m_main->Pages()[static_cast<std::size_t>(tab)]; }
    UserDriver& User() { return *m_user; }

    // Closes the main window and starts the program's afresh, its pages
    // made as before: what a reloaded web page does.
    void ReopenMain();

    // Turns to a tab as the user does.
    void ChooseTab(int index);
    // The texts of message boxes shown since the last look; anything else
    // shown is a failure.
    Texts Messages();
    std::vector<ShownWindow> Shown() { return m_user->TakeShown(); }

private:
    void OpenMain();

    CBackDlg::PageCreation m_pageCreation;
    std::unique_ptr<CBackDlg> m_main;
    std::unique_ptr<UserDriver> m_user;
};

std::ostream& operator<<(std::ostream& out, const ShownWindow& shown);

} // namespace pagetest
