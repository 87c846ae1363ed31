/*
 * Runs the stat-percent page on top of StatPercentModel. DoDataExchange ties the three stat
 * entries to the model's fields, each with its own range. ExchangeFields lists those fields
 * together with the skill percent and the result. OnCommand sends clicks and the skill list's
 * selection change through a static message map. Both handlers read the entries first: a skill
 * change then sets the percent from the picked item's text, and Calculate computes the result and
 * writes its text into the result control.
 */
#include "ui/pages/CalStatDlg.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "ui/pages/CAboutDlg.h"
#include "ui/dialog/DataExchange.h"
#include "ui/dialog/FieldList.h"
#include "ui/dialog/MessageMap.h"

CalStatDlg::CalStatDlg()
    : ui::StayOpenDialog(res::DialogTemplateOf(res::IDD_STAT_PERCENT))
    , m_skillCombo(*this, res::IDC_SKILL)
{
}

void CalStatDlg::DoDataExchange(ui::DataExchange& dx)
{
    dx.Number(res::IDC_STAT_AP, m_apStat, kApStatRange);
    // The lower bounds come from the model's floor functions rather than constants, so each
    // exchange checks against the floor as the model gives it at that moment.
    dx.Number(res::IDC_STAT_BEFORE, m_statBefore, {StatBeforeEntryFloor(), kStatBeforeMax});
    dx.Number(res::IDC_STAT_AFTER, m_statAfter, {StatAfterEntryFloor(), kStatAfterMax});
}

void CalStatDlg::ExchangeFields(ui::FieldList& fields)
{
    fields.Double("m_skillPercent", m_skillPercent);
    fields.Double("m_apStat", m_apStat);
    fields.Double("m_statBefore", m_statBefore);
    fields.Double("m_statAfter", m_statAfter);
    fields.Int32("m_statPercentResult", m_statPercentResult);
}

void CalStatDlg::OnInitDialog()
{
    ui::StayOpenDialog::OnInitDialog();
    // Index 0 must stay the start item, so the list and the model's start percent agree when the
    // page opens.
    m_skillCombo.SetCurSel(0); // "15", the start value of the skill percent
}

bool CalStatDlg::OnCommand(int controlId, ui::Notification code)
{
    using ui::Notification;
    static constexpr ui::MessageEntry<CalStatDlg> kMessageMap[] = {
        ui::On(Notification::Clicked, res::IDC_STAT_CALCULATE, &CalStatDlg::OnCalculate),
        ui::On(Notification::Clicked, res::IDC_STAT_ABOUT, &CalStatDlg::OnAbout),
        ui::On(Notification::SelectionChanged, res::IDC_SKILL, &CalStatDlg::OnSkillChanged),
    };
    // Dispatch looks up the notification and control pair in the table, and its bool is what
    // OnCommand reports as handled.
    return ui::Dispatch<CalStatDlg>(*this, kMessageMap, controlId, code);
}

void CalStatDlg::OnSkillChanged()
{
    ReadEntriesReportingBadOnes(); // the skill is taken all the same
    // The percent is taken from the selected item's text, not from its index.
    SetSkillPercentFromText(m_skillCombo.GetLBText(m_skillCombo.GetCurSel()));
}

void CalStatDlg::OnCalculate()
{
    ReadEntriesReportingBadOnes();
    // The result is computed from the fields just read, so an entry typed since the last exchange
    // counts.
    ComputeStatPercent();
    SetItemText(res::IDC_STAT_RESULT, StatPercentResultText());
}

void CalStatDlg::OnAbout()
{
    ui::ShowAboutBox(*this);
}
