/*
 * Implements the browser's dialog window by calling the page's functions declared below, and
 * receives the page's events through the quorin_ functions at the end. Each WebDialogWindow takes
 * a handle from a counter when it is constructed and registers itself in a map from handle to
 * window, so an event that arrives by handle reaches it only while it exists. Create builds the
 * page's element once, from the template converted to pixels, after the key and notification
 * numbers have been sent over. Every later call passes the handle, and a control is addressed
 * either by its id or by its index in the template. Texts that come back from the page are copied
 * and then freed.
 */
#include "ui/web/WebDialogWindow.h"

#include "ui/dialog/DialogUnits.h"
#include "ui/dialog/LackOfWindow.h"
#include "ui/dialog/LayerTexts.h"

#include <emscripten/emscripten.h>

#include <map>
#include <memory>
#include <string>

// The document's side, ui/web/dom/. Texts and names go over as UTF-8 with
// their length; a text coming back is UTF-8 in memory the page allocated,
// which this side frees. Nothing of the page's throws into the program:
// noexcept spares every call the unwinding that would cost it a detour
// through JavaScript.
extern "C" {
// Called only once per program, from TellTheNumbers, before the first window is built.
void q_seam_numbers(int escape, int enter, int nextTab, int previousTab, int clicked, int selectionChanged, int cancel,
                    int iconPixels) noexcept;
// Build reads the answer as two 16-bit halves: the alphabet's width in the high half and the
// font's height in the low half.
int q_font_measure(const char* alphabet, int alphabetLength, int fontPixels) noexcept;
// A parentHandle of 0 means the window has no parent element; handles from NextHandle start at 1,
// so 0 never names a window.
void q_window_create(int handle, int parentHandle, int hostId, const char* className, int classNameLength,
                     int popup, const char* caption, int captionLength, int width, int height, int fontPixels,
                     int thinBorder) noexcept;
// A control: its kind and alignment by name, its place in pixels on a
// desktop and its cell of the narrow arrangement on a phone.
void q_control_add(int handle, int index, const char* kind, int kindLength, int id, const char* text,
                   int textLength, int x, int y, int width, int height, int row, int column, int span,
                   const char* align, int alignLength, int middle, int tabStop, int defaultButton, int mainAction,
                   int announces) noexcept;
void q_window_destroy(int handle) noexcept;
void q_window_show(int handle, int show) noexcept;
int q_window_visible(int handle) noexcept;
void q_window_move(int handle, int x, int y, int width, int height) noexcept;
// Fills rect as x, y, width, height; TabPageArea reads it the same way.
void q_item_rect(int handle, int id, int* rect) noexcept;
void q_window_title(int handle, const char* text, int length) noexcept;
int q_has_focus(int handle) noexcept;
int q_focus_visible(int handle) noexcept;
int q_focused_item(int handle) noexcept;
void q_focus_first(int handle) noexcept;
void q_goto_item(int handle, int id) noexcept;
void q_set_text(int handle, int id, const char* text, int length) noexcept;
// The returned text belongs to this side and goes through TakeText, which copies it and frees it;
// q_combo_text works the same way.
char* q_get_text(int handle, int id) noexcept;
void q_enable(int handle, int id, int enable) noexcept;
int q_enabled(int handle, int id) noexcept;
int q_checked(int handle, int id) noexcept;
void q_set_checked(int handle, int id, int checked) noexcept;
void q_set_name(int handle, int index, const char* text, int length) noexcept;
// Fills room as width, font pixel size and smallest pixel size, the order RoomOf reads it in.
void q_label_room(int handle, int index, int arrangement, double* room) noexcept;
double q_measure(int handle, const char* text, int length, double letterSpacing, int pixelSize, int arrangement) noexcept;
void q_text_style(int handle, int index, double letterSpacing, int pixelSize, int arrangement) noexcept;
void q_combo_reset(int handle, int id) noexcept;
void q_combo_add(int handle, int id, const char* text, int length) noexcept;
void q_combo_set(int handle, int id, int index) noexcept;
int q_combo_get(int handle, int id) noexcept;
int q_combo_count(int handle, int id) noexcept;
char* q_combo_text(int handle, int id, int index) noexcept;
void q_tab_insert(int handle, int id, int index, const char* text, int length) noexcept;
int q_tab_get(int handle, int id) noexcept;
void q_tab_set(int handle, int id, int index) noexcept;
int q_tab_count(int handle, int id) noexcept;
void q_tab_page_area(int handle, int id, int* rect) noexcept;
void q_tab_set_page(int handle, int id, int index, int pageHandle) noexcept;
void q_menu_add(int handle, int command, const char* text, int length) noexcept;
void q_message_box(int handle, const char* text, int length, const char* caption, int captionLength, int icon,
                   const char* ok, int okLength) noexcept;
void q_do_modal(int handle, const char* closeName, int closeNameLength) noexcept;
void q_end_dialog(int handle, int result) noexcept;
void q_fatal(const char* text, int length) noexcept;
}

