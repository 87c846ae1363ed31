#include "ui/win32/Win32DialogWindow.h"

#include "ui/dialog/LackOfWindow.h"
#include "ui/win32/AccessibleName.h"
#include "ui/win32/ExtendedDialogTemplate.h"
#include "ui/win32/FocusRing.h"
#include "ui/win32/LetterSpacing.h"
#include "ui/win32/MessageLoop.h"
#include "ui/win32/Seam.h"
#include "ui/win32/Utf16.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace ui {
namespace {

// Marks a window as one of the program's dialogs and leads to its object.
constexpr wchar_t kWindowProperty[] = L"Quorin.DialogWindow";
// The bits of a system command that are the command; Windows uses the
// other four itself.
constexpr WPARAM kSystemCommandBits = 0xFFF0;

std::string WindowText(HWND window)
{
    if (!window)
        return {};
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return win32::Narrow(text);
}

// The window's parent, or nullptr for a top-level window (whose GetParent
// would be its owner).
HWND ParentOf(HWND window)
{
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
}

} // namespace

std::unique_ptr<DialogWindow> MakeDialogWindow(DialogEvents& events)
{
    return std::make_unique<Win32DialogWindow>(events);
}

// There is no console to tell: a message box says it, over no window.
void TellLackOfWindow(std::string_view message) noexcept
{
    MessageBoxW(nullptr, win32::Widen(message).c_str(), win32::Widen(ApplicationTitle()).c_str(),
                MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL | MB_SETFOREGROUND);
}

void win32::ReportFailureAt(HWND window) noexcept
{
    if (Win32DialogWindow* dialog = Win32DialogWindow::Holding(window))
        dialog->Events().ReportInternalError();
}

Win32DialogWindow::Win32DialogWindow(DialogEvents& events)
    : m_events(events)
{
}

Win32DialogWindow::~Win32DialogWindow()
{
    if (m_hwnd) {
        // The window leads here no more while it goes.
        RemovePropW(m_hwnd, kWindowProperty);
        DestroyWindow(m_hwnd);
    }
    for (const auto& [size, font] : m_fittingFonts)
        DeleteObject(font);
}

Win32DialogWindow* Win32DialogWindow::FromHandle(HWND window)
{
    if (!window)
        return nullptr;
    return static_cast<Win32DialogWindow*>(GetPropW(window, kWindowProperty));
}

Win32DialogWindow* Win32DialogWindow::Holding(HWND window)
{
    for (; window; window = ParentOf(window)) {
        if (Win32DialogWindow* dialog = FromHandle(window))
            return dialog;
    }
    return nullptr;
}

HWND Win32DialogWindow::Item(int controlId) const
{
    return m_hwnd ? GetDlgItem(m_hwnd, controlId) : nullptr;
}

HWND Win32DialogWindow::Control(const ControlTemplate& control) const
{
    const std::size_t index = m_events.Template().IndexOf(control);
    return index < m_controls.size() ? m_controls[index] : nullptr;
}

double Win32DialogWindow::LetterSpacing(int controlId) const
{
    return win32::LetterSpacingOf(Item(controlId));
}

bool Win32DialogWindow::Create(DialogWindow* parent, int hostControlId) noexcept
{
    if (m_hwnd)
        return true;
    HWND parentWindow = nullptr;
    if (parent) {
        const auto* owner = static_cast<Win32DialogWindow*>(parent);
        parentWindow = hostControlId != 0 ? owner->Item(hostControlId) : owner->m_hwnd;
        if (!parentWindow)
            return false;
        // A popup is owned by a top-level window, never by a page.
        if (m_events.Template().kind == DialogKind::Popup)
            parentWindow = GetAncestor(parentWindow, GA_ROOT);
    }
    // The dialog manager makes the window and every control, then sends
    // WM_INITDIALOG (where the dialog is told), then shows the window when
    // its template has WS_VISIBLE.
    const std::vector<std::byte> layout = win32::BuildExtendedDialogTemplate(m_events.Template());
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(layout.data()),
                               parentWindow, &Win32DialogWindow::DialogProc, reinterpret_cast<LPARAM>(this));
    return m_hwnd != nullptr;
}

