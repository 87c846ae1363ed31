#pragma once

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
inline constexpr int IDR_MAINFRAME = 128;

// The About item's command in the window menu.
inline constexpr int IDM_ABOUTBOX = 16;

// The standard command buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Main window.
inline constexpr int IDC_TAB = 1049;

// Stat-efficiency page: option boxes, result labels, equation labels, input
// captions and edit boxes are numbered in rows.
inline constexpr int IDC_OPTION_FIRST = 1000;
inline constexpr int IDC_RESULT_FIRST = 1008;
inline constexpr int IDC_EQUATION_FIRST = 1016;
inline constexpr int IDC_CAPTION_FIRST = 1024;
inline constexpr int IDC_EDIT_FIRST = 1035;
inline constexpr int IDC_EFF_CALCULATE = 1046;
inline constexpr int IDC_EFF_ABOUT = 1047;
inline constexpr int IDC_EFF_HELP = 1048;

// Attack-power page.
inline constexpr int IDC_JOB = 1050;
inline constexpr int IDC_WEAPON = 1051;
inline constexpr int IDC_ATK_CALCULATE = 1052;
inline constexpr int IDC_ATK_ABOUT = 1053;
inline constexpr int IDC_ATK_RESULT = 1123;

// Stat-percent page.
inline constexpr int IDC_SKILL = 1124;
inline constexpr int IDC_STAT_RESULT = 1125;
inline constexpr int IDC_STAT_CALCULATE = 1126;
inline constexpr int IDC_STAT_ABOUT = 1127;

} // namespace res