namespace ui {
namespace {

// Every text crosses to the page as a pointer plus this length, so the texts need no terminating
// zero.
int Length(std::string_view text)
{
    return static_cast<int>(text.size());
}

// A text the page allocated, taken over and freed.
std::string TakeText(char* text)
{
    // A null pointer from the page reads as an empty text and frees nothing.
    if (!text)
        return {};
    // The text is copied before it is freed, so the std::string returned never points into the
    // page's memory.
    std::string taken(text);
    std::free(text);
    return taken;
}

// A point is a 96th of an inch in the browser's CSS pixels.
int PixelsOfPoints(int points)
{
    // Converts at 96 pixels per 72 points, and adding 36, half of 72, rounds to the nearest pixel.
    // For example, 8 points gives (768 + 36) / 72 = 11, where plain truncation would give 10.
    return (points * 96 + 36) / 72;
}

// The registry behind FromHandle. The constructor inserts into it and the destructor erases from
// it, so a handle that outlives its window finds nothing.
std::map<int, WebDialogWindow*>& Windows()
{
    static std::map<int, WebDialogWindow*> windows;
    return windows;
}

int NextHandle()
{
    // Starts at 0 and is incremented before use, so the first handle is 1 and 0 stays free to mean
    // "no window".
    static int next = 0;
    return ++next;
}

std::string_view KindName(ControlKind kind)
{
    // Static, and any value outside the enumeration, falls through to "static".
    switch (kind) {
    case ControlKind::Static:
        break;
    case ControlKind::Icon:
        return "icon";
    case ControlKind::Edit:
        return "edit";
    case ControlKind::PushButton:
        return "button";
    case ControlKind::CheckBox:
        return "check";
    case ControlKind::ComboBox:
        return "combo";
    case ControlKind::TabControl:
        return "tabs";
    }
    return "static";
}

std::string_view AlignName(TextAlign align)
{
    // Left, and any value outside the enumeration, falls through to "left".
    switch (align) {
    case TextAlign::Left:
        break;
    case TextAlign::Center:
        return "center";
    case TextAlign::Right:
        return "right";
    }
    return "left";
}

// The numbers the page sends back for keys and notifications, by name, and
// the others it needs (what a box closed by its close box gives, an icon's
// size), so that the page keeps no copy of them.
void TellTheNumbers()
{
    // A function-local static initialised by a lambda, so the numbers are sent on the first Build
    // only; later calls do nothing.
    static const bool told = [] {
        q_seam_numbers(static_cast<int>(Key::Escape), static_cast<int>(Key::Enter), static_cast<int>(Key::NextTab),
                       static_cast<int>(Key::PreviousTab), static_cast<int>(Notification::Clicked),
                       static_cast<int>(Notification::SelectionChanged), kIdCancel, kIconPixels);
        return true;
    }();
    (void)told;
}

// Hands an event from the page to its window's dialog, whose handlers catch
// what they throw themselves; a window gone meanwhile hears nothing.
template <class Work> void WithWindow(int handle, Work&& work) noexcept
{
    // The lookup happens for each event, so an event for a window already destroyed is dropped
    // rather than reaching a dangling pointer.
    if (WebDialogWindow* window = WebDialogWindow::FromHandle(handle))
        work(*window);
}

} // namespace

std::unique_ptr<DialogWindow> MakeDialogWindow(DialogEvents& events)
{
    return std::make_unique<WebDialogWindow>(events);
}

void TellLackOfWindow(std::string_view message) noexcept
{
    // Sends the message straight to the page; no window or handle is involved.
    q_fatal(message.data(), Length(message));
}

WebDialogWindow::WebDialogWindow(DialogEvents& events)
    : m_events(events)
    , m_handle(NextHandle())
{
    // The window is registered from construction, before Create, so FromHandle can find a window
    // that has not been built yet.
    Windows()[m_handle] = this;
}

WebDialogWindow::~WebDialogWindow()
{
    Windows().erase(m_handle);
    // A window that was never built has no element on the page, so there is nothing to destroy.
    if (m_built)
        q_window_destroy(m_handle);
}

WebDialogWindow* WebDialogWindow::FromHandle(int handle)
{
    const auto found = Windows().find(handle);
    return found == Windows().end() ? nullptr : found->second;
}

int WebDialogWindow::IndexOf(const ControlTemplate& control) const
{
    return static_cast<int>(m_events.Template().IndexOf(control));
}

bool WebDialogWindow::Create(DialogWindow* parent, int hostControlId) noexcept
{
    // A second Create neither builds again nor calls WindowCreated again.
    if (m_built)
        return true;
    // A popup is a box over the whole page, whoever owns it.
    const bool page = parent && m_events.Template().kind == DialogKind::Child;
    // For a child dialog with a parent, parent must be a WebDialogWindow, since its handle is read
    // through a static_cast. A popup is always created with parent handle 0.
    Build(page ? static_cast<WebDialogWindow*>(parent)->m_handle : 0, hostControlId);
    // Runs after Build has set m_built, so the handlers see HasWindow as true.
    m_events.WindowCreated();
    return true;
}

void WebDialogWindow::Build(int parentHandle, int hostControlId)
{
    // Must come before q_window_create, so that the page knows the key and notification numbers
    // before it can report any event.
    TellTheNumbers();
    const DialogTemplate& layout = m_events.Template();
    const int fontPixels = PixelsOfPoints(layout.pointSize);
    // The font's measurements, as the alphabet's width and the height.
    const int measured = q_font_measure(kMeasuringAlphabet.data(), Length(kMeasuringAlphabet), fontPixels);
    // For example, a width of 364 and a height of 15 arrive as 364 × 65536 + 15, which splits back
    // into the two values.
    const BaseUnits units = BaseUnitsOf(measured >> 16, measured & 0xFFFF);
    const PixelRect size = ToPixels({0, 0, layout.width, layout.height}, units);
    q_window_create(m_handle, parentHandle, hostControlId, layout.className.data(), Length(layout.className),
                    layout.kind == DialogKind::Popup, layout.caption.data(), Length(layout.caption), size.width,
                    size.height, fontPixels, layout.thinBorder);
    for (const ControlTemplate& control : layout.controls) {
        const PixelRect rect = ToPixels(control.rect, units);
        const std::string_view kind = KindName(control.kind);
        const std::string_view align = AlignName(control.align);
        // The control's template index is sent along with it, so that later calls that find a
        // control by index (SetAccessibleName, RoomOf, SetTextStyle) reach this element.
        q_control_add(m_handle, IndexOf(control), kind.data(), Length(kind), control.id, control.text.data(),
                      Length(control.text), rect.x, rect.y, rect.width, rect.height, control.narrow.row,
                      control.narrow.column, control.narrow.span, align.data(), Length(align),
                      control.centerVertically, control.tabStop, control.defaultButton, control.mainAction,
                      control.announcesResult);
        // A combo box's starting items are added right after the control itself, before the next
        // control is created.
        for (std::string_view item : control.initialItems)
            q_combo_add(m_handle, control.id, item.data(), Length(item));
    }
    m_built = true;
}

std::optional<int> WebDialogWindow::DoModal(DialogWindow*) noexcept
{
    const std::string& closeName = InstalledLayerTexts().closeBox;
    // The run does not wait. The result arrives later through quorin_modal_ended, which is why the
    // value returned here is always empty.
    q_do_modal(m_handle, closeName.data(), Length(closeName));
    return std::nullopt;
}

void WebDialogWindow::EndDialog(int result) noexcept
{
    q_end_dialog(m_handle, result);
}

bool WebDialogWindow::HasWindow() const noexcept
{
    return m_built;
}

void WebDialogWindow::ShowWindow(bool show) noexcept
{
    q_window_show(m_handle, show);
}

bool WebDialogWindow::IsWindowVisible() const noexcept
{
    return q_window_visible(m_handle);
}

void WebDialogWindow::MoveWindow(const PixelRect& rect) noexcept
{
    q_window_move(m_handle, rect.x, rect.y, rect.width, rect.height);
}

PixelRect WebDialogWindow::ItemRect(int controlId) const noexcept
{
    // Zeroed first, so if the page writes nothing the result is an empty rectangle at the origin.
    int rect[4] = {};
    q_item_rect(m_handle, controlId, rect);
    return {rect[0], rect[1], rect[2], rect[3]};
}

void WebDialogWindow::SetWindowText(std::string_view title) noexcept
{
    q_window_title(m_handle, title.data(), Length(title));
}

bool WebDialogWindow::HasFocus() const noexcept
{
    return q_has_focus(m_handle);
}

bool WebDialogWindow::FocusIsVisible() const noexcept
{
    return q_focus_visible(m_handle);
}

int WebDialogWindow::FocusedItem() const noexcept
{
    return q_focused_item(m_handle);
}

void WebDialogWindow::FocusFirstControl() noexcept
{
    q_focus_first(m_handle);
}

void WebDialogWindow::GotoItem(int controlId) noexcept
{
    q_goto_item(m_handle, controlId);
}

void WebDialogWindow::SetItemText(int controlId, std::string_view text) noexcept
{
    q_set_text(m_handle, controlId, text.data(), Length(text));
}

std::string WebDialogWindow::GetItemText(int controlId) const noexcept
{
    // Copied and freed by TakeText; an empty text comes back if the page returns null.
    return TakeText(q_get_text(m_handle, controlId));
}

void WebDialogWindow::EnableItem(int controlId, bool enable) noexcept
{
    q_enable(m_handle, controlId, enable);
}

bool WebDialogWindow::IsItemEnabled(int controlId) const noexcept
{
    return q_enabled(m_handle, controlId);
}

bool WebDialogWindow::IsChecked(int controlId) const noexcept
{
    return q_checked(m_handle, controlId);
}

void WebDialogWindow::SetChecked(int controlId, bool checked) noexcept
{
    q_set_checked(m_handle, controlId, checked);
}

void WebDialogWindow::SetAccessibleName(const ControlTemplate& control, std::string_view name) noexcept
{
    // Addressed by template index rather than id, so a control that has no distinct id can still
    // be named.
    q_set_name(m_handle, IndexOf(control), name.data(), Length(name));
}

// Two arrangements: the template's, and the narrow one of a phone.
std::size_t WebDialogWindow::Arrangements() const noexcept
{
    return 2;
}

LabelRoom WebDialogWindow::RoomOf(const ControlTemplate& label, std::size_t arrangement) const noexcept
{
    // Width, font size and smallest size (0: a desktop's).
    double room[3] = {};
    // The arrangement index is 0 for the template's pixel arrangement and 1 for the narrow one,
    // matching the count from Arrangements.
    q_label_room(m_handle, IndexOf(label), static_cast<int>(arrangement), room);
    LabelRoom found{.width = room[0], .fontPixelSize = static_cast<int>(room[1])};
    // A smallest size of 0 or less leaves smallestPixelSize at the LabelRoom default.
    if (room[2] > 0)
        found.smallestPixelSize = static_cast<int>(room[2]);
    return found;
}

double WebDialogWindow::MeasureText(const ControlTemplate&, std::string_view text, const TextStyle& style,
                                    std::size_t arrangement) const noexcept
{
    // The label is not passed on: the page measures the text with the given style and arrangement
    // alone.
    return q_measure(m_handle, text.data(), Length(text), style.letterSpacing, style.pixelSize,
                     static_cast<int>(arrangement));
}

void WebDialogWindow::SetTextStyle(const ControlTemplate& label, const TextStyle& style, std::size_t arrangement) noexcept
{
    q_text_style(m_handle, IndexOf(label), style.letterSpacing, style.pixelSize, static_cast<int>(arrangement));
}

void WebDialogWindow::ListReset(int controlId) noexcept
{
    q_combo_reset(m_handle, controlId);
}

void WebDialogWindow::ListAdd(int controlId, std::string_view item) noexcept
{
    q_combo_add(m_handle, controlId, item.data(), Length(item));
}

// The page keeps a combo box's list in a <select> and a tab control's in
// its row of tabs.
void WebDialogWindow::ListSelect(int controlId, int index) noexcept
{
    // The control's kind is looked up in the template by id, so the same id chooses between the
    // tab row and the select on every call.
    if (m_events.Template().HasOfKind(controlId, ControlKind::TabControl))
        q_tab_set(m_handle, controlId, index);
    else
        q_combo_set(m_handle, controlId, index);
}

int WebDialogWindow::ListSelection(int controlId) const noexcept
{
    const bool tabs = m_events.Template().HasOfKind(controlId, ControlKind::TabControl);
    return tabs ? q_tab_get(m_handle, controlId) : q_combo_get(m_handle, controlId);
}

int WebDialogWindow::ListCount(int controlId) const noexcept
{
    const bool tabs = m_events.Template().HasOfKind(controlId, ControlKind::TabControl);
    return tabs ? q_tab_count(m_handle, controlId) : q_combo_count(m_handle, controlId);
}

std::string WebDialogWindow::ListItemText(int controlId, int index) const noexcept
{
    // Always asks the combo box's list, whatever kind the control is.
    return TakeText(q_combo_text(m_handle, controlId, index));
}

void WebDialogWindow::ListInsert(int controlId, int index, std::string_view text) noexcept
{
    // Always goes to the tab row, whatever kind the control is.
    q_tab_insert(m_handle, controlId, index, text.data(), Length(text));
}

PixelRect WebDialogWindow::TabPageArea(int controlId) const noexcept
{
    int rect[4] = {};
    q_tab_page_area(m_handle, controlId, rect);
    return {rect[0], rect[1], rect[2], rect[3]};
}

// Each page is the tab panel of its own tab, for screen readers.
void WebDialogWindow::TabSetPage(int controlId, int index, DialogWindow& page) noexcept
{
    // page must be a WebDialogWindow; only its handle goes to the page, which ties that page's
    // element to the tab.
    q_tab_set_page(m_handle, controlId, index, static_cast<WebDialogWindow&>(page).m_handle);
}

// The window menu is the window's context menu, as on the Linux desktop.
void WebDialogWindow::AppendWindowMenuItem(int command, std::string_view text) noexcept
{
    q_menu_add(m_handle, command, text.data(), Length(text));
}

// The page's icon is the site's own (its favicon and its manifest's icons).
void WebDialogWindow::SetProgramIcon() noexcept {}

void WebDialogWindow::MessageBox(std::string_view text, std::string_view caption, MessageIcon icon) noexcept
{
    const std::string& ok = InstalledLayerTexts().ok;
    // Before Build there is no element to attach the box to, so handle 0 is sent. Only the
    // Information icon is told apart; every other icon is sent as 0.
    q_message_box(m_built ? m_handle : 0, text.data(), Length(text), caption.data(), Length(caption),
                  icon == MessageIcon::Information, ok.data(), Length(ok));
}

} // namespace ui

