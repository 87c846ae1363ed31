#pragma once

#include "ui/DialogTemplate.h"

#include <memory>
#include <string>
#include <string_view>

// The dialog layer. A dialog is made from one of the program's templates
// (res/), and the page code above this layer knows its controls only by
// their numbers: it sets and reads texts, check marks, list items and
// enabled states through the operations below, and its handlers are found
// by control number and notification (see ui/MessageMap.h).
//
// Underneath, a DialogWindow does the toolkit's part. The build links one
// backend: ui/qt/ (Qt Widgets) or ui/win32/ (the Windows dialog manager).
// Page code includes neither.
namespace ui {

class DataExchange;
class DialogWindow;

// What a control reports to its dialog.
enum class Notification {
    Clicked,          // a push button or check box was clicked
    SelectionChanged, // the user picked another combo box item or tab
};

// The keys a dialog may take for itself before the toolkit's own handling.
enum class Key { Escape, Enter, Other };

enum class MessageIcon { Exclamation, Information };

// A rectangle in pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Bottom() const { return y + height; }
};

// The results DoModal returns for the standard command buttons.
inline constexpr int kResultOk = 1;
inline constexpr int kResultCancel = 2;

class Dialog {
public:
    explicit Dialog(int templateId);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    const DialogTemplate& Template() const { return m_template; }

    // Makes the dialog's window and controls and runs OnInitDialog. With a
    // parent, the dialog becomes a child window of the parent's control
    // `hostControlId` (or of the parent itself when that is 0); without one,
    // a top-level window. It is shown when its template says so.
    void Create(Dialog* parent = nullptr, int hostControlId = 0);
    // Runs the dialog modally over `owner` until it ends; returns the result
    // given to EndDialog.
    int DoModal(Dialog* owner = nullptr);
    void EndDialog(int result);
    bool HasWindow() const;

    void ShowWindow(bool show);
    bool IsWindowVisible() const;
    // Places a child dialog inside its host, in the host's pixels.
    void MoveWindow(const PixelRect& rect);
    // A control's size and place in the dialog, in pixels.
    PixelRect ItemRect(int controlId) const;

    // true: reads the controls into the fields with their range checks, and
    // stops at the first bad entry (false is returned). false: writes the
    // fields into the controls.
    bool UpdateData(bool saveAndValidate = true);

    // Controls by number. Texts are UTF-8.
    void SetItemText(int controlId, std::string_view text);
    std::string GetItemText(int controlId) const;
    void EnableItem(int controlId, bool enable);
    bool IsItemEnabled(int controlId) const;
    bool IsChecked(int controlId) const;
    // Setting a state from the program is no click: no handler runs.
    void SetChecked(int controlId, bool checked);
    // Puts the focus on an edit box with its whole text selected.
    void GotoItem(int controlId);
    // The name a screen reader announces for the control.
    void SetAccessibleName(int controlId, std::string_view name);

    // Combo box lists. Selecting an item from the program sends no
    // notification.
    void ComboReset(int controlId);
    void ComboAdd(int controlId, std::string_view item);
    void ComboSetCurSel(int controlId, int index);
    int ComboGetCurSel(int controlId) const;
    int ComboCount(int controlId) const;
    std::string ComboItemText(int controlId, int index) const;

    // Tab controls. Selecting a tab from the program sends no notification.
    void TabInsertItem(int controlId, int index, std::string_view text);
    int TabGetCurSel(int controlId) const;
    void TabSetCurSel(int controlId, int index);
    int TabItemCount(int controlId) const;
    // Where a tab's name is drawn, in the tab control's pixels.
    PixelRect TabLabelRect(int controlId, int index) const;

    // The window's own menu: the system menu on Windows, the window's
    // context menu elsewhere. Choosing the item calls OnSysCommand.
    void AppendWindowMenuItem(int command, std::string_view text);
    // The window's title: its caption, and for a page without a caption bar
    // the name a screen reader announces for it.
    void SetWindowText(std::string_view title);
    // The program's icon (icon resource 128) as the window's icon.
    void SetProgramIcon();
    // A modal message with the program's title as caption and one OK button.
    void MessageBox(std::string_view text, MessageIcon icon = MessageIcon::Exclamation);

    // The toolkit's window: for the backend and for tests of it.
    DialogWindow& Window() const { return *m_window; }

    // What the window reports to its dialog; only the backend calls these.
    void WindowCreated();
    void WindowCommand(int controlId, Notification code);
    void WindowSysCommand(int command);
    // true when the dialog takes the key and nothing else may see it.
    bool WindowPreTranslateKey(Key key);
    void WindowOk();
    void WindowCancel();

protected:
    virtual void DoDataExchange(DataExchange& dx);
    // Runs once, when the window and every control exist. The base writes
    // the fields into the controls.
    virtual void OnInitDialog();
    // The handler of a control's notification; true when there is one.
    virtual bool OnCommand(int controlId, Notification code);
    virtual void OnSysCommand(int command);
    // Sees the keys Escape and Enter before the dialog's own key handling;
    // true consumes the key.
    virtual bool PreTranslateKey(Key key);
    // Enter, or the OK button: reads the fields and ends the dialog.
    virtual void OnOK();
    // Escape, the Cancel button or the close box: ends the dialog.
    virtual void OnCancel();

private:
    const DialogTemplate& m_template;
    std::unique_ptr<DialogWindow> m_window;
};

// Makes the toolkit's window for a dialog; each backend defines it.
std::unique_ptr<DialogWindow> MakeDialogWindow(Dialog& dialog);

} // namespace ui
