/*
 * Runs the stat-efficiency page: one row per result, each with an option box that turns its
 * equation and result labels on and off. Input boxes come in groups (kGroups), each serving some
 * rows. A group is enabled while any row it serves is checked, and is reset to the Model's start
 * values once the last such row is unchecked. After every option click, RefreshMainStatInputs
 * applies its own check to the main-stat group. Each option box also carries an accessible name
 * built from its row's equation and current result.
 */
#include "ui/pages/CQuorinDlg.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "res/Strings.h"
#include "ui/pages/CAboutDlg.h"
#include "ui/dialog/DataExchange.h"
#include "ui/dialog/FieldList.h"
#include "ui/pages/EfficiencyInputGroups.h"
#include "ui/dialog/MessageMap.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using namespace ui::efficiency;

constexpr int kRowCount = Model::kResultCount;

bool GroupServesRow(const InputGroup& group, int row)
{
    return std::find(group.rows.begin(), group.rows.end(), row) != group.rows.end();
}

// The text with its runs of blanks made single and its ends trimmed: the
// equation labels space their parts for the eye, not for the ear.
std::string Simplified(std::string_view text)
{
    // Example: "  a  +  b " becomes "a + b": leading blanks are dropped while the result is empty,
    // each run of blanks adds one blank, and the trailing one is popped. Only ' ' counts as a
    // blank.
    std::string simple;
    for (char c : text) {
        if (c != ' ')
            simple += c;
        else if (!simple.empty() && simple.back() != ' ')
            simple += ' ';
    }
    if (!simple.empty() && simple.back() == ' ')
        simple.pop_back();
    return simple;
}

} // namespace

CQuorinDlg::CQuorinDlg()
    : ui::StayOpenDialog(res::DialogTemplateOf(res::IDD_EFFICIENCY))
{
}

void CQuorinDlg::DoDataExchange(ui::DataExchange& dx)
{
    dx.Number(res::IDC_CRIT_RATE, m_critRate, kCritRateRange);
    dx.Number(res::IDC_CRIT_DAMAGE, m_critDamage, kCritDamageRange);
    dx.Number(res::IDC_MAIN_STAT_PERCENT, m_mainStatPercent, kMainStatPercentRange);
    dx.Number(res::IDC_MAIN_STAT, m_mainStat, kMainStatEntry);
    // This box's upper bound, and the ignore-defense box's lower bound below, are computed by a
    // call on each exchange instead of being fixed ranges.
    dx.Number(res::IDC_FLAT_MAIN_STAT, m_flatMainStat, {0, FlatMainStatCeiling()});
    dx.Number(res::IDC_SUB_STAT, m_subStat, kSubStatRange);
    dx.Number(res::IDC_TOTAL_ATTACK, m_totalAttack, kTotalAttackEntry);
    dx.Number(res::IDC_ATTACK_PERCENT, m_attackPercent, kAttackPercentRange);
    dx.Number(res::IDC_BOSS_DAMAGE, m_bossDamage, kBossDamageRange);
    dx.Number(res::IDC_MONSTER_DEFENSE, m_monsterDefense, kMonsterDefenseRange);
    dx.Number(res::IDC_IGNORE_DEFENSE, m_ignoreDefense, {IgnoreDefenseFloor(), kIgnoreDefenseMax});
}

void CQuorinDlg::ExchangeFields(ui::FieldList& fields)
{
    fields.Double("m_critRate", m_critRate);
    fields.Double("m_critDamage", m_critDamage);
    fields.Double("m_mainStatPercent", m_mainStatPercent);
    fields.Double("m_mainStat", m_mainStat);
    fields.Double("m_flatMainStat", m_flatMainStat);
    fields.Double("m_subStat", m_subStat);
    fields.Double("m_totalAttack", m_totalAttack);
    fields.Double("m_attackPercent", m_attackPercent);
    // m_baseMainStat and m_results have no input box but are kept by name with the rest.
    fields.Double("m_baseMainStat", m_baseMainStat);
    fields.Doubles("m_results", m_results);
    fields.Double("m_bossDamage", m_bossDamage);
    fields.Double("m_ignoreDefense", m_ignoreDefense);
    fields.Double("m_monsterDefense", m_monsterDefense);
}

void CQuorinDlg::OnInitDialog()
{
    ui::StayOpenDialog::OnInitDialog();
    for (int row = 0; row < kRowCount; ++row) {
        // Every row starts checked, and its accessible name gets the result label's template text.
        SetChecked(res::IDC_OPTION_FIRST + row, true);
        AnnounceRow(row, Template().Find(res::IDC_RESULT_FIRST + row)->text);
    }
}

// Each row's name for screen readers follows its labels.
void CQuorinDlg::OnStateRestored()
{
    for (int row = 0; row < kRowCount; ++row)
        AnnounceRow(row, GetItemText(res::IDC_RESULT_FIRST + row));
}

