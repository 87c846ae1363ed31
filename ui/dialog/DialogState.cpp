/*
 * Takes a dialog's addressed controls and model fields out as plain data, and puts them back
 * through the dialog's own operations. ShapeOfDialog and TakeDialogState both walk the template's
 * controls in template order, skip the kUnaddressed ones, and then let ExchangeFields list the
 * fields into a FieldList. PutDialogState reverses this. It restores the fields first from the
 * kept values, then each kept control's content and, last, its enabled state. It finally calls
 * OnStateRestored so that what is derived from them is renewed.
 */
#include "ui/dialog/DialogState.h"

#include "ui/dialog/Dialog.h"
#include "ui/dialog/FieldList.h"
#include "ui/dialog/Utf8.h"

#include <string>
#include <vector>

namespace ui {
namespace {

std::string KeptText(std::string_view text)
{
    // Bytes that are not UTF-8 are replaced first, and the result is then cut to
    // kMaxSnapshotTextBytes.
    return std::string(FirstBytes(ValidUtf8(text), kMaxSnapshotTextBytes));
}

std::vector<std::string> ItemsOf(const Dialog& dialog, int controlId)
{
    std::vector<std::string> items;
    // A page whose window is not made yet reads as zero items, so it gives an empty list.
    for (int i = 0; i < dialog.ListCount(controlId); ++i)
        items.push_back(KeptText(dialog.ListItemText(controlId, i)));
    return items;
}

} // namespace

DialogShape ShapeOfDialog(Dialog& dialog)
{
    DialogShape shape{.id = dialog.Template().id};
    for (const ControlTemplate& control : dialog.Template().controls) {
        if (control.id == kUnaddressed)
            continue;
        // Only tab controls record a count, read from the window rather than from the template.
        const int tabs = control.kind == ControlKind::TabControl ? dialog.ListCount(control.id) : 0;
        shape.controls.push_back({control.id, control.kind, tabs});
    }
    FieldList fields;
    dialog.ExchangeFields(fields);
    shape.fields = fields.Shapes();
    return shape;
}

DialogState TakeDialogState(Dialog& dialog)
{
    DialogState state{.id = dialog.Template().id};
    for (const ControlTemplate& control : dialog.Template().controls) {
        if (control.id == kUnaddressed)
            continue;
        // Every addressed control gets an entry, even push buttons and icons, so that its enabled
        // state is kept.
        ControlState taken{.id = control.id, .kind = control.kind, .enabled = dialog.IsItemEnabled(control.id)};
        switch (control.kind) {
        case ControlKind::Static:
        case ControlKind::Edit:
            taken.text = KeptText(dialog.GetItemText(control.id));
            break;
        case ControlKind::CheckBox:
            taken.checked = dialog.IsChecked(control.id);
            break;
        case ControlKind::ComboBox:
            taken.items = ItemsOf(dialog, control.id);
            taken.selection = dialog.ListSelection(control.id);
            break;
        case ControlKind::TabControl:
            taken.selection = dialog.ListSelection(control.id);
            break;
        case ControlKind::PushButton:
        case ControlKind::Icon:
            break;
        }
        state.controls.push_back(std::move(taken));
    }
    FieldList fields;
    dialog.ExchangeFields(fields);
    // The fixed ExchangeFields order decides which value belongs to which field when
    // PutDialogState hands them back.
    state.fields = fields.Values();
    return state;
}

void PutDialogState(Dialog& dialog, const DialogState& state)
{
    // A FieldList built from kept values makes ExchangeFields put them into the fields instead of
    // taking them out.
    FieldList fields(state.fields);
    dialog.ExchangeFields(fields);
    for (const ControlState& control : state.controls) {
        switch (control.kind) {
        case ControlKind::Static:
        case ControlKind::Edit:
            // An unchanged label keeps the fitting it has.
            if (dialog.GetItemText(control.id) != control.text)
                dialog.SetItemText(control.id, control.text);
            break;
        case ControlKind::CheckBox:
            dialog.SetChecked(control.id, control.checked);
            break;
        case ControlKind::ComboBox:
            // The list is rebuilt only when its items differ, and the kept selection is then set
            // either way.
            if (ItemsOf(dialog, control.id) != control.items) {
                dialog.ListReset(control.id);
                for (const std::string& item : control.items)
                    dialog.ListAdd(control.id, item);
            }
            dialog.ListSelect(control.id, control.selection);
            break;
        case ControlKind::TabControl:
            dialog.ListSelect(control.id, control.selection);
            break;
        case ControlKind::PushButton:
        case ControlKind::Icon:
            break;
        }
        // This applies to every kept control, including buttons and icons, after its content is
        // set.
        dialog.EnableItem(control.id, control.enabled);
    }
    // It runs once, after all fields and controls are back.
    dialog.OnStateRestored();
}

} // namespace ui
