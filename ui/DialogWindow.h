#pragma once

#include "ui/Dialog.h"

#include <string>
#include <string_view>

namespace ui {

// The toolkit's part of a dialog: one window built from the dialog's
// template, and the controls in it addressed by number. A backend (ui/qt/,
// ui/win32/) implements it and reports clicks, selections, keys and the
// window menu back through the Dialog's Window... methods.
//
// A call that names a control the dialog does not have does nothing and
// reads as empty, zero or false.
class DialogWindow {
public:
    virtual ~DialogWindow() = default;

    // Makes the window and its controls; then calls Dialog::WindowCreated.
    virtual void Create(DialogWindow* parent, int hostControlId) = 0;
    virtual int RunModal(DialogWindow* owner) = 0;
    virtual void End(int result) = 0;
    virtual bool Exists() const = 0;

    virtual void Show(bool show) = 0;
    virtual bool IsVisible() const = 0;
    virtual void Move(const PixelRect& rect) = 0;
    virtual PixelRect ItemRect(int controlId) const = 0;

    virtual void SetItemText(int controlId, std::string_view text) = 0;
    virtual std::string ItemText(int controlId) const = 0;
    virtual void EnableItem(int controlId, bool enable) = 0;
    virtual bool IsItemEnabled(int controlId) const = 0;
    virtual bool IsChecked(int controlId) const = 0;
    virtual void SetChecked(int controlId, bool checked) = 0;
    virtual void GotoItem(int controlId) = 0;
    virtual void SetAccessibleName(int controlId, std::string_view name) = 0;

    virtual void ComboReset(int controlId) = 0;
    virtual void ComboAdd(int controlId, std::string_view item) = 0;
    virtual void ComboSetCurSel(int controlId, int index) = 0;
    virtual int ComboGetCurSel(int controlId) const = 0;
    virtual int ComboCount(int controlId) const = 0;
    virtual std::string ComboItemText(int controlId, int index) const = 0;

    virtual void TabInsertItem(int controlId, int index, std::string_view text) = 0;
    virtual int TabGetCurSel(int controlId) const = 0;
    virtual void TabSetCurSel(int controlId, int index) = 0;
    virtual int TabItemCount(int controlId) const = 0;
    virtual PixelRect TabLabelRect(int controlId, int index) const = 0;

    virtual void AppendWindowMenuItem(int command, std::string_view text) = 0;
    virtual void SetTitle(std::string_view title) = 0;
    virtual void SetProgramIcon() = 0;
    virtual void MessageBox(std::string_view text, MessageIcon icon) = 0;
};

} // namespace ui
