#include "ui/CalStatDlg.h"

#include "res/ResourceIds.h"
#include "ui/CAboutDlg.h"
#include "ui/DataExchange.h"
#include "ui/Utf8.h"

#include <QComboBox>
#include <QPushButton>

CalStatDlg::CalStatDlg()
    : ui::StayOpenDialog(res::IDD_STAT_PERCENT)
{
}

void CalStatDlg::DoDataExchange(ui::DataExchange& dx)
{
    dx.Control(res::IDC_SKILL, m_skillCombo);
    dx.Number(1035, m_apStat, kApStatRange);
    dx.Number(1036, m_statBefore, {StatBeforeEntryFloor(), kStatBeforeMax});
    dx.Number(1037, m_statAfter, {StatAfterEntryFloor(), kStatAfterMax});
}

bool CalStatDlg::OnInitDialog()
{
    ui::StayOpenDialog::OnInitDialog();
    m_skillCombo->setCurrentIndex(0); // "15", the start value of the skill percent

    connect(m_skillCombo, &QComboBox::currentIndexChanged, this, &CalStatDlg::OnSkillChanged);
    connect(ItemAs<QPushButton>(res::IDC_STAT_CALCULATE), &QPushButton::clicked, this, &CalStatDlg::OnCalculate);
    connect(ItemAs<QPushButton>(res::IDC_STAT_ABOUT), &QPushButton::clicked, this, [this] { ui::ShowAboutBox(this); });
    return true;
}

void CalStatDlg::OnSkillChanged()
{
    UpdateData(true); // a bad entry has been reported; the skill is taken all the same
    SetSkillPercentFromText(ui::ToUtf8(m_skillCombo->itemText(m_skillCombo->currentIndex())));
}

void CalStatDlg::OnCalculate()
{
    UpdateData(true); // a bad entry has been reported; the fields decide below
    ComputeStatPercent();
    SetItemText(res::IDC_STAT_RESULT, ui::FromUtf8(StatPercentResultText()));
}
