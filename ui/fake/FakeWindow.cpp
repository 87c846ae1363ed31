/*
 * Implements DialogWindow in memory, as a tree of FakeWindows: a child-kind dialog made with a
 * parent hangs under it, hosted on one of its controls or on 0 for the window itself, and every
 * other window is a top level on the fake desktop. Create copies the template's controls into
 * FakeControls, and every other call looks them up by id and quietly does nothing for a missing
 * control, a wrong kind or a window not yet created. The focus is one slot per top level, naming a
 * window and a control index, and every window of the tree reads and writes that slot. Modal
 * dialogs and message boxes go to the test's modal user and must come back closed. The list calls
 * copy the Windows dialog manager's selection rules for combo boxes and tab controls.
 */
#include "ui/fake/FakeWindow.h"

#include "ui/dialog/LackOfWindow.h"
#include "ui/fake/Desktop.h"
#include "ui/fake/FakeMetrics.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace ui {

// The backend's window factory: each dialog's window is a FakeWindow bound to that dialog's
// events.
std::unique_ptr<DialogWindow> MakeDialogWindow(DialogEvents& events)
{
    return std::make_unique<fake::FakeWindow>(events);
}

// The tests read standard error.
void TellLackOfWindow(std::string_view) noexcept {}

} // namespace ui