bool CQuorinDlg::OnCommand(int controlId, ui::Notification code)
{
    using ui::Notification;
    static constexpr ui::MessageEntry<CQuorinDlg> kMessageMap[] = {
        ui::OnRange(Notification::Clicked, res::IDC_OPTION_FIRST, res::IDC_OPTION_FIRST + kRowCount - 1,
                    &CQuorinDlg::OnOptionClicked),
        ui::On(Notification::Clicked, res::IDC_EFF_ABOUT, &CQuorinDlg::OnAbout),
        ui::On(Notification::Clicked, res::IDC_EFF_CALCULATE, &CQuorinDlg::OnCalculate),
        ui::On(Notification::Clicked, res::IDC_EFF_HELP, &CQuorinDlg::OnHelp),
    };
    return ui::Dispatch<CQuorinDlg>(*this, kMessageMap, controlId, code);
}

void CQuorinDlg::OnOptionClicked(int box)
{
    // Rows, result labels and equation labels share offsets: box IDC_OPTION_FIRST + 2 is row 2,
    // with labels IDC_RESULT_FIRST + 2 and IDC_EQUATION_FIRST + 2.
    const int row = box - res::IDC_OPTION_FIRST;
    const int resultLabel = res::IDC_RESULT_FIRST + row;
    const int equationLabel = res::IDC_EQUATION_FIRST + row;
    // The box's state is read after the click has toggled it, so checked means the row was just
    // turned on.
    if (IsChecked(res::IDC_OPTION_FIRST + row)) {
        EnableItem(resultLabel, true);
        EnableItem(equationLabel, true);
        for (int group = 0; group < static_cast<int>(kGroups.size()); ++group) {
            if (group != kMainStat && GroupServesRow(kGroups[group], row))
                EnableGroup(group, true);
        }
    } else {
        // Unchecking puts the result label back to its template text and announces that text.
        const std::string_view noResult = Template().Find(resultLabel)->text;
        SetItemText(resultLabel, noResult);
        AnnounceRow(row, noResult);
        EnableItem(resultLabel, false);
        EnableItem(equationLabel, false);
        // The main-stat group has its own rule, below.
        bool released = false;
        for (int group = 0; group < static_cast<int>(kGroups.size()); ++group) {
            // A group is released only if it serves this row and no other checked row still uses
            // it.
            if (group == kMainStat || !GroupServesRow(kGroups[group], row) || IsUsedByAnotherCheckedRow(group, row))
                continue;
            EnableGroup(group, false);
            ResetGroup(group);
            released = true;
        }
        // One UpdateData(false) after the loop writes all the reset fields back to their boxes.
        if (released)
            UpdateData(false);
    }
    RefreshMainStatInputs();
}

void CQuorinDlg::RefreshMainStatInputs()
{
    const auto& rows = kGroups[kMainStat].rows;
    // The group is needed while any of its rows is checked, the clicked row included.
    const bool needed =
        std::any_of(rows.begin(), rows.end(), [this](int row) { return IsChecked(res::IDC_OPTION_FIRST + row); });
    EnableGroup(kMainStat, needed);
    if (!needed) {
        ResetGroup(kMainStat);
        UpdateData(false);
    }
}

void CQuorinDlg::EnableGroup(int group, bool enable)
{
    for (int control : kGroups[group].controls)
        EnableItem(control, enable);
}

void CQuorinDlg::ResetGroup(int group)
{
    // A default-constructed Model, built once, supplies each field's start value through the
    // group's member pointers.
    static const Model kStartValues;
    for (Field field : kGroups[group].fields)
        this->*field = kStartValues.*field;
}

bool CQuorinDlg::IsUsedByAnotherCheckedRow(int group, int row) const
{
    const auto& rows = kGroups[group].rows;
    return std::any_of(rows.begin(), rows.end(), [this, row](int other) {
        return other != row && IsChecked(res::IDC_OPTION_FIRST + other);
    });
}

void CQuorinDlg::OnCalculate()
{
    ReadEntriesReportingBadOnes();
    ComputeEquivalences();
    for (int row = 0; row < kRowCount; ++row) {
        // Unchecked rows show a result of 0 even if ComputeEquivalences worked one out.
        if (!IsChecked(res::IDC_OPTION_FIRST + row))
            m_results[row] = 0;
        const std::string result = ResultText(row);
        SetItemText(res::IDC_RESULT_FIRST + row, result);
        AnnounceRow(row, result);
    }
    // Writes the model's values back to the boxes once every row is done.
    UpdateData(false);
}

// A screen reader announces a row as one line, as it reads on screen: the
// option box carries the row's equation and the result the row shows.
void CQuorinDlg::AnnounceRow(int row, std::string_view result)
{
    const std::string_view equation = Template().Find(res::IDC_EQUATION_FIRST + row)->text;
    // Example: an equation "x  =  y" with the result "12" gives the name "x = y 12".
    SetAccessibleName(res::IDC_OPTION_FIRST + row, Simplified(equation) + " " + std::string(result));
}

void CQuorinDlg::OnAbout()
{
    ui::ShowAboutBox(*this);
}

void CQuorinDlg::OnHelp()
{
    MessageBox(res::LoadString(res::IDS_EFF_HELP), ui::MessageIcon::Information);
}
