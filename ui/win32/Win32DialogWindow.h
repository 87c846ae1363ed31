#pragma once

#include "ui/DialogWindow.h"

#include "ui/win32/WindowsApi.h"

#include <map>
#include <vector>

namespace ui {

// A dialog's window made by the Windows dialog manager from the dialog's
// template (see ExtendedDialogTemplate.h): standard controls, laid out in
// dialog units of the template's font. The dialog procedure turns the
// controls' notifications into Dialog::Window... calls; a modal run has its
// own message loop (MessageLoop.h), which gives the dialogs the keys Escape
// and Enter before the dialog manager's keyboard handling.
class Win32DialogWindow final : public DialogWindow {
public:
    explicit Win32DialogWindow(Dialog& dialog);
    ~Win32DialogWindow() override;
    Win32DialogWindow(const Win32DialogWindow&) = delete;
    Win32DialogWindow& operator=(const Win32DialogWindow&) = delete;

    // The program's dialog window with this handle, or nullptr for any
    // other window.
    static Win32DialogWindow* FromHandle(HWND window);

    HWND Handle() const { return m_hwnd; }
    HWND Item(int controlId) const;
    Dialog& DialogObject() const { return m_dialog; }

    // Turns the dialog's tab control by `step` tabs, round, as a click on
    // the tab would; false when the dialog has no tab control.
    bool TurnTabs(int step);

    void Create(DialogWindow* parent, int hostControlId) override;
    int RunModal(DialogWindow* owner) override;
    void End(int result) override;
    bool Exists() const override { return m_hwnd != nullptr; }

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

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void MakeWindow(HWND parent);
    void OnInitDialog();
    void NameControls();
    // Puts the focus on the first control that Tab reaches in this window.
    void FocusFirstControl();
    void FitTextIntoBox(HWND label);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    bool OnNotify(const NMHDR& header);
    bool OnSysCommand(WPARAM command);
    bool PaintIconWhileMinimized();
    int TabControlId() const;

    Dialog& m_dialog;
    HWND m_hwnd = nullptr;
    bool m_runningModal = false;
    bool m_ended = false;
    int m_result = kIdCancel;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
    std::vector<int> m_windowMenuCommands;
    // Smaller fonts made for labels whose text is wider than their box, by
    // font height; deleted with the window.
    std::map<int, HFONT> m_fittingFonts;
};

} // namespace ui
