#pragma once

#include "ui/DialogWindow.h"

#include <QDialog>

#include <map>
#include <utility>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QMenu;

namespace ui {

class TabControl;

// A dialog's window on Qt Widgets. The window and its controls are made
// when the dialog is created or first shown, not when the object is made:
// then the dialog's OnInitDialog runs once, after every control exists.
// Controls are named "ctl" and their number, so that tests and accessibility
// tools can find them, and the window is named after its dialog's class.
//
// Keyboard, as in a Windows dialog: Escape ends the dialog through OnCancel;
// Enter presses the focused push button, else the default button, else runs
// OnOK. The dialog sees both keys first.
class QtDialogWindow : public QDialog, public DialogWindow {
    Q_OBJECT

public:
    explicit QtDialogWindow(Dialog& dialog);

    // Makes the window's controls and runs the dialog's OnInitDialog, unless
    // that has been done. A hidden page waits for this until it is shown or
    // one of its controls is asked for.
    void EnsureCreated();
    // Puts the focus on the first control that Tab reaches in this window.
    void FocusFirstControl();

    // The control with this number, or nullptr.
    QWidget* Item(int controlId) const;
    template <class Widget> Widget* ItemAs(int controlId) const { return qobject_cast<Widget*>(Item(controlId)); }

    void Create(DialogWindow* parent, int hostControlId) override;
    int RunModal(DialogWindow* owner) override;
    void End(int result) override;
    bool Exists() const override { return m_created; }

    void Show(bool show) override;
    bool IsVisible() const override;
    void Move(const PixelRect& rect) override;
    PixelRect ItemRect(int controlId) const override;

    void SetItemText(int controlId, std::string_view text) override;
    std::string ItemText(int controlId) const override;
    void EnableItem(int controlId, bool enable) override;
    bool IsItemEnabled(int controlId) const override;
    bool IsChecked(int controlId) const override;
    void SetChecked(int controlId, bool checked) override;
    void GotoItem(int controlId) override;
    void SetAccessibleName(int controlId, std::string_view name) override;

    void ComboReset(int controlId) override;
    void ComboAdd(int controlId, std::string_view item) override;
    void ComboSetCurSel(int controlId, int index) override;
    int ComboGetCurSel(int controlId) const override;
    int ComboCount(int controlId) const override;
    std::string ComboItemText(int controlId, int index) const override;

    void TabInsertItem(int controlId, int index, std::string_view text) override;
    int TabGetCurSel(int controlId) const override;
    void TabSetCurSel(int controlId, int index) override;
    int TabItemCount(int controlId) const override;
    PixelRect TabLabelRect(int controlId, int index) const override;

    void AppendWindowMenuItem(int command, std::string_view text) override;
    void SetTitle(std::string_view title) override;
    void SetProgramIcon() override;
    void MessageBox(std::string_view text, MessageIcon icon) override;

    void setVisible(bool visible) override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:

    void ConnectNotifications();
    void AddTabShortcuts(TabControl* tabs);
    void PressDefaultButtonOrOk();
    void ExecWindowMenu(QMenu& menu, const QPoint& globalPos);
    void ShowEditMenu(QLineEdit* edit, const QPoint& pos);

    Dialog& m_dialog;
    std::map<int, QWidget*> m_items;
    std::vector<std::pair<int, QString>> m_windowMenu;
    bool m_created = false;
    bool m_placed = false; // moved into its host before its controls were made
    bool m_iconPending = false; // set once the first frame is painted
};

// The Qt window of a dialog.
QtDialogWindow& WindowOf(const Dialog& dialog);

} // namespace ui