std::optional<int> Win32DialogWindow::DoModal(DialogWindow* owner) noexcept
{
    HWND ownerWindow = nullptr;
    if (owner) {
        if (HWND ownerHandle = static_cast<Win32DialogWindow*>(owner)->m_hwnd)
            ownerWindow = GetAncestor(ownerHandle, GA_ROOT);
    }
    m_ended = false;
    m_result = kIdCancel;
    if (!m_hwnd)
        return -1;

    // While the dialog runs, its owner takes no input.
    const bool disableOwner = ownerWindow && IsWindowEnabled(ownerWindow);
    if (disableOwner)
        EnableWindow(ownerWindow, FALSE);
    ::ShowWindow(m_hwnd, SW_SHOW);
    m_runningModal = true;
    win32::RunMessageLoop([this] { return m_ended || !m_hwnd; });
    m_runningModal = false;
    // The owner comes back before this window goes, so that it is the one
    // activated next.
    if (disableOwner)
        EnableWindow(ownerWindow, TRUE);
    if (m_hwnd) {
        ::ShowWindow(m_hwnd, SW_HIDE);
        DestroyWindow(m_hwnd);
    }
    return m_result;
}

void Win32DialogWindow::EndDialog(int result) noexcept
{
    m_result = result;
    m_ended = true;
    if (!m_hwnd)
        return;
    if (m_runningModal)
        PostMessageW(m_hwnd, WM_NULL, 0, 0); // wakes the modal loop to see the end
    else
        ::ShowWindow(m_hwnd, SW_HIDE);
}

INT_PTR CALLBACK Win32DialogWindow::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<Win32DialogWindow*>(lParam);
        self->m_hwnd = window;
        SetPropW(window, kWindowProperty, self);
        win32::AtTheSeam(window, 0, [&] {
            self->OnInitDialog(window);
            return 0;
        });
        return TRUE; // the dialog manager puts the focus on the first tab stop
    }
    Win32DialogWindow* self = FromHandle(window);
    if (!self)
        return FALSE;
    const INT_PTR handled =
        win32::AtTheSeam(window, INT_PTR{FALSE}, [&] { return self->HandleMessage(message, wParam, lParam); });
    if (message == WM_NCDESTROY) {
        // The controls went with the window, and the fonts they used go now.
        RemovePropW(window, kWindowProperty);
        self->m_hwnd = nullptr;
        self->m_controls.clear();
        for (const auto& [size, font] : self->m_fittingFonts)
            DeleteObject(font);
        self->m_fittingFonts.clear();
    }
    return handled;
}

INT_PTR Win32DialogWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        return TRUE;
    case WM_NOTIFY:
        return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_SYSCOMMAND:
        return OnSysCommand(wParam);
    case WM_CLOSE:
        m_events.CloseRequested();
        return TRUE;
    case WM_PAINT:
        return PaintIconWhileMinimized() || win32::PaintFocusAroundBox(m_hwnd);
    case WM_QUERYDRAGICON:
        return reinterpret_cast<INT_PTR>(m_bigIcon);
    default:
        return FALSE;
    }
}

// Every control exists: the dialog manager made them in template order,
// each after the one before.
void Win32DialogWindow::OnInitDialog(HWND window)
{
    m_controls.clear();
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        m_controls.push_back(child);
    for (const ControlTemplate& control : m_events.Template().controls) {
        for (std::string_view item : control.initialItems)
            ListAdd(control.id, item);
        if (control.kind == ControlKind::CheckBox && control.text.empty())
            win32::ShowFocusAroundBox(Control(control));
    }
    m_events.WindowCreated();
}

// Notifications reach the dialog that holds the control. The dialog
// manager's Enter and Escape handling sends them to the outermost dialog
// instead, so the control's own parent decides.
void Win32DialogWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int controlId = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    Win32DialogWindow* target = this;
    if (const auto control = reinterpret_cast<HWND>(lParam)) {
        if (Win32DialogWindow* holder = FromHandle(GetParent(control)))
            target = holder;
    }
    const ControlTemplate* control = target->m_events.Template().Find(controlId);
    if (code == BN_CLICKED)
        target->m_events.ControlNotified(controlId, Notification::Clicked);
    else if (control && control->kind == ControlKind::ComboBox)
        target->OnListNotification(controlId, code, reinterpret_cast<HWND>(lParam));
}

