#pragma once

#include "calc/FieldRange.h"

#include <string_view>

class QLineEdit;

namespace ui {

class Dialog;

// One pass of a dialog's DoDataExchange, in one direction. Each call handles
// one field; after a bad entry every later call does nothing, so the fields
// after it keep their values.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saving);

    bool IsSaving() const { return m_saving; }
    bool Failed() const { return m_failed; }

    // A number field and its edit box. Saving reads the leading number of the
    // box's text and checks it against the inclusive range: a text that does
    // not start with a number is reported and the field keeps its value; a
    // number out of range is reported and stays in the field (a bound passes,
    // and so does NaN). Loading writes the field with 15 digits, unchecked.
    void Number(int editId, double& field, calc::FieldRange range);

    // Points a member at a control of the dialog.
    template <class Widget> void Control(int controlId, Widget*& member);

private:
    void Fail(QLineEdit* edit, std::string_view message);

    Dialog& m_dialog;
    bool m_saving;
    bool m_failed = false;
};

} // namespace ui

#include "ui/Dialog.h"

template <class Widget> void ui::DataExchange::Control(int controlId, Widget*& member)
{
    if (!m_failed)
        member = m_dialog.ItemAs<Widget>(controlId);
}
