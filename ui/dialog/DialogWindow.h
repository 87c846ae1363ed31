#pragma once

#include "ui/dialog/Dialog.h"
#include "ui/dialog/TextFitting.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The toolkit's part of a dialog: one window built from the dialog's
// template, and the controls in it addressed by number. Each backend
// (ui/qt/, ui/win32/, ui/web/, ui/fake/) implements it and reports what the
// user does through the dialog's DialogEvents. The operations have the names
// of the Dialog operations they serve; the rules that every toolkit shares
// (focus handover, text fitting, key routing, tab turning) are the dialog's,
// over the few primitives below.
//
// The dialog calls a window's operations only once Create has made it (the
// dialog alone keeps that rule: a page not made yet does nothing and reads
// as empty). For a control the dialog does not have, a call does nothing
// and reads as empty, zero or false.
class DialogWindow {
public:
    virtual ~DialogWindow() = default;

    // Makes the window and all its controls, hidden unless the toolkit's
    // dialog manager shows it itself, then calls DialogEvents::WindowCreated.
    // A page's window goes inside `parent`'s (in its control `hostControlId`
    // when that is not 0); a popup's is owned by `parent`'s top-level
    // window. false when the toolkit could not make it; the dialog then ends
    // the program.
    virtual bool Create(DialogWindow* parent, int hostControlId) noexcept = 0;
    // Runs the made window modally over the owner's top-level window. A
    // toolkit that can wait returns the result given to EndDialog; one that
    // cannot (a browser) returns nothing at once and reports the end later
    // through DialogEvents::ModalEnded.
    virtual std::optional<int> DoModal(DialogWindow* owner) noexcept = 0;
    virtual void EndDialog(int result) noexcept = 0;
    virtual bool HasWindow() const noexcept = 0;

    virtual void ShowWindow(bool show) noexcept = 0;
    virtual bool IsWindowVisible() const noexcept = 0;
    virtual void MoveWindow(const PixelRect& rect) noexcept = 0;
    virtual PixelRect ItemRect(int controlId) const noexcept = 0;
    virtual void SetWindowText(std::string_view title) noexcept = 0;

    // The keyboard focus: whether it is in this window; whether the focus of
    // this window's top-level window is on a control the user can see; the
    // number of the control of this window that has it (0 for none). Focus
    // on the first control that Tab reaches in this window.
    virtual bool HasFocus() const noexcept = 0;
    virtual bool FocusIsVisible() const noexcept = 0;
    virtual int FocusedItem() const noexcept = 0;
    virtual void FocusFirstControl() noexcept = 0;
    virtual void GotoItem(int controlId) noexcept = 0;

    virtual void SetItemText(int controlId, std::string_view text) noexcept = 0;
    virtual std::string GetItemText(int controlId) const noexcept = 0;
    virtual void EnableItem(int controlId, bool enable) noexcept = 0;
    virtual bool IsItemEnabled(int controlId) const noexcept = 0;
    virtual bool IsChecked(int controlId) const noexcept = 0;
    virtual void SetChecked(int controlId, bool checked) noexcept = 0;

    // Calls on one control of the template, numbered or not (a caption, the
    // About box's icon), which the backend finds by its place in the
    // template.
    //
    // The name a screen reader announces for the control.
    virtual void SetAccessibleName(const ControlTemplate& control, std::string_view name) noexcept = 0;
    // Text fitting, once for each arrangement the backend has of the
    // dialog's controls: the desktop toolkits have one, the template's; the
    // browser has the narrow one for phones beside it, and the screen's
    // width chooses between them at any moment. For each arrangement: where
    // the label draws its text, the width of a text in the label's font with
    // a style (a pixel size of 0 is the arrangement's own), and the style
    // the label then draws its text in.
    virtual std::size_t Arrangements() const noexcept = 0;
    virtual LabelRoom RoomOf(const ControlTemplate& label, std::size_t arrangement) const noexcept = 0;
    virtual double MeasureText(const ControlTemplate& label, std::string_view text, const TextStyle& style,
                               std::size_t arrangement) const noexcept = 0;
    virtual void SetTextStyle(const ControlTemplate& label, const TextStyle& style, std::size_t arrangement) noexcept = 0;

    // The lists of combo boxes (which add at the end) and tab controls
    // (which insert): one family, as both are lists with a selection.
    virtual void ListReset(int controlId) noexcept = 0;
    virtual void ListAdd(int controlId, std::string_view item) noexcept = 0;
    virtual void ListInsert(int controlId, int index, std::string_view text) noexcept = 0;
    virtual void ListSelect(int controlId, int index) noexcept = 0;
    virtual int ListSelection(int controlId) const noexcept = 0;
    virtual int ListCount(int controlId) const noexcept = 0;
    virtual std::string ListItemText(int controlId, int index) const noexcept = 0;

    virtual PixelRect TabPageArea(int controlId) const noexcept = 0;
    // The page that tab `index` shows, for whatever asks a tab for its page
    // (a screen reader, in the browser).
    virtual void TabSetPage(int controlId, int index, DialogWindow& page) noexcept = 0;

    virtual void AppendWindowMenuItem(int command, std::string_view text) noexcept = 0;
    virtual void SetProgramIcon() noexcept = 0;
    virtual void MessageBox(std::string_view text, std::string_view caption, MessageIcon icon) noexcept = 0;
};

} // namespace ui
