#include "ui/win32/Win32DialogWindow.h"

#include "res/ResourceIds.h"
#include "res/Strings.h"
#include "ui/win32/AccessibleName.h"
#include "ui/win32/ExtendedDialogTemplate.h"
#include "ui/win32/FocusRing.h"
#include "ui/win32/MessageLoop.h"
#include "ui/win32/Utf16.h"

#include <algorithm>
#include <string>

namespace ui {
namespace {

// Marks a window as one of the program's dialogs and leads to its object.
constexpr wchar_t kWindowProperty[] = L"Quorin.DialogWindow";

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

// A caption's text may end in a blank after its colon, which a screen reader
// need not say.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::unique_ptr<DialogWindow> MakeDialogWindow(Dialog& dialog)
{
    return std::make_unique<Win32DialogWindow>(dialog);
}

Win32DialogWindow::Win32DialogWindow(Dialog& dialog)
    : m_dialog(dialog)
{
}

Win32DialogWindow::~Win32DialogWindow()
{
    if (m_hwnd)
        DestroyWindow(m_hwnd);
    for (const auto& [height, font] : m_fittingFonts)
        DeleteObject(font);
}

Win32DialogWindow* Win32DialogWindow::FromHandle(HWND window)
{
    if (!window)
        return nullptr;
    return static_cast<Win32DialogWindow*>(GetPropW(window, kWindowProperty));
}

HWND Win32DialogWindow::Item(int controlId) const
{
    return m_hwnd ? GetDlgItem(m_hwnd, controlId) : nullptr;
}

void Win32DialogWindow::Create(DialogWindow* parent, int hostControlId)
{
    HWND parentWindow = nullptr;
    if (parent) {
        const auto* owner = static_cast<Win32DialogWindow*>(parent);
        parentWindow = hostControlId != 0 ? owner->Item(hostControlId) : nullptr;
        if (!parentWindow)
            parentWindow = owner->m_hwnd;
    }
    MakeWindow(parentWindow);
}

void Win32DialogWindow::MakeWindow(HWND parent)
{
    if (m_hwnd)
        return;
    const std::vector<std::byte> layout = win32::BuildExtendedDialogTemplate(m_dialog.Template());
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(layout.data()), parent,
                               &Win32DialogWindow::DialogProc, reinterpret_cast<LPARAM>(this));
}

int Win32DialogWindow::RunModal(DialogWindow* owner)
{
    HWND ownerWindow = nullptr;
    if (owner) {
        if (HWND ownerHandle = static_cast<Win32DialogWindow*>(owner)->m_hwnd)
            ownerWindow = GetAncestor(ownerHandle, GA_ROOT);
    }
    m_ended = false;
    m_result = kIdCancel;
    MakeWindow(ownerWindow);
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

void Win32DialogWindow::End(int result)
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
        self->OnInitDialog();
        return TRUE; // the dialog manager puts the focus on the first tab stop
    }
    Win32DialogWindow* self = FromHandle(window);
    if (!self)
        return FALSE;
    const INT_PTR handled = self->HandleMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        RemovePropW(window, kWindowProperty);
        self->m_hwnd = nullptr;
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
    case WM_PAINT:
        return PaintIconWhileMinimized() || win32::PaintFocusAroundBox(m_hwnd);
    case WM_QUERYDRAGICON:
        return reinterpret_cast<INT_PTR>(m_bigIcon);
    default:
        return FALSE;
    }
}

void Win32DialogWindow::OnInitDialog()
{
    for (const ControlTemplate& control : m_dialog.Template().controls) {
        for (std::string_view item : control.initialItems)
            ComboAdd(control.id, item);
        if (control.kind == ControlKind::CheckBox && control.text.empty())
            win32::ShowFocusAroundBox(Item(control.id));
    }
    NameControls();
    m_dialog.WindowCreated();
}

