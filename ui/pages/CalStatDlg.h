#pragma once

#include "calc/StatPercentModel.h"
#include "ui/dialog/Controls.h"
#include "ui/dialog/StayOpenDialog.h"

// The stat-percent page (tab 2): the skill percent, three stats and the
// computed main-stat percent.
class CalStatDlg : public ui::StayOpenDialog, public calc::StatPercentModel {
public:
    CalStatDlg();

    ui::ComboBox m_skillCombo;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    void ExchangeFields(ui::FieldList& fields) override;
    void OnInitDialog() override;
    bool OnCommand(int controlId, ui::Notification code) override;

private:
    void OnSkillChanged();
    void OnCalculate();
    void OnAbout();
};
