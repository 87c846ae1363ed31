#pragma once

#include "ui/dialog/DialogWindow.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui::fake {

// One control of an in-memory window: what its template made it, and what
// the program and the user have changed since.
struct FakeControl {
    const ControlTemplate* source = nullptr;
    PixelRect rect;
    std::string text;
    bool enabled = true;
    bool checked = false;
    // A combo box's list or a tab control's tab names, and the selected one.
    std::vector<std::string> items;
    int selection = -1;
    bool listOpen = false;
    // A tab control's pages, by tab.
    std::vector<const DialogWindow*> tabPages;
    // An edit box's selection, in characters.
    int selectionStart = 0;
    int selectionEnd = 0;
    TextStyle textStyle;

    ControlKind Kind() const { return source->kind; }
    int Id() const { return source->id; }
    // Whether a click or the dialog manager can put the focus on it.
    bool TakesFocus() const;
    // Whether Tab stops on it.
    bool IsTabStop() const { return source->tabStop && TakesFocus(); }
};

// An edit box whose text was just set, by the program or by typing, shows
// the caret at its end.
void PutCaretAtEnd(FakeControl& edit);

class FakeWindow;

// A control, named by its window and its place in the window's template.
struct ControlPlace {
    FakeWindow* window = nullptr;
    std::size_t index = 0;

    FakeControl& Control() const;
    bool operator==(const ControlPlace&) const = default;
};

// A dialog's window in memory, with no toolkit: the controls' state, which
// window is shown inside which control, the keyboard focus and the window
// menu. Nothing is drawn and nothing waits: a modal run hands the window to
// the test's stand-in for the user (Desktop.h), which closes it before the
// run returns. What the user does to the windows is in UserInput.h.
//
// Each top-level window keeps one focused control, in itself or in a window
// shown inside it; the desktop's focus is that of the active window.
class FakeWindow final : public DialogWindow {
public:
    explicit FakeWindow(DialogEvents& events);
    ~FakeWindow() override;
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;

    DialogEvents& Events() const { return m_events; }
    const DialogTemplate& Template() const { return m_events.Template(); }
    // The control with this number, or nullptr.
    FakeControl* Item(int controlId);
    const FakeControl* Item(int controlId) const;
    // The top-level window that this one is shown in, or this one.
    FakeWindow& TopLevel();
    const FakeWindow& TopLevel() const;
    // Whether the user can reach the control: enabled, in a window on screen.
    bool IsReachable(const FakeControl& control) const;
    bool IsRunningModally() const { return m_runningModally; }

    const std::string& Title() const { return m_title; }
    const std::vector<std::pair<int, std::string>>& WindowMenu() const { return m_windowMenu; }

    // The control that has the focus of this window's top-level window.
    std::optional<ControlPlace> FocusPlace() const;
    // Puts that focus on a control of this window, an edit box with its
    // whole text selected, as the dialog manager does; a list dropped down
    // elsewhere closes.
    void TakeFocus(const FakeControl& control);
    // The controls of this window and of the windows shown inside it, in
    // the order Tab walks them: the template's, each page's controls after
    // the control that holds the page.
    std::vector<ControlPlace> TabOrder();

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
    friend struct ControlPlace;

    void Build();
    void Destroy();
    FakeControl* Control(const ControlTemplate& control);
    FakeControl* ItemOfKind(int controlId, ControlKind kind);
    const FakeControl* ItemOfKind(int controlId, ControlKind kind) const;
    const FakeControl* ListOf(int controlId) const;
    bool IsWithin(const FakeWindow& ancestor) const;
    bool ShownWithin(const FakeWindow& ancestor) const;
    void AppendTabOrder(std::vector<ControlPlace>& order);

    DialogEvents& m_events;
    bool m_created = false;
    bool m_shown = false;
    std::vector<FakeControl> m_controls; // in template order
    FakeWindow* m_parent = nullptr;
    int m_hostControlId = 0; // the parent's control that shows this window; 0: the parent itself
    std::vector<FakeWindow*> m_children;
    std::string m_title;
    std::vector<std::pair<int, std::string>> m_windowMenu;
    bool m_runningModally = false;
    int m_result = 0;
    // A top-level window's focus; its pages keep none of their own.
    std::optional<ControlPlace> m_focus;
};

// The in-memory window of a dialog.
FakeWindow& WindowOf(const Dialog& dialog);

} // namespace ui::fake