// A screen reader names each input after the caption beside it, and a
// control whose text says too little (an icon, a "?") by the template's name
// for it. The controls are the dialog's children in template order.
void Win32DialogWindow::NameControls()
{
    HWND child = GetWindow(m_hwnd, GW_CHILD);
    for (const ControlTemplate& control : m_dialog.Template().controls) {
        if (control.captionOf != 0)
            SetAccessibleName(control.captionOf, Trimmed(control.text));
        if (child && !control.accessibleName.empty())
            win32::SetAccessibleName(child, win32::Widen(control.accessibleName));
        if (child)
            child = GetWindow(child, GW_HWNDNEXT);
    }
}

// A label's whole text stays visible: a text wider than the label's box (the
// longest results) is set in a smaller size of the dialog's font, for that
// label alone; a text that fits takes the dialog's font again.
void Win32DialogWindow::FitTextIntoBox(HWND label)
{
    const auto dialogFont = reinterpret_cast<HFONT>(SendMessageW(m_hwnd, WM_GETFONT, 0, 0));
    if (!dialogFont)
        return;
    RECT box;
    GetClientRect(label, &box);
    const int length = GetWindowTextLengthW(label);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(std::max(GetWindowTextW(label, text.data(), length + 1), 0)));
    while (!text.empty() && text.back() == L' ')
        text.pop_back();

    HDC dc = GetDC(label);
    const auto widthIn = [&](HFONT font) {
        const HGDIOBJ previous = SelectObject(dc, font);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(dc, previous);
        return size.cx;
    };
    HFONT chosen = dialogFont;
    if (widthIn(dialogFont) > box.right) {
        LOGFONTW shape{};
        GetObjectW(dialogFont, sizeof shape, &shape);
        const int fullHeight = shape.lfHeight < 0 ? -shape.lfHeight : shape.lfHeight;
        constexpr int kSmallestHeight = 6;
        for (int height = fullHeight - 1; height >= kSmallestHeight; --height) {
            HFONT& smaller = m_fittingFonts[height];
            if (!smaller) {
                shape.lfHeight = -height;
                shape.lfWidth = 0;
                smaller = CreateFontIndirectW(&shape);
            }
            chosen = smaller;
            if (widthIn(smaller) <= box.right)
                break;
        }
    }
    ReleaseDC(label, dc);
    if (reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)) != chosen)
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(chosen), TRUE);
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
    const ControlTemplate* control = target->m_dialog.Template().Find(controlId);
    if (code == BN_CLICKED) {
        target->m_dialog.WindowCommand(controlId, Notification::Clicked);
    } else if (code == CBN_SELCHANGE && control && control->kind == ControlKind::ComboBox) {
        target->m_dialog.WindowCommand(controlId, Notification::SelectionChanged);
    }
}

bool Win32DialogWindow::OnNotify(const NMHDR& header)
{
    if (header.code != TCN_SELCHANGE)
        return false;
    m_dialog.WindowCommand(static_cast<int>(header.idFrom), Notification::SelectionChanged);
    SetWindowLongPtrW(m_hwnd, DWLP_MSGRESULT, 0);
    return true;
}