namespace ui::fake {
namespace {

// The kinds that keep a text; combo boxes, tab controls and icons get none from Build or
// SetItemText, and GetItemText gives them an empty string.
bool HasText(ControlKind kind)
{
    return kind == ControlKind::Static || kind == ControlKind::Edit || kind == ControlKind::PushButton
        || kind == ControlKind::CheckBox;
}

// Whether index is a valid position in items; a negative index or one at or past the end is not.
bool IsIndexOf(int index, const std::vector<std::string>& items)
{
    return index >= 0 && index < static_cast<int>(items.size());
}

} // namespace

// Counts code points, not UTF-16 units.
void PutCaretAtEnd(FakeControl& edit)
{
    edit.selectionStart = edit.selectionEnd = CharacterCount(edit.text);
}

// Not checked against visibility; only GotoItem calls it, while the tab-order walk uses IsTabStop.
bool FakeControl::TakesFocus() const
{
    return enabled && Kind() != ControlKind::Static && Kind() != ControlKind::Icon;
}

// An index, not a pointer, into the window's controls: the place stays good only until Destroy
// clears them.
FakeControl& ControlPlace::Control() const
{
    return window->m_controls[index];
}

// Assumes the dialog's window came from MakeDialogWindow in this backend.
FakeWindow& WindowOf(const Dialog& dialog)
{
    return static_cast<FakeWindow&>(dialog.Window());
}

FakeWindow::FakeWindow(DialogEvents& events)
    : m_events(events)
{
}

FakeWindow::~FakeWindow()
{
    // Takes the window out of its parent's children or off the desktop, so neither keeps a pointer
    // to it.
    Destroy();
}

// As a toolkit destroys a window: the windows shown inside it go with it,
// and a focus held in it is lost.
void FakeWindow::Destroy()
{
    // Each child's parent is cleared first, so its own Destroy takes the top-level branch instead
    // of erasing itself from m_children while this loop walks it.
    for (FakeWindow* child : m_children) {
        child->m_parent = nullptr;
        child->Destroy();
    }
    m_children.clear();
    if (m_parent) {
        // Read before m_parent is cleared, since TopLevel walks up through it.
        std::optional<ControlPlace>& focus = TopLevel().m_focus;
        if (focus && focus->window->IsWithin(*this))
            focus.reset();
        std::erase(m_parent->m_children, this);
        m_parent = nullptr;
    } else {
        RemoveTopLevel(*this);
    }
    // A top level's own focus slot; for a child this slot was never used.
    m_focus.reset();
    m_controls.clear();
    m_created = false;
    m_shown = false;
    m_runningModally = false;
}

// Template() must be available before Create runs. Each control's source points into the template,
// and its rect is converted once here, so MoveWindow leaves controls where they are.
void FakeWindow::Build()
{
    const DialogTemplate& layout = Template();
    m_title = layout.caption;
    m_controls.reserve(layout.controls.size());
    for (const ControlTemplate& control : layout.controls) {
        FakeControl& made = m_controls.emplace_back();
        made.source = &control;
        made.rect = ToPixels(control.rect);
        if (HasText(control.kind))
            made.text = control.text;
        made.items.assign(control.initialItems.begin(), control.initialItems.end());
    }
    m_created = true;
}

// A linear search that gives the first control with the id, or nullptr.
FakeControl* FakeWindow::Item(int controlId)
{
    const auto found = std::find_if(m_controls.begin(), m_controls.end(),
                                    [controlId](const FakeControl& control) { return control.Id() == controlId; });
    return found == m_controls.end() ? nullptr : &*found;
}

const FakeControl* FakeWindow::Item(int controlId) const
{
    return const_cast<FakeWindow*>(this)->Item(controlId);
}

FakeControl* FakeWindow::ItemOfKind(int controlId, ControlKind kind)
{
    FakeControl* control = Item(controlId);
    return control && control->Kind() == kind ? control : nullptr;
}

const FakeControl* FakeWindow::ItemOfKind(int controlId, ControlKind kind) const
{
    return const_cast<FakeWindow*>(this)->ItemOfKind(controlId, kind);
}

// A combo box or a tab control: both keep a list with a selection.
const FakeControl* FakeWindow::ListOf(int controlId) const
{
    const FakeControl* combo = ItemOfKind(controlId, ControlKind::ComboBox);
    return combo ? combo : ItemOfKind(controlId, ControlKind::TabControl);
}

// Finds the control by its position in the template, so it works for unaddressed controls too; an
// index past the built controls, as before Build, gives nullptr.
FakeControl* FakeWindow::Control(const ControlTemplate& control)
{
    const std::size_t index = Template().IndexOf(control);
    return index < m_controls.size() ? &m_controls[index] : nullptr;
}

// A window with no parent is its own top level.
FakeWindow& FakeWindow::TopLevel()
{
    FakeWindow* window = this;
    while (window->m_parent)
        window = window->m_parent;
    return *window;
}

const FakeWindow& FakeWindow::TopLevel() const
{
    return const_cast<FakeWindow*>(this)->TopLevel();
}

// Counts the window itself as within.
bool FakeWindow::IsWithin(const FakeWindow& ancestor) const
{
    for (const FakeWindow* window = this; window; window = window->m_parent) {
        if (window == &ancestor)
            return true;
    }
    return false;
}

// Shown, and so is every window between this one and the ancestor; whether
// the ancestor itself is shown does not matter.
bool FakeWindow::ShownWithin(const FakeWindow& ancestor) const
{
    // If the ancestor is not above this window, the walk runs off the top and the result is false.
    for (const FakeWindow* window = this; window != &ancestor; window = window->m_parent) {
        if (!window || !window->m_shown)
            return false;
    }
    return true;
}

// Visible counts every window up to the desktop, unlike ShownWithin.
bool FakeWindow::IsReachable(const FakeControl& control) const
{
    return IsWindowVisible() && control.enabled;
}

// The focus is kept once per top level, so every window in the tree reads its top's slot.
std::optional<ControlPlace> FakeWindow::FocusPlace() const
{
    return TopLevel().m_focus;
}

void FakeWindow::TakeFocus(const FakeControl& control)
{
    // Expects control to be one of this window's own controls; the index is taken from its
    // address.
    const ControlPlace place{this, static_cast<std::size_t>(&control - m_controls.data())};
    std::optional<ControlPlace>& focus = TopLevel().m_focus;
    // Leaving a control closes its dropped list, as the focus leaving does on a desktop.
    if (focus && *focus != place)
        focus->Control().listOpen = false;
    focus = place;
    FakeControl& focused = place.Control();
    // An edit box that takes the focus selects its whole text, counted in code points.
    if (focused.Kind() == ControlKind::Edit) {
        focused.selectionStart = 0;
        focused.selectionEnd = CharacterCount(focused.text);
    }
}

std::vector<ControlPlace> FakeWindow::TabOrder()
{
    std::vector<ControlPlace> order;
    AppendTabOrder(order);
    return order;
}

// Each control is followed by the shown windows hosted on it, and then the shown windows hosted on
// 0 come after all controls. Example: a tab control with a shown page holding p1 and p2, then a
// button, gives the tab control, p1, p2, the button. Enabled state is not checked here.
void FakeWindow::AppendTabOrder(std::vector<ControlPlace>& order)
{
    const auto appendShownChildrenIn = [&](int hostControlId) {
        for (FakeWindow* child : m_children) {
            if (child->m_hostControlId == hostControlId && child->m_shown)
                child->AppendTabOrder(order);
        }
    };
    for (std::size_t index = 0; index < m_controls.size(); ++index) {
        order.push_back({this, index});
        appendShownChildrenIn(m_controls[index].Id());
    }
    appendShownChildrenIn(0);
}

bool FakeWindow::Create(DialogWindow* parent, int hostControlId) noexcept
{
    // A second Create leaves the window as it is and reports success.
    if (m_created)
        return true;
    // A popup stands on the desktop, whoever owns it.
    if (parent && Template().kind == DialogKind::Child) {
        auto* owner = static_cast<FakeWindow*>(parent);
        // Fails without building anything when the owner has not been created or has no control
        // with the host id.
        if (!owner->m_created || (hostControlId != 0 && !owner->Item(hostControlId)))
            return false;
        m_parent = owner;
        m_hostControlId = hostControlId;
        owner->m_children.push_back(this);
    }
    Build();
    // Child windows stay off the desktop list; only their parent's tree knows them.
    if (!m_parent)
        AddTopLevel(*this);
    m_events.WindowCreated();
    // Read back rather than returning true, so a window that WindowCreated destroyed reports
    // failure.
    return m_created;
}

// The run cannot wait for a user in memory: the test's stand-in for the user
// closes the window before it returns. Nothing else runs meanwhile, so the
// owner needs no disabling.
std::optional<int> FakeWindow::DoModal(DialogWindow*) noexcept
{
    // Set before the window is shown; only EndDialog clears it, so a modal user that returns
    // without ending the dialog stops the program.
    m_runningModally = true;
    ShowWindow(true);
    // ShowWindow has already brought the window to the front and focused its first control by the
    // time the user is called.
    ModalUserFor("the dialog " + std::string(Template().className)).DialogShown(*this);
    if (m_runningModally) {
        std::fprintf(stderr, "quorin fake backend: the modal user left %.*s open\n",
                     static_cast<int>(Template().className.size()), Template().className.data());
        std::fflush(stderr);
        std::abort();
    }
    return m_result;
}

void FakeWindow::EndDialog(int result) noexcept
{
    // A window never created keeps its old result.
    if (!m_created)
        return;
    m_result = result;
    m_runningModally = false;
    // Hidden, not destroyed: its controls and their state stay readable after the run.
    m_shown = false;
}

bool FakeWindow::HasWindow() const noexcept
{
    return m_created;
}

// A top-level window shown comes to the front, and one without a focus
// gives it to its first control, as the desktop does when it activates it.
void FakeWindow::ShowWindow(bool show) noexcept
{
    if (!m_created)
        return;
    // A child window only changes its flag; whether it is visible also depends on its parents.
    m_shown = show;
    if (show && !m_parent) {
        BringToFront(*this);
        if (!m_focus)
            FocusFirstControl();
    }
}

bool FakeWindow::IsWindowVisible() const noexcept
{
    // Visible only if created and shown, with every parent up to the top visible too.
    return m_created && m_shown && (!m_parent || m_parent->IsWindowVisible());
}

void FakeWindow::MoveWindow(const PixelRect&) noexcept
{
    // Nothing reads a window's place in memory; its controls keep their own.
}

PixelRect FakeWindow::ItemRect(int controlId) const noexcept
{
    // Gives an empty rectangle for a missing control.
    const FakeControl* control = Item(controlId);
    return control ? control->rect : PixelRect{};
}

void FakeWindow::SetWindowText(std::string_view title) noexcept
{
    if (m_created)
        m_title = title;
}

bool FakeWindow::HasFocus() const noexcept
{
    // True when the focus is in this window or in any window below it.
    const std::optional<ControlPlace> focus = FocusPlace();
    return focus && focus->window->IsWithin(*this);
}

bool FakeWindow::FocusIsVisible() const noexcept
{
    const std::optional<ControlPlace> focus = FocusPlace();
    // The top level itself may be hidden; only the windows between it and the focused one count.
    return focus && focus->window->ShownWithin(TopLevel());
}

int FakeWindow::FocusedItem() const noexcept
{
    const std::optional<ControlPlace> focus = FocusPlace();
    // Only a control of this very window counts; a focus in a child window gives 0, and so does an
    // unaddressed control.
    if (!focus || focus->window != this)
        return 0;
    const int id = focus->Control().Id();
    return id == kUnaddressed ? 0 : id;
}

void FakeWindow::FocusFirstControl() noexcept
{
    // The first tab stop in tab order, which may lie in a shown child window; if there is none,
    // the focus is left as it was.
    for (const ControlPlace& place : TabOrder()) {
        if (place.Control().IsTabStop()) {
            place.window->TakeFocus(place.Control());
            return;
        }
    }
}

void FakeWindow::GotoItem(int controlId) noexcept
{
    const FakeControl* control = Item(controlId);
    // Ignores disabled controls, labels and icons, and ids of other windows.
    if (control && control->TakesFocus())
        TakeFocus(*control);
}

void FakeWindow::SetItemText(int controlId, std::string_view text) noexcept
{
    FakeControl* control = Item(controlId);
    if (!control || !HasText(control->Kind()))
        return;
    control->text = text;
    // Setting an edit box's text puts the caret after the last code point.
    if (control->Kind() == ControlKind::Edit)
        PutCaretAtEnd(*control);
}

std::string FakeWindow::GetItemText(int controlId) const noexcept
{
    const FakeControl* control = Item(controlId);
    return control && HasText(control->Kind()) ? control->text : std::string();
}

void FakeWindow::EnableItem(int controlId, bool enable) noexcept
{
    FakeControl* control = Item(controlId);
    if (!control)
        return;
    control->enabled = enable;
    // A disabled combo box cannot stay dropped down.
    if (!enable)
        control->listOpen = false;
}

bool FakeWindow::IsItemEnabled(int controlId) const noexcept
{
    const FakeControl* control = Item(controlId);
    return control && control->enabled;
}

bool FakeWindow::IsChecked(int controlId) const noexcept
{
    const FakeControl* box = ItemOfKind(controlId, ControlKind::CheckBox);
    return box && box->checked;
}

void FakeWindow::SetChecked(int controlId, bool checked) noexcept
{
    if (FakeControl* box = ItemOfKind(controlId, ControlKind::CheckBox))
        box->checked = checked;
}

// Does nothing in memory.
void FakeWindow::SetAccessibleName(const ControlTemplate&, std::string_view) noexcept
{
    // No screen reader listens in memory.
}

std::size_t FakeWindow::Arrangements() const noexcept
{
    // One arrangement only, so the arrangement index the label calls pass in is ignored.
    return 1;
}

LabelRoom FakeWindow::RoomOf(const ControlTemplate& label, std::size_t) const noexcept
{
    // Only a label gets a room: its pixel width and the 12-pixel font, with the default smallest
    // size of 6. Anything else gets an empty room.
    const FakeControl* made = const_cast<FakeWindow*>(this)->Control(label);
    if (!made || made->Kind() != ControlKind::Static)
        return {};
    return {.width = static_cast<double>(made->rect.width), .fontPixelSize = kFontPixelSize};
}

double FakeWindow::MeasureText(const ControlTemplate&, std::string_view text, const TextStyle& style,
                               std::size_t) const noexcept
{
    // Gives 0 before Create, so no style measured then can be told apart by width.
    return m_created ? TextWidth(text, style) : 0;
}

void FakeWindow::SetTextStyle(const ControlTemplate& label, const TextStyle& style, std::size_t) noexcept
{
    if (FakeControl* made = Control(label))
        made->textStyle = style;
}

// The lists work as the Windows dialog manager's do: adding the first item
// selects nothing, and an index out of range selects nothing.
void FakeWindow::ListReset(int controlId) noexcept
{
    // Only a combo box is emptied; a tab control keeps its tabs.
    if (FakeControl* combo = ItemOfKind(controlId, ControlKind::ComboBox)) {
        combo->items.clear();
        combo->selection = -1;
    }
}

void FakeWindow::ListAdd(int controlId, std::string_view item) noexcept
{
    // The selection is not touched, so adding the first item to an empty box leaves nothing
    // selected.
    if (FakeControl* combo = ItemOfKind(controlId, ControlKind::ComboBox))
        combo->items.emplace_back(item);
}

// An index out of range takes a combo box's selection away and leaves a tab
// control's as it was.
void FakeWindow::ListSelect(int controlId, int index) noexcept
{
    // Example: a combo box with 3 items given index 5 loses its selection (-1); a tab control with
    // 3 tabs given 5 keeps its selection.
    if (FakeControl* combo = ItemOfKind(controlId, ControlKind::ComboBox))
        combo->selection = IsIndexOf(index, combo->items) ? index : -1;
    else if (FakeControl* tabs = ItemOfKind(controlId, ControlKind::TabControl); tabs && IsIndexOf(index, tabs->items))
        tabs->selection = index;
}

int FakeWindow::ListSelection(int controlId) const noexcept
{
    // -1 both for a list with nothing selected and for an id that is no list.
    const FakeControl* list = ListOf(controlId);
    return list ? list->selection : -1;
}

int FakeWindow::ListCount(int controlId) const noexcept
{
    const FakeControl* list = ListOf(controlId);
    return list ? static_cast<int>(list->items.size()) : 0;
}

std::string FakeWindow::ListItemText(int controlId, int index) const noexcept
{
    // Only combo box items are given back; a tab's name reads as an empty string.
    const FakeControl* combo = ItemOfKind(controlId, ControlKind::ComboBox);
    return combo && IsIndexOf(index, combo->items) ? combo->items[static_cast<std::size_t>(index)] : std::string();
}

// The first tab inserted is selected; a tab inserted before the selected
// one keeps the same tab selected.
void FakeWindow::ListInsert(int controlId, int index, std::string_view text) noexcept
{
    // Example: tabs a and b with b selected (1); inserting x at 1 makes a, x, b and moves the
    // selection to 2, still on b. Inserting at 2 gives a, b, x and leaves it at 1.
    FakeControl* tabs = ItemOfKind(controlId, ControlKind::TabControl);
    if (!tabs)
        return;
    const int count = static_cast<int>(tabs->items.size());
    // An index below 0 or past the end appends.
    const int at = index >= 0 && index <= count ? index : count;
    tabs->items.insert(tabs->items.begin() + at, std::string(text));
    if (tabs->selection < 0)
        tabs->selection = 0;
    else if (at <= tabs->selection)
        ++tabs->selection;
}

PixelRect FakeWindow::TabPageArea(int controlId) const noexcept
{
    const FakeControl* tabs = ItemOfKind(controlId, ControlKind::TabControl);
    return tabs ? PageAreaOf(tabs->rect) : PixelRect{};
}

void FakeWindow::TabSetPage(int controlId, int index, DialogWindow& page) noexcept
{
    // A negative index is ignored; a larger one grows the list of pages, leaving any slots in
    // between default.
    FakeControl* tabs = ItemOfKind(controlId, ControlKind::TabControl);
    if (!tabs || index < 0)
        return;
    if (tabs->tabPages.size() <= static_cast<std::size_t>(index))
        tabs->tabPages.resize(static_cast<std::size_t>(index) + 1);
    // Keeps only the page's address; the page must outlive its entry.
    tabs->tabPages[static_cast<std::size_t>(index)] = &page;
}

void FakeWindow::AppendWindowMenuItem(int command, std::string_view text) noexcept
{
    // Kept in the order added; before Create the item is dropped.
    if (m_created)
        m_windowMenu.emplace_back(command, std::string(text));
}

void FakeWindow::SetProgramIcon() noexcept
{
    // Nothing is drawn in memory.
}

void FakeWindow::MessageBox(std::string_view text, std::string_view caption, MessageIcon icon) noexcept
{
    // The box takes the keys from here on: a list dropped down closes, as
    // it does when the focus leaves it.
    if (const std::optional<ControlPlace> focus = FocusPlace())
        focus->Control().listOpen = false;
    // Lives only for this call, so the modal user must close it before returning.
    MessageBoxRun box(text, caption, icon);
    ModalUserFor("the message box \"" + std::string(text) + "\"").MessageBoxShown(box);
    if (box.IsOpen()) {
        std::fprintf(stderr, "quorin fake backend: the modal user left the message box \"%s\" open\n",
                     box.Text().c_str());
        std::fflush(stderr);
        std::abort();
    }
}

} // namespace ui::fake
