#pragma once

#include "UserDriver.h"
#include "ui/pages/CBackDlg.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace pagetest {

using Texts = std::vector<std::string>;

// The start values every edit box of each page shows.
inline const Texts kEfficiencyStart{"100", "0", "0", "1000", "0", "100", "100", "0", "0", "300", "80"};
inline const Texts kAttackStart{"5000", "1000", "100", "0", "0", "0"};
inline const Texts kStatPercentStart{"1000", "10000", "10450"};
inline constexpr std::initializer_list<int> kEfficiencyEdits{1035, 1036, 1037, 1038, 1039, 1040,
                                                             1041, 1042, 1043, 1044, 1045};
inline constexpr std::initializer_list<int> kAttackEdits{1035, 1036, 1037, 1038, 1039, 1040};
inline constexpr std::initializer_list<int> kStatPercentEdits{1035, 1036, 1037};

inline constexpr char kNotANumber[] = "숫자를 입력하십시오.";

// What a dialog's controls show: the texts of edit boxes and labels, a combo
// box's items, and its selected item.
Texts TextsOf(const ui::Dialog& dialog, std::initializer_list<int> ids);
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

    CBackDlg& Main() { return m_main; }
    CQuorinDlg& Efficiency() { return m_main.m_effPage; }
    CCalAtkDlg& Attack() { return m_main.m_atkPage; }
    CalStatDlg& StatPercent() { return m_main.m_statPage; }
    UserDriver& User() { return *m_user; }

    // Turns to a tab as the user does.
    void ChooseTab(int index);
    // The texts of message boxes shown since the last look; anything else
    // shown is a failure.
    Texts Messages();
    std::vector<ShownWindow> Shown() { return m_user->TakeShown(); }

private:
    CBackDlg m_main;
    std::unique_ptr<UserDriver> m_user;
};

std::ostream& operator<<(std::ostream& out, const ShownWindow& shown);

} // namespace pagetest