// The dialog hears of a pick once it is done. While a list is dropped down,
// Windows reports every item that the arrow keys or the pointer pass as a
// selection change, with the list holding the mouse: a message box shown
// then would end the pick on an item the user only passed. A change in a
// dropped list is told when the list has closed up instead; Windows may
// report that change once more right after, which is not told again.
void Win32DialogWindow::OnListNotification(int controlId, WORD code, HWND list)
{
    ListPick& pick = m_listPicks[controlId];
    const auto selection = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
    switch (code) {
    case CBN_DROPDOWN:
        pick = {};
        return;
    case CBN_SELCHANGE: {
        if (SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0)) {
            pick.changedWhileDropped = true;
            return;
        }
        const bool toldAlready = pick.toldAtCloseUp == selection;
        pick.toldAtCloseUp = CB_ERR;
        if (toldAlready)
            return;
        break;
    }
    case CBN_CLOSEUP:
        if (!pick.changedWhileDropped)
            return;
        pick.changedWhileDropped = false;
        pick.toldAtCloseUp = selection;
        break;
    default:
        return;
    }
    m_events.ControlNotified(controlId, Notification::SelectionChanged);
}

bool Win32DialogWindow::OnNotify(const NMHDR& header)
{
    if (header.code != TCN_SELCHANGE)
        return false;
    m_events.ControlNotified(static_cast<int>(header.idFrom), Notification::SelectionChanged);
    SetWindowLongPtrW(m_hwnd, DWLP_MSGRESULT, 0);
    return true;
}

bool Win32DialogWindow::OnSysCommand(WPARAM command)
{
    const auto item = static_cast<int>(command & kSystemCommandBits);
    if (std::ranges::find(m_windowMenuCommands, item) == m_windowMenuCommands.end())
        return false; // move, minimise, close: the system's own handling
    m_events.WindowMenuChosen(item);
    return true;
}

// A minimised window shows the program's icon in the middle of its client
// area.
bool Win32DialogWindow::PaintIconWhileMinimized()
{
    if (!IsIconic(m_hwnd) || !m_bigIcon)
        return false;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hwnd, &paint);
    SendMessageW(m_hwnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT client;
    GetClientRect(m_hwnd, &client);
    const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc, x, y, m_bigIcon);
    EndPaint(m_hwnd, &paint);
    return true;
}

void Win32DialogWindow::ShowWindow(bool show) noexcept
{
    if (m_hwnd)
        ::ShowWindow(m_hwnd, show ? SW_SHOW : SW_HIDE);
}

bool Win32DialogWindow::IsWindowVisible() const noexcept
{
    return m_hwnd && ::IsWindowVisible(m_hwnd);
}

void Win32DialogWindow::MoveWindow(const PixelRect& rect) noexcept
{
    if (m_hwnd)
        ::MoveWindow(m_hwnd, rect.x, rect.y, rect.width, rect.height, TRUE);
}

