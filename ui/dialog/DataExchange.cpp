/*
 * Moves one number between an edit box and its double field. Loading formats the field; saving
 * parses the box and checks the range. The first failure latches and makes every later call a
 * no-op.
 */
#include "ui/dialog/DataExchange.h"

#include "ui/dialog/Dialog.h"
#include "calc/NumberText.h"

#include <optional>
#include <string>

namespace ui {

DataExchange::DataExchange(Dialog& dialog, bool saving)
    : m_dialog(dialog)
    , m_saving(saving)
{
}

void DataExchange::Number(int editId, double& field, calc::FieldRange range)
{
    if (m_failed)
        return;
    if (!m_saving) {
        const std::string text = calc::FormatFieldNumber(field);
        if (m_dialog.GetItemText(editId) != text)
            m_dialog.SetItemText(editId, text);
        return;
    }
    const std::optional<double> number = calc::ReadNumber(m_dialog.GetItemText(editId));
    if (!number) {
        Fail(editId, calc::kNotANumberMessage);
        return;
    }
    // The value is stored before the range check, so a number out of range stays in the field.
    field = *number;
    if (range.Refuses(field))
        Fail(editId, calc::RangeMessage(range.min, range.max));
}

void DataExchange::Fail(int editId, std::string_view message)
{
    m_failed = true;
    m_dialog.MessageBox(message);
    // Back to the offending box with its whole text selected, ready to retype.
    m_dialog.GotoItem(editId);
}

} // namespace ui
