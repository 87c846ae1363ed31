#pragma once

#include "ui/dialog/DialogWindow.h"

#include "ui/win32/WindowsApi.h"

#include <map>
#include <vector>

namespace ui {

// A dialog's window made by the Windows dialog manager from the dialog's
// template (see ExtendedDialogTemplate.h): standard controls, laid out in
// dialog units of the template's font. The dialog procedure turns the
// controls' notifications into DialogEvents calls; a modal run has its own
// message loop (MessageLoop.h), which offers the dialogs their keys before
// the dialog manager's keyboard handling. Escape and Enter that no dialog
// takes keep the dialog manager's own meaning.
//
// Ownership: this object belongs to its Dialog. Its window is destroyed with
// its parent window, or by this object's destructor if it is still there;
// the window stops leading to this object before that, so nothing calls
// back into an object that is going.
class Win32DialogWindow final : public DialogWindow {
public:
    explicit Win32DialogWindow(DialogEvents& events);
    ~Win32DialogWindow() override;
    Win32DialogWindow(const Win32DialogWindow&) = delete;
    Win32DialogWindow& operator=(const Win32DialogWindow&) = delete;

    // The program's dialog window with this handle, or nullptr for any
    // other window.
    static Win32DialogWindow* FromHandle(HWND window);
    // The program's dialog window that holds this window (a control, or the
    // dialog itself), or nullptr.
    static Win32DialogWindow* Holding(HWND window);

    HWND Handle() const { return m_hwnd; }
    HWND Item(int controlId) const;
    DialogEvents& Events() const { return m_events; }
    // For tests: the letter spacing a label draws its text with.
    double LetterSpacing(int controlId) const;

    bool Create(DialogWindow* parent, int hostControlId) noexcept override;
    std::optional<int> DoModal(DialogWindow* owner) noexcept override;
    void EndDialog(int result) noexcept override;
    bool HasWindow() const noexcept override { return m_hwnd != nullptr; }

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
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnInitDialog(HWND window);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnListNotification(int controlId, WORD code, HWND list);
    bool OnNotify(const NMHDR& header);
    bool OnSysCommand(WPARAM command);
    bool PaintIconWhileMinimized();
    // The control made from this entry of the template, or nullptr.
    HWND Control(const ControlTemplate& control) const;
    HFONT DialogFont() const;
    int FontPixelSize() const;
    // The dialog's font for a text style's pixel size.
    HFONT FontFor(const TextStyle& style) const;

    DialogEvents& m_events;
    HWND m_hwnd = nullptr;
    std::vector<HWND> m_controls; // in template order
    bool m_runningModal = false;
    bool m_ended = false;
    int m_result = kIdCancel;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
    std::vector<int> m_windowMenuCommands;
    // A pick in a dropped-down list, by the list's control number.
    struct ListPick {
        bool changedWhileDropped = false;
        int toldAtCloseUp = CB_ERR; // the selection told when the list closed up
    };
    std::map<int, ListPick> m_listPicks;
    // The dialog's font in the smaller sizes that labels took to fit their
    // texts, by pixel size; deleted with this object, after the window.
    mutable std::map<int, HFONT> m_fittingFonts;
};

} // namespace ui
