/*
 * Forwards a dialog's operations to the DialogWindow it makes at construction, and turns the
 * window's reports back into the virtual handlers. Calls made before Create has produced a toolkit
 * window do nothing, so page code may run early. Parent and child dialogs link both ways. Those
 * links carry focus between sibling pages, let keys climb from a page to its parents, and let
 * Escape and Enter reach the outermost dialog. Each report from the toolkit runs under Guarded, so
 * a thrown exception becomes an internal-error message. Static labels are refitted to their text
 * whenever it changes.
 */
#include "ui/dialog/Dialog.h"

#include "ui/dialog/AccessibleNames.h"
#include "ui/dialog/DataExchange.h"
#include "ui/dialog/DialogWindow.h"
#include "ui/dialog/LackOfWindow.h"
#include "ui/dialog/LayerTexts.h"
#include "ui/dialog/Seam.h"
#include "ui/dialog/TextFitting.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

namespace ui {
namespace {

// Runs a handler for the toolkit. Anything it throws stops at this seam: the
// user is told of an internal error and the program carries on.
template <class Result, class Work> Result Guarded(Dialog& dialog, Result fallback, Work&& work) noexcept
{
    // On a throw, the fallback value is returned after the internal-error message is tried; the
    // empty last handler swallows a failure of that message too.
    return CatchAtTheSeam(fallback, work, [&] {
        // When even the message fails, nothing more can be said.
        CatchAtTheSeam([&] { dialog.MessageBox(InstalledLayerTexts().internalError); }, [] {});
    });
}

} // namespace

// The title comes from the installed layer texts, the same source as the internal-error message.
std::string_view ApplicationTitle()
{
    return InstalledLayerTexts().programTitle;
}

// The DialogWindow object exists from construction, so HasWindow can always ask it; the toolkit
// window itself comes only with Create or a modal run.
Dialog::Dialog(const DialogTemplate& dialogTemplate)
    : m_template(dialogTemplate)
    , m_window(MakeDialogWindow(*this))
{
}

Dialog::~Dialog()
{
    // The window goes first, while the dialog it reports to still exists.
    m_window.reset();
    // Children that outlive this dialog lose their parent link, so their key walks, focus
    // hand-offs and Outermost stop short of it. Then this dialog leaves its parent's list.
    for (Dialog* child : m_children)
        child->m_parent = nullptr;
    if (m_parent)
        std::erase(m_parent->m_children, this);
}

void Dialog::Create(Dialog* parent, int hostControlId)
{
    // A second Create returns before linking, so a child is listed in its parent at most once.
    if (HasWindow())
        return;
    // The link is recorded before the window is made, so it already holds when WindowCreated runs
    // OnInitDialog.
    if (parent) {
        m_parent = parent;
        parent->m_children.push_back(this);
    }
    // A page cannot be made inside a dialog that has no window yet.
    if (parent && !parent->HasWindow())
        ExitForLackOfWindow(m_template);
    // The child window is created under the parent's DialogWindow; without a parent it is
    // top-level.
    MakeWindow(parent ? parent->m_window.get() : nullptr, hostControlId);
}

void Dialog::MakeWindow(DialogWindow* parent, int hostControlId)
{
    // The window reports failure by returning false, and that ends in ExitForLackOfWindow.
    if (!m_window->Create(parent, hostControlId))
        ExitForLackOfWindow(m_template);
    if (m_template.visibleWhenCreated)
        m_window->ShowWindow(true);
}

// A dialog that has no window yet is made here under the owner, with host control 0, before the
// modal run.
std::optional<int> Dialog::RunModal(DialogWindow* owner)
{
    if (!HasWindow())
        MakeWindow(owner, 0);
    return m_window->DoModal(owner);
}

int Dialog::DoModal()
{
    // A run that yields no result reads as -1.
    return RunModal(nullptr).value_or(-1);
}

void ShowModal(std::unique_ptr<Dialog> dialog, Dialog& owner)
{
    Dialog& shown = *dialog;
    // The dialog owns itself through m_self, so it stays alive for the whole modal run even though
    // the caller's pointer was moved in.
    shown.m_self = std::move(dialog);
    const std::optional<int> result = shown.RunModal(owner.m_window.get());
    if (result)
        shown.ModalEnded(*result);
}

// Moving m_self into a local destroys the dialog when this function returns, so no member may be
// touched after that point.
void Dialog::ModalEnded(int) noexcept
{
    // Last: this may delete the dialog itself.
    const std::unique_ptr<Dialog> self = std::move(m_self);
}

// Every operation on the window below keeps one rule: a dialog whose window
// is not made yet (a page not shown yet) does nothing and reads as empty,
// zero or false.
void Dialog::EndDialog(int result)
{
    if (HasWindow())
        m_window->EndDialog(result);
}

bool Dialog::HasWindow() const
{
    return m_window->HasWindow();
}

void Dialog::ShowWindow(bool show)
{
    if (!HasWindow())
        return;
    // The focus is read before the change, because only a page that held the focus while being
    // hidden must hand it on.
    const bool hadFocus = m_window->HasFocus();
    m_window->ShowWindow(show);
    // For a top-level dialog nothing more is done; focus moves between child pages only.
    if (!m_parent)
        return;
    if (show) {
        // A page that is shown without a visible focused control gets its first control focused.
        if (!m_window->FocusIsVisible())
            m_window->FocusFirstControl();
    } else if (hadFocus) {
        HandFocusToAVisibleSibling();
    }
}

// The first other visible child of the same parent gets the focus, in the order the children were
// created; if none is visible, nothing is done.
void Dialog::HandFocusToAVisibleSibling()
{
    for (Dialog* sibling : m_parent->m_children) {
        if (sibling != this && sibling->IsWindowVisible()) {
            sibling->m_window->FocusFirstControl();
            return;
        }
    }
}

bool Dialog::IsWindowVisible() const
{
    return HasWindow() && m_window->IsWindowVisible();
}

void Dialog::MoveWindow(const PixelRect& rect)
{
    if (HasWindow())
        m_window->MoveWindow(rect);
}

PixelRect Dialog::ItemRect(int controlId) const
{
    return HasWindow() ? m_window->ItemRect(controlId) : PixelRect{};
}

void Dialog::SetWindowText(std::string_view title)
{
    if (HasWindow())
        m_window->SetWindowText(title);
}

// An exception from DoDataExchange is reported as an internal error and counts as a failed pass;
// otherwise the result is false after the first bad entry.
bool Dialog::UpdateData(bool saveAndValidate)
{
    DataExchange dx(*this, saveAndValidate);
    try {
        DoDataExchange(dx);
    } catch (const std::exception&) {
        MessageBox(InstalledLayerTexts().internalError);
        return false;
    }
    return !dx.Failed();
}

// Runs a saving pass for its effects on the fields and its messages; the pass result is dropped.
void Dialog::ReadEntriesReportingBadOnes()
{
    UpdateData(true);
}

void Dialog::SetItemText(int controlId, std::string_view text)
{
    if (!HasWindow())
        return;
    m_window->SetItemText(controlId, text);
    // Only statics known to the template are refitted; other controls just take the text.
    const ControlTemplate* control = m_template.Find(controlId);
    if (!control || control->kind != ControlKind::Static)
        return;
    // A label's text changes only here: one given the text it has is fitted
    // already. (It is still handed to the window, for a screen reader to
    // hear a result worked out again.)
    const auto [fitted, added] = m_fittedTexts.try_emplace(controlId, text);
    // m_fittedTexts holds the last text fitted for each label. For example, setting "12.5" twice
    // fits once, while "12.5" and then "13" fits twice.
    if (!added && fitted->second == text)
        return;
    fitted->second = text;
    FitText(*control, text);
}

// For each arrangement the window offers, FitTextStyle tries styles through the measuring callback
// against the label's room, and the chosen style is set for that arrangement alone.
void Dialog::FitText(const ControlTemplate& label, std::string_view text)
{
    const std::string_view visible = VisiblePart(text);
    for (std::size_t arrangement = 0; arrangement < m_window->Arrangements(); ++arrangement) {
        const TextStyle style = FitTextStyle(m_window->RoomOf(label, arrangement), [&](const TextStyle& tried) {
            return m_window->MeasureText(label, visible, tried, arrangement);
        });
        m_window->SetTextStyle(label, style, arrangement);
    }
}

std::string Dialog::GetItemText(int controlId) const
{
    return HasWindow() ? m_window->GetItemText(controlId) : std::string();
}

void Dialog::EnableItem(int controlId, bool enable)
{
    if (HasWindow())
        m_window->EnableItem(controlId, enable);
}

bool Dialog::IsItemEnabled(int controlId) const
{
    return HasWindow() && m_window->IsItemEnabled(controlId);
}

bool Dialog::IsChecked(int controlId) const
{
    return HasWindow() && m_window->IsChecked(controlId);
}

void Dialog::SetChecked(int controlId, bool checked)
{
    if (HasWindow())
        m_window->SetChecked(controlId, checked);
}

void Dialog::GotoItem(int controlId)
{
    if (HasWindow())
        m_window->GotoItem(controlId);
}

void Dialog::SetAccessibleName(int controlId, std::string_view name)
{
    // The window addresses controls by template entry, so a number missing from the template does
    // nothing.
    if (const ControlTemplate* control = m_template.Find(controlId); control && HasWindow())
        m_window->SetAccessibleName(*control, name);
}

void Dialog::ListReset(int controlId)
{
    if (HasWindow())
        m_window->ListReset(controlId);
}

void Dialog::ListAdd(int controlId, std::string_view item)
{
    if (HasWindow())
        m_window->ListAdd(controlId, item);
}

void Dialog::ListSelect(int controlId, int index)
{
    if (HasWindow())
        m_window->ListSelect(controlId, index);
}

// Reads -1, not zero, so a page that is not made yet reads as having no selection.
int Dialog::ListSelection(int controlId) const
{
    return HasWindow() ? m_window->ListSelection(controlId) : -1;
}

int Dialog::ListCount(int controlId) const
{
    return HasWindow() ? m_window->ListCount(controlId) : 0;
}

std::string Dialog::ListItemText(int controlId, int index) const
{
    return HasWindow() ? m_window->ListItemText(controlId, index) : std::string();
}

void Dialog::ListInsert(int controlId, int index, std::string_view text)
{
    if (HasWindow())
        m_window->ListInsert(controlId, index, text);
}

PixelRect Dialog::TabPageArea(int controlId) const
{
    return HasWindow() ? m_window->TabPageArea(controlId) : PixelRect{};
}

// Both windows must exist; a page that is not created yet is not attached.
void Dialog::TabSetPage(int controlId, int index, Dialog& page)
{
    if (HasWindow() && page.HasWindow())
        m_window->TabSetPage(controlId, index, *page.m_window);
}

void Dialog::AppendWindowMenuItem(int command, std::string_view text)
{
    if (HasWindow())
        m_window->AppendWindowMenuItem(command, text);
}

void Dialog::SetProgramIcon()
{
    if (HasWindow())
        m_window->SetProgramIcon();
}

// A hidden page may remember the control that had the focus last; it has
// none now.
int Dialog::FocusedItem() const
{
    return IsWindowVisible() ? m_window->FocusedItem() : 0;
}

// Unlike ListSelect alone, this also runs the guarded SelectionChanged path, just as a user's pick
// would.
void Dialog::PickAsUser(int controlId, int index)
{
    if (!HasWindow())
        return;
    ListSelect(controlId, index);
    ControlNotified(controlId, Notification::SelectionChanged);
}

// A check box toggles itself before its dialog hears of the click.
void Dialog::ClickAsUser(int controlId)
{
    if (!HasWindow())
        return;
    // Only a check box flips its own state; any other control just reports Clicked.
    if (m_template.HasOfKind(controlId, ControlKind::CheckBox))
        SetChecked(controlId, !IsChecked(controlId));
    ControlNotified(controlId, Notification::Clicked);
}

void Dialog::MessageBox(std::string_view text, MessageIcon icon)
{
    // The caption is always the program title from the installed layer texts.
    m_window->MessageBox(text, ApplicationTitle(), icon);
}

void Dialog::WindowCreated() noexcept
{
    Guarded(*this, 0, [this] {
        for (const ControlTemplate& control : m_template.controls) {
            if (const std::string_view name = AccessibleNameOf(m_template, control); !name.empty())
                m_window->SetAccessibleName(control, name);
            // These fits bypass m_fittedTexts, so the first SetItemText on a label refits it even
            // when the text is the same as the template's.
            if (control.kind == ControlKind::Static)
                FitText(control, control.text);
        }
        OnInitDialog();
        return 0;
    });
}

void Dialog::ControlNotified(int controlId, Notification code) noexcept
{
    Guarded(*this, 0, [&] {
        Notify(controlId, code);
        return 0;
    });
}

void Dialog::Notify(int controlId, Notification code)
{
    // A handled command stops here. An unhandled click on OK or Cancel falls back to OnOK or
    // OnCancel; any other unhandled notification does nothing.
    if (OnCommand(controlId, code) || code != Notification::Clicked)
        return;
    // The standard command buttons end the dialog as Enter and Escape do.
    if (controlId == kIdOk)
        OnOK();
    else if (controlId == kIdCancel)
        OnCancel();
}

void Dialog::WindowMenuChosen(int command) noexcept
{
    Guarded(*this, 0, [&] {
        OnSysCommand(command);
        return 0;
    });
}

bool Dialog::KeyPressed(Key key, KeyDefaults defaults) noexcept
{
    // The fallback is true, so a handler that throws counts as having consumed the key and the
    // toolkit does not act on it too.
    return Guarded(*this, true, [&] {
        // The key climbs from this dialog through its parents: each may consume it in
        // PreTranslateKey, and NextTab or PreviousTab turns the first dialog on the way that has a
        // tab control.
        for (Dialog* dialog = this; dialog; dialog = dialog->m_parent) {
            if (dialog->PreTranslateKey(key))
                return true;
            if (key == Key::NextTab && dialog->TurnTabs(1))
                return true;
            if (key == Key::PreviousTab && dialog->TurnTabs(-1))
                return true;
        }
        // Enter on a focused, enabled push button clicks it before the default-button handling.
        if (key == Key::Enter && PressFocusedButton())
            return true;
        // With the toolkit's defaults, or for any key but Escape and Enter, false leaves the key
        // to the toolkit.
        if (defaults == KeyDefaults::Toolkit || (key != Key::Escape && key != Key::Enter))
            return false;
        DefaultKey(key);
        return true;
    });
}

// The tabs turn round, as a click on the next or previous tab would turn
// them; false for a dialog without a tab control.
bool Dialog::TurnTabs(int step)
{
    // Only the first tab control in template order is turned.
    const auto tabs = std::find_if(m_template.controls.begin(), m_template.controls.end(),
                                   [](const ControlTemplate& control) { return control.kind == ControlKind::TabControl; });
    if (tabs == m_template.controls.end())
        return false;
    const int count = ListCount(tabs->id);
    // An empty tab control still claims the key, so no parent further up turns its tabs.
    if (count <= 0)
        return true;
    // The double modulo keeps the index in range when stepping back. With 3 tabs, selection 0 and
    // step -1: (0 - 1) % 3 is -1, plus 3 is 2, and 2 % 3 is 2. With no selection (-1) and step 1,
    // the result is 0.
    const int next = ((ListSelection(tabs->id) + step) % count + count) % count;
    ListSelect(tabs->id, next);
    // Notify is called directly, because KeyPressed's guard already covers this call.
    Notify(tabs->id, Notification::SelectionChanged);
    return true;
}

// A push button with the focus takes Enter itself, however the focus came
// to it.
bool Dialog::PressFocusedButton()
{
    const int focused = m_window->FocusedItem();
    const ControlTemplate* control = m_template.Find(focused);
    // A focused control that is missing from the template, is not a push button, or is disabled
    // leaves Enter to the default handling.
    if (!control || control->kind != ControlKind::PushButton || !IsItemEnabled(focused))
        return false;
    Notify(focused, Notification::Clicked);
    return true;
}

// What a dialog manager does with the Escape and Enter that nobody took.
void Dialog::DefaultKey(Key key)
{
    // Escape and Enter act on the outermost dialog, so a page's unclaimed Escape cancels the whole
    // dialog that holds it.
    Dialog& outermost = Outermost();
    if (key == Key::Escape) {
        outermost.OnCancel();
        return;
    }
    // Enter clicks the first enabled button the template marks as default, in template order; if
    // there is none, OnOK runs.
    for (const ControlTemplate& button : outermost.m_template.controls) {
        if (button.defaultButton && outermost.IsItemEnabled(button.id)) {
            outermost.Notify(button.id, Notification::Clicked);
            return;
        }
    }
    outermost.OnOK();
}

void Dialog::CloseRequested() noexcept
{
    Guarded(*this, 0, [this] {
        OnCancel();
        return 0;
    });
}

// Shows the internal-error message under the guard, so a failing message box does not escape to
// the toolkit.
void Dialog::ReportInternalError() noexcept
{
    Guarded(*this, 0, [this] {
        MessageBox(InstalledLayerTexts().internalError);
        return 0;
    });
}

// Follows the parent links up to the root; a destroyed parent has already cleared its children's
// links.
Dialog& Dialog::Outermost()
{
    Dialog* dialog = this;
    while (dialog->m_parent)
        dialog = dialog->m_parent;
    return *dialog;
}

// With no fields exchanged, a pass never fails, so UpdateData returns true.
void Dialog::DoDataExchange(DataExchange&) {}

void Dialog::ExchangeFields(FieldList&) {}

void Dialog::OnStateRestored() {}

// An override that skips this base call leaves the fields unwritten to the controls.
void Dialog::OnInitDialog()
{
    UpdateData(false);
}

bool Dialog::OnCommand(int, Notification)
{
    return false;
}

void Dialog::OnSysCommand(int) {}

bool Dialog::PreTranslateKey(Key)
{
    return false;
}

// After a failed save the dialog stays open, and DataExchange has already moved the focus to the
// bad box.
void Dialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(kIdOk);
}

// Ends with kIdCancel without reading the controls, so the fields keep their values.
void Dialog::OnCancel()
{
    EndDialog(kIdCancel);
}

} // namespace ui
