#pragma once

#include "ui/dialog/DialogTemplate.h"

// Numbers of the program's resources and controls, shared by the templates
// and the code that addresses them.
namespace res {

// Dialog templates.
inline constexpr int IDD_EFFICIENCY = 9;
inline constexpr int IDD_ATTACK = 10;
inline constexpr int IDD_MAIN = 11;
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_STAT_PERCENT = 135;

// Strings and icon.
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDS_APP_TITLE = 57344;
inline constexpr int IDR_MAINFRAME = ui::kProgramIcon;

// The About item's command in the window menu.
inline constexpr int IDM_ABOUTBOX = 16;

// Main window.
inline constexpr int IDC_TAB = 1049;

// Stat-efficiency page. Its eight rows each have an option box, a result
// label and an equation label, numbered in row order from these.
inline constexpr int IDC_OPTION_FIRST = 1000;
inline constexpr int IDC_RESULT_FIRST = 1008;
inline constexpr int IDC_EQUATION_FIRST = 1016;
// Its eleven inputs.
inline constexpr int IDC_CRIT_RATE = 1035;
inline constexpr int IDC_CRIT_DAMAGE = 1036;
inline constexpr int IDC_MAIN_STAT_PERCENT = 1037;
inline constexpr int IDC_MAIN_STAT = 1038;
inline constexpr int IDC_FLAT_MAIN_STAT = 1039;
inline constexpr int IDC_SUB_STAT = 1040;
inline constexpr int IDC_TOTAL_ATTACK = 1041;
inline constexpr int IDC_ATTACK_PERCENT = 1042;
inline constexpr int IDC_BOSS_DAMAGE = 1043;
inline constexpr int IDC_MONSTER_DEFENSE = 1044;
inline constexpr int IDC_IGNORE_DEFENSE = 1045;
// The caption before each input is numbered eleven below it (1024 for 1035).
constexpr int CaptionOf(int input)
{
    return input - 11;
}
inline constexpr int IDC_EFF_CALCULATE = 1046;
inline constexpr int IDC_EFF_ABOUT = 1047;
inline constexpr int IDC_EFF_HELP = 1048;

// Attack-power page.
inline constexpr int IDC_JOB = 1050;
inline constexpr int IDC_WEAPON = 1051;
inline constexpr int IDC_ATK_STAT_ATTACK = 1035;
inline constexpr int IDC_ATK_MAIN_STAT = 1036;
inline constexpr int IDC_ATK_SUB_STAT = 1037;
inline constexpr int IDC_ATK_DAMAGE_PERCENT = 1038;
inline constexpr int IDC_ATK_FINAL_DAMAGE_PERCENT = 1039;
inline constexpr int IDC_ATK_ATTACK_PERCENT = 1040;
inline constexpr int IDC_ATK_CALCULATE = 1052;
inline constexpr int IDC_ATK_ABOUT = 1053;
inline constexpr int IDC_ATK_RESULT = 1123;

// Stat-percent page.
inline constexpr int IDC_SKILL = 1124;
inline constexpr int IDC_STAT_AP = 1035;
inline constexpr int IDC_STAT_BEFORE = 1036;
inline constexpr int IDC_STAT_AFTER = 1037;
inline constexpr int IDC_STAT_RESULT = 1125;
inline constexpr int IDC_STAT_CALCULATE = 1126;
inline constexpr int IDC_STAT_ABOUT = 1127;

} // namespace res
