#pragma once

#include "ui/dialog/Dialog.h"

#include <string>
#include <string_view>

// Control objects: a dialog member bound to one of its controls by number
// when the dialog is made, so that page code reads like the operations it
// uses.
namespace ui {

class BoundControl {
public:
    BoundControl(Dialog& dialog, int controlId)
        : m_dialog(dialog)
        , m_id(controlId)
    {
    }
    int Id() const { return m_id; }

protected:
    Dialog& m_dialog;
    const int m_id;
};

class ComboBox : public BoundControl {
public:
    using BoundControl::BoundControl;

    void ResetContent() { m_dialog.ListReset(m_id); }
    void AddString(std::string_view item) { m_dialog.ListAdd(m_id, item); }
    void SetCurSel(int index) { m_dialog.ListSelect(m_id, index); }
    int GetCurSel() const { return m_dialog.ListSelection(m_id); }
    int GetCount() const { return m_dialog.ListCount(m_id); }
    std::string GetLBText(int index) const { return m_dialog.ListItemText(m_id, index); }
    // The selected item's text, or an empty text when none is selected.
    std::string SelectedText() const { return GetLBText(GetCurSel()); }
};

class TabCtrl : public BoundControl {
public:
    using BoundControl::BoundControl;

    void InsertItem(int index, std::string_view text) { m_dialog.ListInsert(m_id, index, text); }
    int GetCurSel() const { return m_dialog.ListSelection(m_id); }
    void SetCurSel(int index) { m_dialog.ListSelect(m_id, index); }
    int GetItemCount() const { return m_dialog.ListCount(m_id); }
    // Where the pages go, in the tab control's pixels.
    PixelRect GetPageArea() const { return m_dialog.TabPageArea(m_id); }
    void SetPage(int index, Dialog& page) { m_dialog.TabSetPage(m_id, index, page); }
};

} // namespace ui
