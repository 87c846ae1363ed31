#pragma once

#include "ui/dialog/DialogTemplate.h"

namespace ui {

// What a control reports to its dialog.
enum class Notification {
    Clicked,          // a push button or check box was clicked
    SelectionChanged, // the user picked another combo box item or tab
};

// The keys a dialog may take before the toolkit's own handling: the two that
// end dialogs, and the two that turn the tabs of a tab control (Ctrl+Tab and
// Ctrl+PgDn, Ctrl+Shift+Tab and Ctrl+PgUp on the desktop; each backend maps
// its own keys to them).
enum class Key { Escape, Enter, NextTab, PreviousTab };

// Who does what a dialog manager does with the Escape or Enter that no
// dialog took (Escape cancels, Enter presses the default button): the
// toolkit itself (the Windows dialog manager), or the dialogs for a toolkit
// that has none.
enum class KeyDefaults { Toolkit, Dialogs };

// What a backend's window reports to its dialog. A dialog hands itself over
// as its events when it makes its window; only the backend holds this side,
// and page code never sees it.
//
// Nothing here lets an exception through: one thrown by the program's own
// handlers is reported to the user as an internal error where the call comes
// in, and the program carries on.
class DialogEvents {
public:
    virtual const DialogTemplate& Template() const noexcept = 0;

    // The window and every control exist. The dialog fits its labels' texts
    // and runs its initialisation.
    virtual void WindowCreated() noexcept = 0;
    // The user clicked a button or box, or picked an item or a tab.
    virtual void ControlNotified(int controlId, Notification code) noexcept = 0;
    // The user chose an item the program added to the window menu.
    virtual void WindowMenuChosen(int command) noexcept = 0;
    // A key on a control of this dialog, offered before the toolkit's own
    // handling: to this dialog, then to the dialogs around it. When none
    // takes it, Enter presses the focused push button; then, unless the
    // toolkit does it, Escape cancels the outermost dialog and Enter presses
    // its default button, else its OK. true when the key was used, and
    // nothing else may see it.
    virtual bool KeyPressed(Key key, KeyDefaults defaults) noexcept = 0;
    // The close box, the window menu's close item or the system's close key.
    virtual void CloseRequested() noexcept = 0;
    // A modal run that could not wait (DialogWindow::DoModal returned
    // nothing) has ended. The dialog may be gone when this returns: the
    // backend calls it last and touches the window no more.
    virtual void ModalEnded(int result) noexcept = 0;
    // The backend's own code failed while handling the toolkit's call.
    virtual void ReportInternalError() noexcept = 0;

protected:
    ~DialogEvents() = default;
};

} // namespace ui