PixelRect Win32DialogWindow::ItemRect(int controlId) const noexcept
{
    HWND item = Item(controlId);
    if (!item)
        return {};
    RECT rect;
    GetWindowRect(item, &rect);
    MapWindowPoints(HWND_DESKTOP, m_hwnd, reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// A page has no caption bar: its title is the name a screen reader
// announces for it.
void Win32DialogWindow::SetWindowText(std::string_view title) noexcept
{
    if (m_hwnd)
        SetWindowTextW(m_hwnd, win32::Widen(title).c_str());
}

bool Win32DialogWindow::HasFocus() const noexcept
{
    return m_hwnd && IsChild(m_hwnd, GetFocus());
}

bool Win32DialogWindow::FocusIsVisible() const noexcept
{
    HWND focused = GetFocus();
    return m_hwnd && focused && ::IsWindowVisible(focused);
}

int Win32DialogWindow::FocusedItem() const noexcept
{
    HWND focused = GetFocus();
    return m_hwnd && focused && GetParent(focused) == m_hwnd ? GetDlgCtrlID(focused) : 0;
}

void Win32DialogWindow::FocusFirstControl() noexcept
{
    if (!m_hwnd)
        return;
    if (HWND first = GetNextDlgTabItem(m_hwnd, nullptr, FALSE))
        SendMessageW(GetAncestor(m_hwnd, GA_ROOT), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
}

void Win32DialogWindow::GotoItem(int controlId) noexcept
{
    HWND item = Item(controlId);
    if (!item)
        return;
    SendMessageW(m_hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item), TRUE);
    if (m_events.Template().HasOfKind(controlId, ControlKind::Edit))
        SendMessageW(item, EM_SETSEL, 0, -1);
}

void Win32DialogWindow::SetItemText(int controlId, std::string_view text) noexcept
{
    if (HWND item = Item(controlId))
        SetWindowTextW(item, win32::Widen(text).c_str());
}

std::string Win32DialogWindow::GetItemText(int controlId) const noexcept
{
    return WindowText(Item(controlId));
}

void Win32DialogWindow::EnableItem(int controlId, bool enable) noexcept
{
    if (HWND item = Item(controlId))
        EnableWindow(item, enable);
}

bool Win32DialogWindow::IsItemEnabled(int controlId) const noexcept
{
    HWND item = Item(controlId);
    return item && IsWindowEnabled(item);
}

bool Win32DialogWindow::IsChecked(int controlId) const noexcept
{
    HWND item = Item(controlId);
    return item && SendMessageW(item, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32DialogWindow::SetChecked(int controlId, bool checked) noexcept
{
    if (HWND item = Item(controlId))
        SendMessageW(item, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32DialogWindow::SetAccessibleName(const ControlTemplate& control, std::string_view name) noexcept
{
    if (HWND item = Control(control))
        win32::SetAccessibleName(item, win32::Widen(name));
}

std::size_t Win32DialogWindow::Arrangements() const noexcept
{
    return 1;
}

LabelRoom Win32DialogWindow::RoomOf(const ControlTemplate& label, std::size_t) const noexcept
{
    HWND item = Control(label);
    if (!item)
        return {};
    RECT client{};
    GetClientRect(item, &client);
    return {.width = static_cast<double>(client.right), .fontPixelSize = FontPixelSize()};
}

HFONT Win32DialogWindow::DialogFont() const
{
    return m_hwnd ? reinterpret_cast<HFONT>(SendMessageW(m_hwnd, WM_GETFONT, 0, 0)) : nullptr;
}

HFONT Win32DialogWindow::FontFor(const TextStyle& style) const
{
    HFONT dialogFont = DialogFont();
    if (style.pixelSize == 0 || !dialogFont)
        return dialogFont;
    HFONT& smaller = m_fittingFonts[style.pixelSize];
    if (!smaller) {
        LOGFONTW shape{};
        GetObjectW(dialogFont, sizeof shape, &shape);
        shape.lfHeight = -style.pixelSize;
        shape.lfWidth = 0;
        smaller = CreateFontIndirectW(&shape);
    }
    return smaller ? smaller : dialogFont;
}

double Win32DialogWindow::MeasureText(const ControlTemplate&, std::string_view text, const TextStyle& style,
                                      std::size_t) const noexcept
{
    HFONT font = FontFor(style);
    return font ? win32::SpacedTextWidth(font, win32::Widen(text), style.letterSpacing) : 0;
}

// The height of the font's em square, as a negative lfHeight gives it (the
// dialog manager makes its fonts so); a positive one is the cell height,
// which includes the internal leading.
int Win32DialogWindow::FontPixelSize() const
{
    HFONT font = DialogFont();
    LOGFONTW shape{};
    if (!font || !GetObjectW(font, sizeof shape, &shape))
        return 0;
    if (shape.lfHeight <= 0)
        return -shape.lfHeight;
    HDC dc = GetDC(m_hwnd);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(m_hwnd, dc);
    return metrics.tmHeight - metrics.tmInternalLeading;
}

void Win32DialogWindow::SetTextStyle(const ControlTemplate& label, const TextStyle& style, std::size_t) noexcept
{
    HWND item = Control(label);
    if (!item)
        return;
    win32::SetLetterSpacing(item, style.letterSpacing);
    HFONT font = FontFor(style);
    if (font && reinterpret_cast<HFONT>(SendMessageW(item, WM_GETFONT, 0, 0)) != font)
        SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void Win32DialogWindow::ListReset(int controlId) noexcept
{
    if (HWND item = Item(controlId))
        SendMessageW(item, CB_RESETCONTENT, 0, 0);
}

void Win32DialogWindow::ListAdd(int controlId, std::string_view text) noexcept
{
    if (HWND item = Item(controlId)) {
        const std::wstring wide = win32::Widen(text);
        SendMessageW(item, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    }
}

// The same three list operations are different messages to a combo box
// and to a tab control.
void Win32DialogWindow::ListSelect(int controlId, int index) noexcept
{
    const bool tabs = m_events.Template().HasOfKind(controlId, ControlKind::TabControl);
    if (HWND item = Item(controlId))
        SendMessageW(item, tabs ? TCM_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int Win32DialogWindow::ListSelection(int controlId) const noexcept
{
    const bool tabs = m_events.Template().HasOfKind(controlId, ControlKind::TabControl);
    HWND item = Item(controlId);
    return item ? static_cast<int>(SendMessageW(item, tabs ? TCM_GETCURSEL : CB_GETCURSEL, 0, 0)) : -1;
}

int Win32DialogWindow::ListCount(int controlId) const noexcept
{
    const bool tabs = m_events.Template().HasOfKind(controlId, ControlKind::TabControl);
    HWND item = Item(controlId);
    return item ? static_cast<int>(SendMessageW(item, tabs ? TCM_GETITEMCOUNT : CB_GETCOUNT, 0, 0)) : 0;
}

std::string Win32DialogWindow::ListItemText(int controlId, int index) const noexcept
{
    HWND item = Item(controlId);
    if (!item || index < 0)
        return {};
    const LRESULT length = SendMessageW(item, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendMessageW(item, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied == CB_ERR ? 0 : static_cast<std::size_t>(copied));
    return win32::Narrow(text);
}

void Win32DialogWindow::ListInsert(int controlId, int index, std::string_view text) noexcept
{
    HWND item = Item(controlId);
    if (!item)
        return;
    std::wstring wide = win32::Widen(text);
    TCITEMW tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = wide.data();
    SendMessageW(item, TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab));
}

// The tab control's display area: its client rectangle less the tab names
// and its frame, as the control itself works it out.
PixelRect Win32DialogWindow::TabPageArea(int controlId) const noexcept
{
    HWND item = Item(controlId);
    if (!item)
        return {};
    RECT area;
    GetClientRect(item, &area);
    SendMessageW(item, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

// The program shows and hides the pages itself; nothing asks the tabs for
// them.
void Win32DialogWindow::TabSetPage(int, int, DialogWindow&) noexcept {}

void Win32DialogWindow::AppendWindowMenuItem(int command, std::string_view text) noexcept
{
    HMENU menu = m_hwnd ? GetSystemMenu(m_hwnd, FALSE) : nullptr;
    if (!menu)
        return;
    if (m_windowMenuCommands.empty())
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(command), win32::Widen(text).c_str());
    m_windowMenuCommands.push_back(static_cast<int>(static_cast<WPARAM>(command) & kSystemCommandBits));
}

void Win32DialogWindow::SetProgramIcon() noexcept
{
    if (!m_hwnd)
        return;
    HINSTANCE program = GetModuleHandleW(nullptr);
    const auto load = [program](int widthMetric, int heightMetric) {
        return static_cast<HICON>(LoadImageW(program, MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON,
                                             GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric),
                                             LR_SHARED));
    };
    m_bigIcon = load(SM_CXICON, SM_CYICON);
    m_smallIcon = load(SM_CXSMICON, SM_CYSMICON);
    SendMessageW(m_hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_bigIcon));
    SendMessageW(m_hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon));
}

void Win32DialogWindow::MessageBox(std::string_view text, std::string_view caption, MessageIcon icon) noexcept
{
    HWND owner = m_hwnd ? GetAncestor(m_hwnd, GA_ROOT) : nullptr;
    const UINT style = MB_OK | (icon == MessageIcon::Information ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
    MessageBoxW(owner, win32::Widen(text).c_str(), win32::Widen(caption).c_str(), style);
}

} // namespace ui
