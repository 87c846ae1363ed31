#pragma once

#include "calc/StatEfficiencyModel.h"
#include "ui/dialog/StayOpenDialog.h"

#include <string_view>

// The stat-efficiency page (tab 0). Its fields are those of the calculator.
// Eight option boxes choose which equivalences to compute; each enables the
// inputs its equivalence needs, and an input that no checked box needs any
// longer is disabled and set back to its start value.
class CQuorinDlg : public ui::StayOpenDialog, public calc::StatEfficiencyModel {
public:
    CQuorinDlg();

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    void ExchangeFields(ui::FieldList& fields) override;
    void OnInitDialog() override;
    void OnStateRestored() override;
    bool OnCommand(int controlId, ui::Notification code) override;

private:
    void OnOptionClicked(int box);
    void OnCalculate();
    void OnAbout();
    void OnHelp();
    void AnnounceRow(int row, std::string_view result);
    // Enables the main-stat inputs while one of the first five boxes is
    // checked; otherwise disables them and puts their start values back.
    void RefreshMainStatInputs();
    void EnableGroup(int group, bool enable);
    void ResetGroup(int group);
    bool IsUsedByAnotherCheckedRow(int group, int row) const;
};
