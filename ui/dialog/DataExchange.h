#pragma once

#include "calc/FieldRange.h"

#include <string_view>

namespace ui {

class Dialog;

// One pass of a dialog's DoDataExchange, in one direction. Each call handles
// one field; after a bad entry every later call does nothing, so the fields
// after it keep their values.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saving);

    bool Failed() const { return m_failed; }

    // A number field and its edit box. Saving reads the leading number of the
    // box's text and checks it against the inclusive range: a text that does
    // not start with a number is reported and the field keeps its value; a
    // number out of range is reported and stays in the field (a bound passes,
    // and so does NaN). Loading writes the field with 15 digits, unchecked.
    void Number(int editId, double& field, calc::FieldRange range);

private:
    void Fail(int editId, std::string_view message);

    Dialog& m_dialog;
    bool m_saving;
    bool m_failed = false;
};

} // namespace ui