// What the page reports, by window handle.
extern "C" {

// Kept exported so the page can call it by name; code is one of the Notification numbers sent by
// TellTheNumbers.
EMSCRIPTEN_KEEPALIVE void quorin_notify(int handle, int controlId, int code)
{
    ui::WithWindow(handle, [&](ui::WebDialogWindow& window) {
        window.Events().ControlNotified(controlId, static_cast<ui::Notification>(code));
    });
}

EMSCRIPTEN_KEEPALIVE int quorin_key(int handle, int key)
{
    ui::WebDialogWindow* window = ui::WebDialogWindow::FromHandle(handle);
    // Returns 1 only if the window still exists and its dialog handled the key; otherwise it
    // returns 0, so the page keeps its default behaviour for the key.
    return window && window->Events().KeyPressed(static_cast<ui::Key>(key), ui::KeyDefaults::Dialogs);
}

EMSCRIPTEN_KEEPALIVE void quorin_menu(int handle, int command)
{
    // command is the number given to AppendWindowMenuItem for the chosen item.
    ui::WithWindow(handle, [&](ui::WebDialogWindow& window) { window.Events().WindowMenuChosen(command); });
}

EMSCRIPTEN_KEEPALIVE void quorin_close(int handle)
{
    // Asks the dialog to close; what happens next is up to its CloseRequested.
    ui::WithWindow(handle, [&](ui::WebDialogWindow& window) { window.Events().CloseRequested(); });
}

// Last: the dialog and its window may be gone afterwards.
EMSCRIPTEN_KEEPALIVE void quorin_modal_ended(int handle, int result)
{
    // The lookup happens before the call, and nothing touches the window after it, so ModalEnded
    // may destroy the dialog.
    ui::WithWindow(handle, [&](ui::WebDialogWindow& window) { window.Events().ModalEnded(result); });
}

} // extern "C"
