/*
 * Builds one text snapshot of the main window, its three pages and the focus, so that two runs can
 * be compared whole and a difference reads as a line. ViewOfRun goes through the main dialog and
 * then Pages()[0], [1] and [2] in that fixed order. For each it writes whether the window is made
 * and shown, then a line per addressed control. It then adds the three calculators' fields bit for
 * bit. The focus line is found during that pass but written at the very end.
 */
#include "RunView.h"

#include "calc/DoubleBits.h"

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <vector>

namespace pagetest {
namespace {

// Puts the 64-bit value from calc::BitsOf as 16 hex digits beside the number printed to 17
// significant digits. That is enough digits for any double to read back exactly, so fields that
// print alike elsewhere still differ here.
std::string Bits(double value)
{
    char text[64];
    // The cast matches %llx whatever integer type BitsOf returns. The buffer holds 16 hex digits,
    // the brackets and the longest %.17g form with room to spare.
    std::snprintf(text, sizeof text, "%016llx (%.17g)", static_cast<unsigned long long>(calc::BitsOf(value)), value);
    return text;
}

// The calculators' fields, named here rather than taken from the pages'
// own lists, so that a field those lists miss shows as a difference.
std::vector<std::pair<const char*, double>> FieldsOf(const calc::StatEfficiencyModel& model)
{
    std::vector<std::pair<const char*, double>> fields{
        {"critRate", model.m_critRate},
        {"critDamage", model.m_critDamage},
        {"mainStatPercent", model.m_mainStatPercent},
        {"mainStat", model.m_mainStat},
        {"flatMainStat", model.m_flatMainStat},
        {"subStat", model.m_subStat},
        {"totalAttack", model.m_totalAttack},
        {"attackPercent", model.m_attackPercent},
        {"baseMainStat", model.m_baseMainStat},
        {"bossDamage", model.m_bossDamage},
        {"ignoreDefense", model.m_ignoreDefense},
        {"monsterDefense", model.m_monsterDefense},
    };
    // Each entry of m_results adds its own "result" line in container order, so a run with more or
    // fewer results shows as added or missing lines.
    for (const double result : model.m_results)
        fields.emplace_back("result", result);
    return fields;
}

std::vector<std::pair<const char*, double>> FieldsOf(const calc::AttackPowerModel& model)
{
    return {{"statAttack", model.m_statAttack},
            {"mainStat", model.m_mainStat},
            {"subStat", model.m_subStat},
            {"damagePercent", model.m_damagePercent},
            {"finalDamagePercent", model.m_finalDamagePercent},
            {"attackPercent", model.m_attackPercent},
            {"weaponFactor", model.m_weaponFactor},
            {"jobFactor", model.m_jobFactor},
            {"attackResult", model.m_attackResult}};
}

std::vector<std::pair<const char*, double>> FieldsOf(const calc::StatPercentModel& model)
{
    return {{"skillPercent", model.m_skillPercent},
            {"apStat", model.m_apStat},
            {"statBefore", model.m_statBefore},
            {"statAfter", model.m_statAfter},
            {"statPercentResult", model.m_statPercentResult}};
}

// Controls whose id is kUnaddressed are skipped. Every other control gets one line with its id and
// enabled state, then its text, check mark, or list items and selection by kind. Push buttons and
// icons stop after the enabled state.
void DescribeControls(std::ostringstream& out, const ui::Dialog& dialog)
{
    for (const ui::ControlTemplate& control : dialog.Template().controls) {
        if (control.id == ui::kUnaddressed)
            continue;
        out << "  " << control.id << (dialog.IsItemEnabled(control.id) ? " enabled" : " disabled");
        switch (control.kind) {
        case ui::ControlKind::Static:
        case ui::ControlKind::Edit:
            out << " \"" << dialog.GetItemText(control.id) << '"';
            break;
        case ui::ControlKind::CheckBox:
            out << (dialog.IsChecked(control.id) ? " checked" : " unchecked");
            break;
        case ui::ControlKind::ComboBox:
            out << " items";
            for (int i = 0; i < dialog.ListCount(control.id); ++i)
                out << " \"" << dialog.ListItemText(control.id, i) << '"';
            out << " selected " << dialog.ListSelection(control.id);
            break;
        case ui::ControlKind::TabControl:
            out << " selected " << dialog.ListSelection(control.id);
            break;
        case ui::ControlKind::PushButton:
        case ui::ControlKind::Icon:
            break;
        }
        out << '\n';
    }
}

void DescribeFields(std::ostringstream& out, const std::vector<std::pair<const char*, double>>& fields)
{
    for (const auto& [name, value] : fields)
        out << "  " << name << ' ' << Bits(value) << '\n';
}

} // namespace

std::string ViewOfRun(CBackDlg& main, const UserDriver& user)
{
    std::ostringstream out;
    const FocusedControl focus = user.Focus();
    std::string focusLine = "focus outside the program's dialogs\n";
    // The cast gives the braced list a single element type and fixes the order of the output.
    for (ui::Dialog* dialog : {static_cast<ui::Dialog*>(&main), main.Pages()[0], main.Pages()[1], main.Pages()[2]}) {
        out << "dialog " << dialog->Template().id << (dialog->HasWindow() ? " made" : " not made")
            << (dialog->IsWindowVisible() ? " shown" : " hidden") << '\n';
        DescribeControls(out, *dialog);
        // HasWindow is tested first so that Window() is only asked of a dialog that has one. Focus
        // in any other window leaves the default line standing.
        if (dialog->HasWindow() && focus.window == &dialog->Window())
            focusLine = "focus " + std::to_string(dialog->Template().id) + ' ' + std::to_string(focus.controlId) + '\n';
    }
    out << "fields of the efficiency page\n";
    DescribeFields(out, FieldsOf(main.m_effPage));
    out << "fields of the attack page\n";
    DescribeFields(out, FieldsOf(main.m_atkPage));
    out << "fields of the stat-percent page\n";
    DescribeFields(out, FieldsOf(main.m_statPage));
    out << focusLine;
    return out.str();
}

} // namespace pagetest
