#pragma once

#include "ui/dialog/DialogWindow.h"

// A dialog's window in the browser: an element holding one native element
// per control (inputs, buttons, check boxes, selects, texts), in two
// arrangements between which the style sheet chooses by the screen's width:
// on a desktop each control is placed in pixels from the template's dialog
// units, with base units measured from the font in the browser, as the
// Windows dialog manager places them; on a phone in its cell of the
// template's narrow arrangement. The page side lives in ui/web/dom/; this
// side keeps nothing but the window's handle there, and asks the document
// for everything else.
//
// A browser cannot wait for the user: a modal run and a message box show
// and return at once. DoModal reports the end later through
// DialogEvents::ModalEnded; a focus move asked for while a modal box is open
// waits until it closes.
namespace ui {

class WebDialogWindow final : public DialogWindow {
public:
    explicit WebDialogWindow(DialogEvents& events);
    ~WebDialogWindow() override;
    WebDialogWindow(const WebDialogWindow&) = delete;
    WebDialogWindow& operator=(const WebDialogWindow&) = delete;

    // The window with this handle in the document, or nullptr once it is
    // gone.
    static WebDialogWindow* FromHandle(int handle);
    int Handle() const { return m_handle; }
    DialogEvents& Events() const { return m_events; }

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
    void Build(int parentHandle, int hostControlId);
    int IndexOf(const ControlTemplate& control) const;

    DialogEvents& m_events;
    const int m_handle;
    bool m_built = false;
};

} // namespace ui
