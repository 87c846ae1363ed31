#pragma once

#include "calc/StatPercentModel.h"
#include "ui/StayOpenDialog.h"

class QComboBox;

// The stat-percent page (tab 2): the skill percent, three stats and the
// computed main-stat percent.
class CalStatDlg : public ui::StayOpenDialog, public calc::StatPercentModel {
    Q_OBJECT

public:
    CalStatDlg();

    QComboBox* m_skillCombo = nullptr;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void OnSkillChanged();
    void OnCalculate();
};
