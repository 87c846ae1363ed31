#pragma once

#include "ui/dialog/DialogWindow.h"

#include <QDialog>
#include <QPointer>

#include <map>
#include <utility>
#include <vector>

class QLineEdit;
class QMenu;

namespace ui {

class DialogWidget;
class TabControl;

// A dialog's window on Qt Widgets: a QDialog made from the dialog's template
// when the dialog is created, with every control. Controls are named "ctl"
// and their number, so that tests and accessibility tools can find them, and
// the window is named after its dialog's class.
//
// Ownership: a page belongs to the control that holds it, as any Qt child
// does; a top-level window belongs to this object. Either way this object
// holds the window through a guarded pointer, and closes it early when its
// dialog goes first.
//
// Keyboard: Escape, Enter and the tab-turning keys go to the dialog holding
// the focus (DialogEvents::KeyPressed), which also gives them the dialog
// manager's meaning, as Qt has no dialog manager.
class QtDialogWindow final : public DialogWindow {
public:
    explicit QtDialogWindow(DialogEvents& events);
    ~QtDialogWindow() override;
    QtDialogWindow(const QtDialogWindow&) = delete;
    QtDialogWindow& operator=(const QtDialogWindow&) = delete;

    // The window, or nullptr before the dialog is created.
    DialogWidget* Widget() const;
    // The control with this number, or nullptr.
    QWidget* Item(int controlId) const;
    template <class Control> Control* ItemAs(int controlId) const { return qobject_cast<Control*>(Item(controlId)); }
    // The program's dialog window that this widget is, or nullptr.
    static QtDialogWindow* Of(const QWidget* widget);
    // The program's dialog window that holds this widget, or nullptr.
    static QtDialogWindow* Holding(const QWidget* widget);

    bool Create(DialogWindow* parent, int hostControlId) noexcept override;
    std::optional<int> DoModal(DialogWindow* owner) noexcept override;
    void EndDialog(int result) noexcept override;
    bool HasWindow() const noexcept override;

    void ShowWindow(bool show) noexcept override;
    bool IsWindowVisible() const noexcept override;
    void MoveWindow(const PixelRect& rect) noexcept override;
    PixelRect ItemRect(int controlId) const noexcept override;
    void SetWindowText(std::string_view title) noexcept override;

    bool HasFocus() const noexcept override;
    bool FocusIsVisible() const noexcept override;
    int FocusedItem() const noexcept override;
    void FocusFirstControl() noexcept override;
    void GotoItem(int controlId) noexcept override;

    void SetItemText(int controlId, std::string_view text) noexcept override;
    std::string GetItemText(int controlId) const noexcept override;
    void EnableItem(int controlId, bool enable) noexcept override;
    bool IsItemEnabled(int controlId) const noexcept override;
    bool IsChecked(int controlId) const noexcept override;
    void SetChecked(int controlId, bool checked) noexcept override;

    void SetAccessibleName(const ControlTemplate& control, std::string_view name) noexcept override;
    std::size_t Arrangements() const noexcept override;
    LabelRoom RoomOf(const ControlTemplate& label, std::size_t arrangement) const noexcept override;
    double MeasureText(const ControlTemplate& label, std::string_view text, const TextStyle& style,
                       std::size_t arrangement) const noexcept override;
    void SetTextStyle(const ControlTemplate& label, const TextStyle& style, std::size_t arrangement) noexcept override;

    void ListReset(int controlId) noexcept override;
    void ListAdd(int controlId, std::string_view item) noexcept override;
    void ListInsert(int controlId, int index, std::string_view text) noexcept override;
    void ListSelect(int controlId, int index) noexcept override;
    int ListSelection(int controlId) const noexcept override;
    int ListCount(int controlId) const noexcept override;
    std::string ListItemText(int controlId, int index) const noexcept override;

    PixelRect TabPageArea(int controlId) const noexcept override;
    void TabSetPage(int controlId, int index, DialogWindow& page) noexcept override;

    void AppendWindowMenuItem(int command, std::string_view text) noexcept override;
    void SetProgramIcon() noexcept override;
    void MessageBox(std::string_view text, std::string_view caption, MessageIcon icon) noexcept override;

private:
    friend class DialogWidget;

    void Build(QWidget* host);
    void ConnectNotifications();
    void AddTabShortcuts();
    QWidget* Control(const ControlTemplate& control) const;
    QFont FontFor(const TextStyle& style) const;
    void OfferKey(Key key);
    void ExecWindowMenu(QMenu& menu, const QPoint& globalPos);
    void ShowEditMenu(QLineEdit* edit, const QPoint& pos);
    // Runs the backend's own part of a toolkit call: a failure in it is
    // reported, never thrown into Qt's event loop.
    template <class Work> void AtTheSeam(Work&& work) noexcept;

    DialogEvents& m_events;
    QPointer<DialogWidget> m_widget;
    std::vector<QWidget*> m_controls; // in template order
    std::map<int, QWidget*> m_items;  // the numbered ones
    std::vector<std::pair<int, QString>> m_windowMenu;
    bool m_iconPending = false; // set once the first frame is painted
};

// The Qt window of a dialog.
QtDialogWindow& WindowOf(const Dialog& dialog);

// The window itself: the Qt events it takes are the backend's.
class DialogWidget : public QDialog {
    Q_OBJECT

public:
    DialogWidget(QtDialogWindow& owner, QWidget* host);
    QtDialogWindow& Owner() const { return m_owner; }
    // The control with this number, or nullptr.
    QWidget* Item(int controlId) const { return m_owner.Item(controlId); }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QtDialogWindow& m_owner;
};

} // namespace ui
