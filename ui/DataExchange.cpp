/*
 * Runs one pass of a dialog's data exchange. Each Number call either writes a field into its edit
 * box or reads the box back into the field. The first bad entry shows a message, puts the focus
 * back on that box and sets a flag that makes every later call return at once.
 */
#include "ui/DataExchange.h"

#include "ui/Dialog.h"
#include "ui/MessageBox.h"
#include "ui/NumberText.h"
#include "ui/Utf8.h"

#include <QLineEdit>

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
    auto* edit = m_dialog.ItemAs<QLineEdit>(editId);
    if (!m_saving) {
        const QString text = FromUtf8(FormatFieldNumber(field));
        // Only a changed text is set, so an unchanged box keeps its cursor and undo history.
        if (edit->text() != text)
            edit->setText(text);
        return;
    }
    // At most kReadLength characters of the box are read.
    const std::optional<double> number = ReadNumber(ToUtf8(edit->text().left(kReadLength)));
    if (!number) {
        Fail(edit, kNotANumberMessage);
        return;
    }
    field = *number;
    if (range.Refuses(field))
        Fail(edit, RangeMessage(range.min, range.max));
}

void DataExchange::Fail(QLineEdit* edit, std::string_view message)
{
    m_failed = true;
    ShowMessage(&m_dialog, FromUtf8(message));
    // Back to the offending box with its whole text selected, ready to retype.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

} // namespace ui
