#include "ui/CCalAtkDlg.h"

#include "calc/JobCatalog.h"
#include "res/ResourceIds.h"
#include "ui/CAboutDlg.h"
#include "ui/DataExchange.h"
#include "ui/Utf8.h"

#include <QComboBox>
#include <QPushButton>

CCalAtkDlg::CCalAtkDlg()
    : ui::StayOpenDialog(res::IDD_ATTACK)
{
}

void CCalAtkDlg::DoDataExchange(ui::DataExchange& dx)
{
    dx.Number(1035, m_statAttack, kStatAttackEntry);
    dx.Number(1036, m_mainStat, kMainStatEntry);
    dx.Number(1037, m_subStat, kSubStatEntry);
    dx.Number(1038, m_damagePercent, kPercentEntry);
    dx.Number(1039, m_finalDamagePercent, kPercentEntry);
    dx.Number(1040, m_attackPercent, kPercentEntry);
    dx.Control(res::IDC_JOB, m_jobCombo);
    dx.Control(res::IDC_WEAPON, m_weaponCombo);
}

bool CCalAtkDlg::OnInitDialog()
{
    ui::StayOpenDialog::OnInitDialog();
    const auto jobs = calc::GetJobNames();
    for (std::string_view job : jobs)
        m_jobCombo->addItem(ui::FromUtf8(job));
    FillWeapons(jobs.front());
    m_jobCombo->setCurrentIndex(0);

    // Connected last: only the user's picks count as a job change.
    connect(m_jobCombo, &QComboBox::currentIndexChanged, this, &CCalAtkDlg::OnJobChanged);
    connect(ItemAs<QPushButton>(res::IDC_ATK_CALCULATE), &QPushButton::clicked, this, &CCalAtkDlg::OnCalculate);
    connect(ItemAs<QPushButton>(res::IDC_ATK_ABOUT), &QPushButton::clicked, this, [this] { ui::ShowAboutBox(this); });
    return true;
}

void CCalAtkDlg::OnJobChanged()
{
    UpdateData(true); // a bad entry has been reported; the job is taken all the same
    const std::string job = ui::ToUtf8(m_jobCombo->currentText());
    m_jobFactor = calc::GetJobFactor(job);
    FillWeapons(job);
}

void CCalAtkDlg::FillWeapons(std::string_view job)
{
    m_weaponCombo->clear();
    for (std::string_view weapon : calc::GetWeaponsOfJob(job))
        m_weaponCombo->addItem(ui::FromUtf8(weapon));
    m_weaponCombo->setCurrentIndex(0);
}

void CCalAtkDlg::OnCalculate()
{
    UpdateData(true); // a bad entry has been reported; the fields decide below
    RefreshFactors(ui::ToUtf8(m_jobCombo->currentText()), ui::ToUtf8(m_weaponCombo->currentText()));
    ComputeAttackPower();
    SetItemText(res::IDC_ATK_RESULT, ui::FromUtf8(AttackResultText()));
}
