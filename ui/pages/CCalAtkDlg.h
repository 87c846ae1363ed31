#pragma once

#include "calc/AttackPowerModel.h"
#include "ui/dialog/Controls.h"
#include "ui/dialog/StayOpenDialog.h"

#include <string_view>

// The attack-power page (tab 1): job and weapon lists, six inputs and the
// computed attack. Picking a job refills the weapon list; only Calculate
// takes the weapon's factor.
class CCalAtkDlg : public ui::StayOpenDialog, public calc::AttackPowerModel {
public:
    CCalAtkDlg();

    ui::ComboBox m_jobCombo;
    ui::ComboBox m_weaponCombo;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    void ExchangeFields(ui::FieldList& fields) override;
    void OnInitDialog() override;
    bool OnCommand(int controlId, ui::Notification code) override;

private:
    void OnJobChanged();
    void OnCalculate();
    void OnAbout();
    void FillWeapons(std::string_view job);
};
