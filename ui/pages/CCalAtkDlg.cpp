/*
 * Runs the attack-power page. DoDataExchange moves the AttackPowerModel inputs between the model
 * and their boxes, and ExchangeFields lists the same fields by name, along with the factors and
 * the result. OnInitDialog fills the job list and the first job's weapons. Job changes and
 * Calculate clicks arrive through the message map.
 */
#include "ui/pages/CCalAtkDlg.h"

#include "calc/JobCatalog.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "ui/pages/CAboutDlg.h"
#include "ui/dialog/DataExchange.h"
#include "ui/dialog/FieldList.h"
#include "ui/dialog/MessageMap.h"

#include <string>

CCalAtkDlg::CCalAtkDlg()
    : ui::StayOpenDialog(res::DialogTemplateOf(res::IDD_ATTACK))
    , m_jobCombo(*this, res::IDC_JOB)
    , m_weaponCombo(*this, res::IDC_WEAPON)
{
}

void CCalAtkDlg::DoDataExchange(ui::DataExchange& dx)
{
    dx.Number(res::IDC_ATK_STAT_ATTACK, m_statAttack, kStatAttackRange);
    dx.Number(res::IDC_ATK_MAIN_STAT, m_mainStat, kMainStatEntry);
    dx.Number(res::IDC_ATK_SUB_STAT, m_subStat, kSubStatRange);
    dx.Number(res::IDC_ATK_DAMAGE_PERCENT, m_damagePercent, kPercentRange);
    dx.Number(res::IDC_ATK_FINAL_DAMAGE_PERCENT, m_finalDamagePercent, kPercentRange);
    dx.Number(res::IDC_ATK_ATTACK_PERCENT, m_attackPercent, kPercentRange);
}

void CCalAtkDlg::ExchangeFields(ui::FieldList& fields)
{
    fields.Double("m_statAttack", m_statAttack);
    fields.Double("m_mainStat", m_mainStat);
    fields.Double("m_subStat", m_subStat);
    fields.Double("m_damagePercent", m_damagePercent);
    fields.Double("m_finalDamagePercent", m_finalDamagePercent);
    fields.Double("m_attackPercent", m_attackPercent);
    // The two factors and the result have no input box, so they travel only through this list.
    fields.Double("m_weaponFactor", m_weaponFactor);
    fields.Double("m_jobFactor", m_jobFactor);
    fields.Int32("m_attackResult", m_attackResult);
}

void CCalAtkDlg::OnInitDialog()
{
    ui::StayOpenDialog::OnInitDialog();
    const auto jobs = calc::GetJobNames();
    for (std::string_view job : jobs)
        m_jobCombo.AddString(job);
    // The weapons are filled for the first job to match the job selection set on the next line;
    // front() requires at least one job.
    FillWeapons(jobs.front());
    m_jobCombo.SetCurSel(0);
}

bool CCalAtkDlg::OnCommand(int controlId, ui::Notification code)
{
    using ui::Notification;
    static constexpr ui::MessageEntry<CCalAtkDlg> kMessageMap[] = {
        ui::On(Notification::Clicked, res::IDC_ATK_CALCULATE, &CCalAtkDlg::OnCalculate),
        ui::On(Notification::Clicked, res::IDC_ATK_ABOUT, &CCalAtkDlg::OnAbout),
        ui::On(Notification::SelectionChanged, res::IDC_JOB, &CCalAtkDlg::OnJobChanged),
    };
    return ui::Dispatch<CCalAtkDlg>(*this, kMessageMap, controlId, code);
}

void CCalAtkDlg::OnJobChanged()
{
    ReadEntriesReportingBadOnes(); // the job is taken all the same
    const std::string job = m_jobCombo.SelectedText();
    m_jobFactor = calc::GetJobFactor(job);
    FillWeapons(job);
}

void CCalAtkDlg::FillWeapons(std::string_view job)
{
    // The old job's weapons are cleared before adding, so the list holds only this job's weapons,
    // with the first one selected.
    m_weaponCombo.ResetContent();
    for (std::string_view weapon : calc::GetWeaponsOfJob(job))
        m_weaponCombo.AddString(weapon);
    m_weaponCombo.SetCurSel(0);
}

void CCalAtkDlg::OnCalculate()
{
    // Inputs are read before the factors are refreshed from both current list selections, so
    // ComputeAttackPower works on what the screen shows; its result is then written as text.
    ReadEntriesReportingBadOnes();
    RefreshFactors(m_jobCombo.SelectedText(), m_weaponCombo.SelectedText());
    ComputeAttackPower();
    SetItemText(res::IDC_ATK_RESULT, AttackResultText());
}

void CCalAtkDlg::OnAbout()
{
    ui::ShowAboutBox(*this);
}
