/*
 * The attack-power page. At start it fills the job list and the first job's weapons. Button clicks
 * and job changes go through a small message map. A job change refills the weapon list and takes
 * the job's factor. Calculate reads the six number boxes, passes both selected names to
 * RefreshFactors, computes and writes the result.
 */
#include "ui/CCalAtkDlg.h"

#include "calc/JobCatalog.h"
#include "res/ResourceIds.h"
#include "ui/CAboutDlg.h"
#include "ui/DataExchange.h"
#include "ui/MessageMap.h"

#include <string>

CCalAtkDlg::CCalAtkDlg()
    : ui::StayOpenDialog(res::IDD_ATTACK)
{
}

void CCalAtkDlg::DoDataExchange(ui::DataExchange& dx)
{
    // Boxes are read in this order, so a bad entry stops the pass and the boxes after it leave
    // their fields unchanged.
    dx.Number(1035, m_statAttack, kStatAttackRange);
    dx.Number(1036, m_mainStat, kMainStatEntry);
    dx.Number(1037, m_subStat, kSubStatRange);
    dx.Number(1038, m_damagePercent, kPercentRange);
    dx.Number(1039, m_finalDamagePercent, kPercentRange);
    dx.Number(1040, m_attackPercent, kPercentRange);
    dx.Bind(res::IDC_JOB, m_jobCombo);
    dx.Bind(res::IDC_WEAPON, m_weaponCombo);
}

void CCalAtkDlg::OnInitDialog()
{
    ui::StayOpenDialog::OnInitDialog();
    // The job list must not be empty, since the first job's weapons are filled below.
    const auto jobs = calc::GetJobNames();
    for (std::string_view job : jobs)
        m_jobCombo.AddString(job);
    // Weapons start as those of the first job, matching the job selected next.
    FillWeapons(jobs.front());
    m_jobCombo.SetCurSel(0);
}

bool CCalAtkDlg::OnCommand(int controlId, ui::Notification code)
{
    using ui::Notification;
    // Dispatch returns false when no entry matches, and Dialog::WindowCommand then falls back to
    // OK and Cancel handling.
    static constexpr ui::MessageEntry<CCalAtkDlg> kMessageMap[] = {
        ui::On(Notification::Clicked, res::IDC_ATK_CALCULATE, &CCalAtkDlg::OnCalculate),
        ui::On(Notification::Clicked, res::IDC_ATK_ABOUT, &CCalAtkDlg::OnAbout),
        ui::On(Notification::SelectionChanged, res::IDC_JOB, &CCalAtkDlg::OnJobChanged),
    };
    return ui::Dispatch<CCalAtkDlg>(*this, kMessageMap, controlId, code);
}

void CCalAtkDlg::OnJobChanged()
{
    UpdateData(true); // a bad entry has been reported; the job is taken all the same
    const std::string job = m_jobCombo.SelectedText();
    // Only the job factor is taken here; Calculate later refreshes both factors from the selected
    // names.
    m_jobFactor = calc::GetJobFactor(job);
    FillWeapons(job);
}

void CCalAtkDlg::FillWeapons(std::string_view job)
{
    // Emptied first so the previous job's weapons do not stay; the first weapon is then selected.
    m_weaponCombo.ResetContent();
    for (std::string_view weapon : calc::GetWeaponsOfJob(job))
        m_weaponCombo.AddString(weapon);
    m_weaponCombo.SetCurSel(0);
}

void CCalAtkDlg::OnCalculate()
{
    UpdateData(true); // a bad entry has been reported; the fields decide below
    // Fields are saved before the factors and the computation, so the result uses the boxes as
    // typed.
    RefreshFactors(m_jobCombo.SelectedText(), m_weaponCombo.SelectedText());
    ComputeAttackPower();
    SetItemText(res::IDC_ATK_RESULT, AttackResultText());
}

void CCalAtkDlg::OnAbout()
{
    ui::ShowAboutBox(*this);
}
