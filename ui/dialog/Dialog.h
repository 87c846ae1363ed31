#pragma once

#include "ui/dialog/DialogEvents.h"
#include "ui/dialog/DialogTemplate.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The dialog layer. A dialog is made from one of the program's templates,
// and the page code above this layer knows its controls only by their
// numbers: it sets and reads texts, check marks, list items and enabled
// states through the operations below, and its handlers are found by control
// number and notification (see ui/dialog/MessageMap.h).
//
// What every toolkit needs alike lives here, once: the focus handed over
// when a page hides, the fitting of a label's text into its box, the keys a
// dialog takes before the toolkit, the turning of tabs and the reporting of
// failures. Underneath, a DialogWindow (DialogWindow.h) does only the
// toolkit's part. The build links one backend: ui/qt/ (Qt Widgets),
// ui/win32/ (the Windows dialog manager), ui/web/ (the browser's DOM) or
// ui/fake/ (in memory, for tests). Page code includes none of them.
namespace ui {

class DataExchange;
class DialogWindow;
class FieldList;

// The program's name, the caption of every message box (one of the texts the
// start-up installs, LayerTexts::programTitle).
std::string_view ApplicationTitle();

class Dialog : private DialogEvents {
public:
    explicit Dialog(const DialogTemplate& dialogTemplate);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    const DialogTemplate& Template() const noexcept override { return m_template; }

    // Makes the dialog's window and all its controls at once, and runs
    // OnInitDialog. With a parent, the dialog becomes a child window of the
    // parent's control `hostControlId` (or of the parent itself when that is
    // 0); without one, a top-level window. It is shown when its template says
    // so. A window that cannot be made ends the program with a message.
    void Create(Dialog* parent = nullptr, int hostControlId = 0);
    // Makes the window and runs it modally, with no owner, until it ends;
    // returns the result given to EndDialog. Only where the toolkit can wait:
    // in a browser nothing can, and ShowModal below is the way there.
    int DoModal();
    void EndDialog(int result);
    bool HasWindow() const;

    // Showing or hiding a page moves the keyboard focus along: it never
    // stays on a hidden page, but goes to the first control of the page
    // shown, so that typed keys land on the page the user sees.
    void ShowWindow(bool show);
    bool IsWindowVisible() const;
    // Places a child dialog inside its host, in the host's pixels.
    void MoveWindow(const PixelRect& rect);
    // A control's size and place in the dialog, in pixels.
    PixelRect ItemRect(int controlId) const;
    // The window's title: its caption, and for a page without a caption bar
    // the name a screen reader announces for it.
    void SetWindowText(std::string_view title);

    // true: reads the controls into the fields with their range checks, and
    // stops at the first bad entry (false is returned). false: writes the
    // fields into the controls.
    bool UpdateData(bool saveAndValidate = true);

    // Controls by number. Texts are UTF-8. A label's text is fitted into its
    // box: letters set closer, or a smaller size for that label alone, so
    // that the whole text shows.
    void SetItemText(int controlId, std::string_view text);
    std::string GetItemText(int controlId) const;
    void EnableItem(int controlId, bool enable);
    bool IsItemEnabled(int controlId) const;
    bool IsChecked(int controlId) const;
    // Setting a state from the program is no click: no handler runs.
    void SetChecked(int controlId, bool checked);
    // Puts the focus on a control, an edit box with its whole text selected.
    void GotoItem(int controlId);
    // The name a screen reader announces for the control.
    void SetAccessibleName(int controlId, std::string_view name);

    // The lists of combo boxes and tab controls: a combo box adds at the
    // end, a tab control inserts. Selecting from the program sends no
    // notification.
    void ListReset(int controlId);
    void ListAdd(int controlId, std::string_view item);
    void ListInsert(int controlId, int index, std::string_view text);
    void ListSelect(int controlId, int index);
    int ListSelection(int controlId) const;
    int ListCount(int controlId) const;
    std::string ListItemText(int controlId, int index) const;

    // Tab controls.
    // Where the tab control's pages go, in the tab control's pixels: below
    // the tab names, inside its frame, as the toolkit draws it.
    PixelRect TabPageArea(int controlId) const;
    // The page that tab `index` shows.
    void TabSetPage(int controlId, int index, Dialog& page);