bool Win32DialogWindow::OnSysCommand(WPARAM command)
{
    const int item = static_cast<int>(command & 0xFFF0);
    if (std::ranges::find(m_windowMenuCommands, item) == m_windowMenuCommands.end())
        return false; // move, minimise, close: the system's own handling
    m_dialog.WindowSysCommand(static_cast<int>(command));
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

int Win32DialogWindow::TabControlId() const
{
    for (const ControlTemplate& control : m_dialog.Template().controls) {
        if (control.kind == ControlKind::TabControl)
            return control.id;
    }
    return 0;
}

bool Win32DialogWindow::TurnTabs(int step)
{
    const int tabId = TabControlId();
    HWND tabs = tabId != 0 ? Item(tabId) : nullptr;
    if (!tabs)
        return false;
    const int count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    if (count <= 0)
        return true;
    const int current = static_cast<int>(SendMessageW(tabs, TCM_GETCURSEL, 0, 0));
    const int next = ((current + step) % count + count) % count;
    SendMessageW(tabs, TCM_SETCURSEL, static_cast<WPARAM>(next), 0);
    // As a click on a tab does: the tab control takes the focus, which would
    // otherwise stay on a control of the page just hidden.
    SendMessageW(m_hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(tabs), TRUE);
    m_dialog.WindowCommand(tabId, Notification::SelectionChanged);
    return true;
}

// The keyboard focus never stays on a page that is hidden: it moves into the
// page that is shown instead, so that keys typed after a tab turn land on
// the page the user sees.
void Win32DialogWindow::Show(bool show)
{
    if (!m_hwnd)
        return;
    const bool hadFocus = IsChild(m_hwnd, GetFocus()) != FALSE;
    ::ShowWindow(m_hwnd, show ? SW_SHOW : SW_HIDE);
    if ((GetWindowLongPtrW(m_hwnd, GWL_STYLE) & WS_CHILD) == 0)
        return;
    if (show) {
        HWND focused = GetFocus();
        if (!focused || !IsWindowVisible(focused))
            FocusFirstControl();
    } else if (hadFocus) {
        for (HWND sibling = GetWindow(GetParent(m_hwnd), GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
            Win32DialogWindow* page = FromHandle(sibling);
            if (page && page != this && IsWindowVisible(sibling)) {
                page->FocusFirstControl();
                break;
            }
        }
    }
}

void Win32DialogWindow::FocusFirstControl()
{
    if (HWND first = GetNextDlgTabItem(m_hwnd, nullptr, FALSE))
        SendMessageW(GetAncestor(m_hwnd, GA_ROOT), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
}

bool Win32DialogWindow::IsVisible() const
{
    return m_hwnd && IsWindowVisible(m_hwnd);
}

void Win32DialogWindow::Move(const PixelRect& rect)
{
    if (m_hwnd)
        ::MoveWindow(m_hwnd, rect.x, rect.y, rect.width, rect.height, TRUE);
}

PixelRect Win32DialogWindow::ItemRect(int controlId) const
{
    HWND item = Item(controlId);
    if (!item)
        return {};
    RECT rect;
    GetWindowRect(item, &rect);
    MapWindowPoints(HWND_DESKTOP, m_hwnd, reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void Win32DialogWindow::SetItemText(int controlId, std::string_view text)
{
    HWND item = Item(controlId);
    if (!item)
        return;
    SetWindowTextW(item, win32::Widen(text).c_str());
    const ControlTemplate* control = m_dialog.Template().Find(controlId);
    if (control && control->kind == ControlKind::Static)
        FitTextIntoBox(item);
}

std::string Win32DialogWindow::ItemText(int controlId) const
{
    return WindowText(Item(controlId));
}

void Win32DialogWindow::EnableItem(int controlId, bool enable)
{
    if (HWND item = Item(controlId))
        EnableWindow(item, enable);
}

bool Win32DialogWindow::IsItemEnabled(int controlId) const
{
    HWND item = Item(controlId);
    return item && IsWindowEnabled(item);
}

bool Win32DialogWindow::IsChecked(int controlId) const
{
    HWND item = Item(controlId);
    return item && SendMessageW(item, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32DialogWindow::SetChecked(int controlId, bool checked)
{
    if (HWND item = Item(controlId))
        SendMessageW(item, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32DialogWindow::GotoItem(int controlId)
{
    HWND item = Item(controlId);
    if (!item)
        return;
    SendMessageW(m_hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item), TRUE);
    const ControlTemplate* control = m_dialog.Template().Find(controlId);
    if (control && control->kind == ControlKind::Edit)
        SendMessageW(item, EM_SETSEL, 0, -1);
}

void Win32DialogWindow::SetAccessibleName(int controlId, std::string_view name)
{
    if (HWND item = Item(controlId))
        win32::SetAccessibleName(item, win32::Widen(name));
}

void Win32DialogWindow::ComboReset(int controlId)
{
    if (HWND item = Item(controlId))
        SendMessageW(item, CB_RESETCONTENT, 0, 0);
}

void Win32DialogWindow::ComboAdd(int controlId, std::string_view text)
{
    if (HWND item = Item(controlId)) {
        const std::wstring wide = win32::Widen(text);
        SendMessageW(item, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    }
}

void Win32DialogWindow::ComboSetCurSel(int controlId, int index)
{
    if (HWND item = Item(controlId))
        SendMessageW(item, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int Win32DialogWindow::ComboGetCurSel(int controlId) const
{
    HWND item = Item(controlId);
    return item ? static_cast<int>(SendMessageW(item, CB_GETCURSEL, 0, 0)) : CB_ERR;
}

int Win32DialogWindow::ComboCount(int controlId) const
{
    HWND item = Item(controlId);
    return item ? static_cast<int>(SendMessageW(item, CB_GETCOUNT, 0, 0)) : 0;
}

std::string Win32DialogWindow::ComboItemText(int controlId, int index) const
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

void Win32DialogWindow::TabInsertItem(int controlId, int index, std::string_view text)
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

int Win32DialogWindow::TabGetCurSel(int controlId) const
{
    HWND item = Item(controlId);
    return item ? static_cast<int>(SendMessageW(item, TCM_GETCURSEL, 0, 0)) : -1;
}

void Win32DialogWindow::TabSetCurSel(int controlId, int index)
{
    if (HWND item = Item(controlId))
        SendMessageW(item, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int Win32DialogWindow::TabItemCount(int controlId) const
{
    HWND item = Item(controlId);
    return item ? static_cast<int>(SendMessageW(item, TCM_GETITEMCOUNT, 0, 0)) : 0;
}

PixelRect Win32DialogWindow::TabLabelRect(int controlId, int index) const
{
    HWND item = Item(controlId);
    RECT rect{};
    if (!item || !SendMessageW(item, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)))
        return {};
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void Win32DialogWindow::AppendWindowMenuItem(int command, std::string_view text)
{
    HMENU menu = m_hwnd ? GetSystemMenu(m_hwnd, FALSE) : nullptr;
    if (!menu)
        return;
    if (m_windowMenuCommands.empty())
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(command), win32::Widen(text).c_str());
    m_windowMenuCommands.push_back(command & 0xFFF0);
}

// A page has no caption bar: its title is the name a screen reader
// announces for it.
void Win32DialogWindow::SetTitle(std::string_view title)
{
    if (m_hwnd)
        SetWindowTextW(m_hwnd, win32::Widen(title).c_str());
}

void Win32DialogWindow::SetProgramIcon()
{
    if (!m_hwnd)
        return;
    HINSTANCE program = GetModuleHandleW(nullptr);
    const auto load = [program](int widthMetric, int heightMetric) {
        return static_cast<HICON>(LoadImageW(program, MAKEINTRESOURCEW(res::IDR_MAINFRAME), IMAGE_ICON,
                                             GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric),
                                             LR_SHARED));
    };
    m_bigIcon = load(SM_CXICON, SM_CYICON);
    m_smallIcon = load(SM_CXSMICON, SM_CYSMICON);
    SendMessageW(m_hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_bigIcon));
    SendMessageW(m_hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon));
}

void Win32DialogWindow::MessageBox(std::string_view text, MessageIcon icon)
{
    HWND owner = m_hwnd ? GetAncestor(m_hwnd, GA_ROOT) : nullptr;
    const UINT style = MB_OK | (icon == MessageIcon::Information ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
    MessageBoxW(owner, win32::Widen(text).c_str(), win32::Widen(res::LoadString(res::IDS_APP_TITLE)).c_str(), style);
}

} // namespace ui
