#pragma once

#include "calc/AttackPowerModel.h"
#include "ui/StayOpenDialog.h"

class QComboBox;

// The attack-power page (tab 1): job and weapon lists, six inputs and the
// computed attack. Picking a job refills the weapon list; only Calculate
// takes the weapon's factor.
class CCalAtkDlg : public ui::StayOpenDialog, public calc::AttackPowerModel {
    Q_OBJECT

public:
    CCalAtkDlg();

    QComboBox* m_jobCombo = nullptr;
    QComboBox* m_weaponCombo = nullptr;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void OnJobChanged();
    void OnCalculate();
    void FillWeapons(std::string_view job);
};