    // The window's own menu: the system menu on Windows, the window's
    // context menu elsewhere. Choosing the item calls OnSysCommand.
    void AppendWindowMenuItem(int command, std::string_view text);
    // The program's icon as the window's icon.
    void SetProgramIcon();
    // A modal message with the program's title as caption and one OK button.
    void MessageBox(std::string_view text, MessageIcon icon = MessageIcon::Exclamation);

    // The toolkit's window: for tests of the backends.
    DialogWindow& Window() const { return *m_window; }

    // The control of this dialog that has the keyboard focus; 0 for none,
    // and for a dialog not shown.
    int FocusedItem() const;
    // What a user's pick of an item, or click on a button or box, does: the
    // control changes, and then its handler runs as for the user's own.
    void PickAsUser(int controlId, int index);
    void ClickAsUser(int controlId);

    // For a run kept outside the program and put back (DialogState.h): the
    // model fields, each listed with a call in a fixed order, taken out or
    // put back. Kept next to DoDataExchange.
    virtual void ExchangeFields(FieldList& fields);
    // After a kept state has been put back into the controls and fields:
    // what the dialog shows only as derived from them is renewed.
    virtual void OnStateRestored();

protected:
    virtual void DoDataExchange(DataExchange& dx);
    // Runs once, when the window and every control exist. The base writes
    // the fields into the controls.
    virtual void OnInitDialog();
    // The handler of a control's notification; true when there is one.
    virtual bool OnCommand(int controlId, Notification code);
    virtual void OnSysCommand(int command);
    // Sees the keys Escape, Enter and the tab-turning keys before the
    // dialog's own key handling; true consumes the key.
    virtual bool PreTranslateKey(Key key);
    // Enter, or the OK button: reads the fields and ends the dialog.
    virtual void OnOK();
    // Escape, the Cancel button or the close box: ends the dialog.
    virtual void OnCancel();

    // Reads the edit boxes into the fields before a handler works with them.
    // A bad entry has been reported to the user by then and ends the
    // reading; the handler carries on, and the fields decide what follows.
    void ReadEntriesReportingBadOnes();

private:
    // What the window reports (DialogEvents).
    void WindowCreated() noexcept override;
    void ControlNotified(int controlId, Notification code) noexcept override;
    void WindowMenuChosen(int command) noexcept override;
    bool KeyPressed(Key key, KeyDefaults defaults) noexcept override;
    void CloseRequested() noexcept override;
    void ModalEnded(int result) noexcept override;
    void ReportInternalError() noexcept override;

    void Notify(int controlId, Notification code);
    bool TurnTabs(int step);
    bool PressFocusedButton();
    void DefaultKey(Key key);
    void FitText(const ControlTemplate& label, std::string_view text);
    Dialog& Outermost();
    void HandFocusToAVisibleSibling();
    // Makes the window over `parent`'s and shows it when its template says
    // so; ends the program when it could not be made.
    void MakeWindow(DialogWindow* parent, int hostControlId);
    // Runs the window modally, made first when needed.
    std::optional<int> RunModal(DialogWindow* owner);

    friend void ShowModal(std::unique_ptr<Dialog> dialog, Dialog& owner);

    const DialogTemplate& m_template;
    std::unique_ptr<DialogWindow> m_window;
    // A dialog shown by ShowModal keeps itself until its run ends.
    std::unique_ptr<Dialog> m_self;
    // The texts the program last gave its labels, by control number.
    std::map<int, std::string> m_fittedTexts;
    // The dialog this one was made inside, and the ones made inside it.
    Dialog* m_parent = nullptr;
    std::vector<Dialog*> m_children;
};

// Shows a dialog modally over `owner` and lets it go when it ends. Where the
// toolkit can wait, this returns once the dialog has ended; in a browser it
// returns at once, and the owner takes no input until the dialog ends.
void ShowModal(std::unique_ptr<Dialog> dialog, Dialog& owner);

// The toolkit's window for a dialog; the backend the build links defines it.
std::unique_ptr<DialogWindow> MakeDialogWindow(DialogEvents& events);

} // namespace ui
