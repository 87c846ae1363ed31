// The user's actions on the Windows dialogs, done with the messages a user's
// mouse and keyboard would bring about. Modal windows are watched from a
// thread timer, which the modal loops of message boxes and of the About box
// dispatch while an action waits for them to close.
#include "../ModalWatch.h"
#include "OtherProcess.h"

#include "res/ResourceIds.h"
#include "ui/win32/MessageLoop.h"
#include "ui/win32/Utf16.h"
#include "ui/win32/Win32DialogWindow.h"
#include "ui/win32/WindowsApi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

namespace pagetest {
namespace {

using outside::kMessageTextId;
using ui::Win32DialogWindow;
using ui::win32::Narrow;
using ui::win32::Widen;

constexpr UINT kWatchIntervalMs = 10;
// How long a modal window may take to close the way asked before the watcher
// closes it some other way.
constexpr int kTicksToClose = 100;
// How far around a control a picture of it reaches, in pixels.
constexpr int kPictureMargin = 3;

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::string TextOf(HWND window)
{
    if (!window)
        return {};
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

HWND WindowOf(const ui::Dialog& dialog)
{
    return static_cast<const Win32DialogWindow&>(dialog.Window()).Handle();
}

HWND ControlOf(const ui::Dialog& dialog, int controlId)
{
    HWND control = static_cast<const Win32DialogWindow&>(dialog.Window()).Item(controlId);
    if (!control)
        ADD_FAILURE() << "Dialog " << dialog.Template().id << " has no control " << controlId;
    return control;
}

// Which of the program's icons a message box shows, read from its icon
// control.
std::optional<ui::MessageIcon> IconOf(HWND box)
{
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) != L"Static" || (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            continue;
        const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        if (icon == LoadIconW(nullptr, IDI_EXCLAMATION))
            return ui::MessageIcon::Exclamation;
        if (icon == LoadIconW(nullptr, IDI_INFORMATION))
            return ui::MessageIcon::Information;
    }
    return std::nullopt;
}

// A key posted to the focused control, to be taken by the message loop that
// runs then: a modal window's own, for a message box of the system.
void PostKeyToLoop(HWND target, UINT virtualKey)
{
    const UINT scanCode = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    PostMessageW(target, WM_KEYDOWN, virtualKey, 1 | (static_cast<LPARAM>(scanCode) << 16));
    PostMessageW(target, WM_KEYUP, virtualKey, 1 | (static_cast<LPARAM>(scanCode) << 16) | (3LL << 30));
}

// A key as the keyboard brings it: key down and key up posted to the focused
// control, with the modifier keys held in the thread's keyboard state.
void PostKey(HWND target, UINT virtualKey, bool control, bool shift)
{
    BYTE state[256] = {};
    GetKeyboardState(state);
    BYTE held[256];
    std::copy(std::begin(state), std::end(state), std::begin(held));
    held[VK_CONTROL] = control ? 0x80 : 0;
    held[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(held);
    PostKeyToLoop(target, virtualKey);
    // The state goes back once the keys have been taken from the queue.
    MSG message;
    while (PeekMessageW(&message, target, WM_KEYDOWN, WM_KEYUP, PM_REMOVE)) {
        if (!ui::win32::PreTranslateDialogMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    SetKeyboardState(state);
}

// The window that a mouse message at this point of the screen goes to: the
// one holding the mouse capture, else the deepest window under the point.
HWND MouseTarget(POINT screen)
{
    if (HWND captured = GetCapture())
        return captured;
    HWND target = WindowFromPoint(screen);
    for (HWND child = target; child;) {
        POINT inside = screen;
        ScreenToClient(child, &inside);
        target = child;
        child = ChildWindowFromPointEx(child, inside, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (child == target)
            break;
    }
    return target;
}

// A mouse message at a point of the screen, as the system routes it, and
// everything it brings about.
void PostMouse(UINT message, POINT screen)
{
    HWND target = MouseTarget(screen);
    if (!target)
        return;
    POINT client = screen;
    ScreenToClient(target, &client);
    const WPARAM buttons = message == WM_LBUTTONDOWN ? MK_LBUTTON : 0;
    PostMessageW(target, message, buttons, MAKELPARAM(client.x, client.y));
}

POINT CenterOnScreen(HWND window, RECT rect)
{
    POINT center{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(window, &center);
    return center;
}

using Modals = ModalWatch<HWND>;

class Win32UserDriver final : public UserDriver, private Modals::Toolkit {
public:
    Win32UserDriver()
        : m_modals(*this, *this, kTicksToClose)
    {
        s_active = this;
    }
    ~Win32UserDriver() override { s_active = nullptr; }

    void Settle() override
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                break;
            if (!ui::win32::PreTranslateDialogMessage(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }

    void Type(ui::Dialog& dialog, int editId, std::string_view text) override
    {
        HWND edit = Clickable(dialog, editId);
        if (!edit)
            return;
        Act([&] {
            // A click into the box, then everything in it selected and typed
            // over.
            SendMessageW(WindowOf(dialog), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
            SendMessageW(edit, EM_SETSEL, 0, -1);
            const std::wstring typed = Widen(text);
            if (typed.empty())
                SendMessageW(edit, WM_CHAR, VK_BACK, 1);
            for (wchar_t c : typed)
                SendMessageW(edit, WM_CHAR, static_cast<WPARAM>(c), 1);
        });
    }

    void Click(ui::Dialog& dialog, int controlId) override
    {
        if (HWND control = Clickable(dialog, controlId))
            Act([control] { SendMessageW(control, BM_CLICK, 0, 0); });
    }

    void Pick(ui::Dialog& dialog, int comboId, std::string_view item, PickWith how) override
    {
        HWND combo = Clickable(dialog, comboId);
        if (!combo)
            return;
        const std::wstring wanted = Widen(item);
        const auto index = SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                        reinterpret_cast<LPARAM>(wanted.c_str()));
        if (index == CB_ERR) {
            ADD_FAILURE() << "List " << comboId << " has no item " << item;
            return;
        }
        if (how == PickWith::Mouse)
            Act([&] { PickWithTheMouse(combo, static_cast<int>(index)); });
        else
            Act([&] { PickWithTheKeyboard(dialog, combo, static_cast<int>(index)); });
        if (SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0)) {
            ADD_FAILURE() << "List " << comboId << " is still dropped down after the pick";
            SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
        }
    }

    void OpenList(ui::Dialog& dialog, int comboId) override
    {
        HWND combo = Clickable(dialog, comboId);
        if (!combo)
            return;
        Act([&] {
            SendMessageW(WindowOf(dialog), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(combo), TRUE);
            SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
        });
    }

    void ChooseTab(ui::Dialog& window, int tabId, int index) override
    {
        HWND tabs = Clickable(window, tabId);
        if (!tabs)
            return;
        // A click on a tab focuses the tab control and turns it, which tells
        // the dialog as TCN_SELCHANGE.
        Act([&] {
            SendMessageW(WindowOf(window), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(tabs), TRUE);
            SendMessageW(tabs, TCM_SETCURFOCUS, static_cast<WPARAM>(index), 0);
        });
    }

    void Press(Keys keys) override
    {
        HWND focused = GetFocus();
        if (!focused) {
            ADD_FAILURE() << "No control has the focus to take the keys";
            return;
        }
        Act([&] { PostKeys(focused, keys); });
    }

    void ChooseWindowMenuItem(ui::Dialog& window, int command) override
    {
        HWND handle = WindowOf(window);
        HMENU menu = GetSystemMenu(handle, FALSE);
        if (!menu || GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND) == static_cast<UINT>(-1)) {
            ADD_FAILURE() << "The system menu has no item " << command;
            return;
        }
        Act([&] { SendMessageW(handle, WM_SYSCOMMAND, static_cast<WPARAM>(command), 0); });
    }

    std::vector<std::string> WindowMenuItems(const ui::Dialog& window) const override
    {
        std::vector<std::string> items;
        HMENU menu = GetSystemMenu(WindowOf(window), FALSE);
        const int count = menu ? GetMenuItemCount(menu) : 0;
        for (int i = 0; i < count; ++i) {
            wchar_t text[256] = {};
            GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
            items.push_back(Narrow(text));
        }
        return items;
    }

    std::vector<std::string> TabTexts(const ui::Dialog& window, int tabId) const override
    {
        std::vector<std::string> texts;
        HWND tabs = ControlOf(window, tabId);
        const auto count = tabs ? SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0) : 0;
        for (LRESULT i = 0; i < count; ++i) {
            wchar_t text[256] = {};
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = text;
            item.cchTextMax = 256;
            SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            texts.push_back(Narrow(text));
        }
        return texts;
    }

    bool IsListOpen(const ui::Dialog& dialog, int comboId) const override
    {
        HWND combo = ControlOf(dialog, comboId);
        return combo && SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
    }

    std::vector<std::uint32_t> PictureAround(const ui::Dialog& dialog, int controlId) override
    {
        Settle();
        HWND control = ControlOf(dialog, controlId);
        if (!control)
            return {};
        HWND page = GetParent(control);
        UpdateWindow(page);
        RECT around;
        GetWindowRect(control, &around);
        MapWindowPoints(HWND_DESKTOP, page, reinterpret_cast<POINT*>(&around), 2);
        InflateRect(&around, kPictureMargin, kPictureMargin);
        const int width = around.right - around.left;
        const int height = around.bottom - around.top;
        HDC screen = GetDC(page);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        const HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, around.left, around.top, SRCCOPY);
        SelectObject(memory, previous);
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = width;
        format.bmiHeader.biHeight = -height; // top row first
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &format, DIB_RGB_COLORS);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(page, screen);
        return pixels;
    }

    FocusedControl Focus() const override
    {
        FocusedControl focus;
        HWND focused = GetFocus();
        if (!focused)
            return focus;
        if (const Win32DialogWindow* holder = Win32DialogWindow::FromHandle(GetParent(focused)))
            focus.window = holder;
        focus.controlId = GetDlgCtrlID(focused);
        if (ClassOf(focused) == L"Edit") {
            DWORD start = 0;
            DWORD end = 0;
            SendMessageW(focused, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            focus.selectionStart = static_cast<int>(start);
            focus.selectionEnd = static_cast<int>(end);
        }
        return focus;
    }

    std::vector<std::string> OtherWindowsShown(const ui::Dialog& window) const override
    {
        struct Search {
            HWND main;
            std::vector<std::string> shown;
        } search{WindowOf(window), {}};
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND other, LPARAM found) {
                auto& search = *reinterpret_cast<Search*>(found);
                if (other != search.main && IsWindowVisible(other))
                    search.shown.push_back(Narrow(ClassOf(other)) + " \"" + TextOf(other) + "\"");
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.shown;
    }

private:
    // The control, when a user could click it.
    static HWND Clickable(const ui::Dialog& dialog, int controlId)
    {
        HWND control = ControlOf(dialog, controlId);
        if (control && (!IsWindowVisible(control) || !IsWindowEnabled(control))) {
            ADD_FAILURE() << "Control " << controlId << " of dialog " << dialog.Template().id
                          << " is hidden or disabled: no user can reach it";
            return nullptr;
        }
        return control;
    }

    static void PostKeys(HWND target, Keys keys)
    {
        switch (keys) {
        case Keys::Tab:
            PostKey(target, VK_TAB, false, false);
            return;
        case Keys::ShiftTab:
            PostKey(target, VK_TAB, false, true);
            return;
        case Keys::Space:
            PostKey(target, VK_SPACE, false, false);
            return;
        case Keys::Escape:
            PostKey(target, VK_ESCAPE, false, false);
            return;
        case Keys::Enter:
            PostKey(target, VK_RETURN, false, false);
            return;
        case Keys::CtrlTab:
            PostKey(target, VK_TAB, true, false);
            return;
        case Keys::CtrlShiftTab:
            PostKey(target, VK_TAB, true, true);
            return;
        case Keys::CtrlPageDown:
            PostKey(target, VK_NEXT, true, false);
            return;
        case Keys::CtrlPageUp:
            PostKey(target, VK_PRIOR, true, false);
            return;
        }
    }

    // A click on the list drops it down and gives the list the mouse; the
    // pointer goes over the item, which the list highlights, and clicks it.
    void PickWithTheMouse(HWND combo, int index)
    {
        RECT box;
        GetClientRect(combo, &box);
        const POINT onTheBox = CenterOnScreen(combo, box);
        PostMouse(WM_LBUTTONDOWN, onTheBox);
        Settle();
        PostMouse(WM_LBUTTONUP, onTheBox);
        Settle();
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        if (!GetComboBoxInfo(combo, &parts) || !SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0)) {
            ADD_FAILURE() << "A click did not drop the list down";
            return;
        }
        // Scrolled into sight first, as with the wheel.
        HWND list = parts.hwndList;
        RECT item{};
        RECT shown;
        GetClientRect(list, &shown);
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        if (item.top < shown.top || item.bottom > shown.bottom) {
            SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
            SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        }
        const POINT onTheItem = CenterOnScreen(list, item);
        PostMouse(WM_MOUSEMOVE, onTheItem);
        Settle();
        PostMouse(WM_LBUTTONDOWN, onTheItem);
        Settle();
        PostMouse(WM_LBUTTONUP, onTheItem);
    }

    // F4 drops the list down; the arrow keys walk to the item and Enter
    // takes it, as long as the list stays open with the focus.
    static void PickWithTheKeyboard(const ui::Dialog& dialog, HWND combo, int index)
    {
        SendMessageW(WindowOf(dialog), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(combo), TRUE);
        PostKey(combo, VK_F4, false, false);
        const auto open = [combo] { return GetFocus() == combo && SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0); };
        const auto count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
        for (int presses = 0; presses < count && open(); ++presses) {
            const auto current = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
            if (current == index)
                break;
            PostKey(combo, current < index ? VK_DOWN : VK_UP, false, false);
        }
        if (open())
            PostKey(combo, VK_RETURN, false, false);
    }

    // Runs an action with the watcher on, and lets its effects settle.
    void Act(const std::function<void()>& action)
    {
        const UINT_PTR timer = SetTimer(nullptr, 0, kWatchIntervalMs, &Win32UserDriver::OnTimer);
        action();
        Settle();
        KillTimer(nullptr, timer);
        m_modals.Forget();
    }

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
    {
        if (s_active)
            s_active->Watch();
    }

    // The modal window on top: visible, enabled and a dialog, other than
    // the program's own windows (the main window, or a test's dialog) that
    // no user action closes here. The About box is one to close.
    static BOOL CALLBACK FindModal(HWND window, LPARAM found)
    {
        if (!IsWindowVisible(window) || !IsWindowEnabled(window) || ClassOf(window) != L"#32770")
            return TRUE;
        const Win32DialogWindow* ours = Win32DialogWindow::FromHandle(window);
        if (ours && ours->Events().Template().id != res::IDD_ABOUTBOX)
            return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    void Watch()
    {
        HWND modal = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), &FindModal, reinterpret_cast<LPARAM>(&modal));
        m_modals.Look(modal);
    }

    ShownWindow Describe(const HWND& modal) const override
    {
        ShownWindow shown;
        shown.caption = TextOf(modal);
        if (Win32DialogWindow::FromHandle(modal)) {
            shown.kind = ShownWindow::Kind::AboutBox;
        } else if (GetDlgItem(modal, kMessageTextId)) {
            shown.kind = ShownWindow::Kind::MessageBox;
            shown.text = TextOf(GetDlgItem(modal, kMessageTextId));
            shown.icon = IconOf(modal);
        }
        return shown;
    }

    // Escape and Enter go to what has the focus in the window, taken by the
    // window's own message loop.
    void Close(const HWND& modal, CloseBy how) const override
    {
        if (how != CloseBy::OkButton) {
            HWND focused = GetFocus();
            if (!focused || GetAncestor(focused, GA_ROOT) != modal)
                focused = modal;
            PostKeyToLoop(focused, how == CloseBy::EscapeKey ? VK_ESCAPE : VK_RETURN);
            return;
        }
        if (HWND ok = GetDlgItem(modal, IDOK))
            SendMessageW(ok, BM_CLICK, 0, 0);
        else
            CloseOtherwise(modal);
    }

    void CloseOtherwise(const HWND& modal) const override { PostMessageW(modal, WM_CLOSE, 0, 0); }

    static inline Win32UserDriver* s_active = nullptr;
    Modals m_modals;
};

} // namespace

std::unique_ptr<UserDriver> MakeUserDriver()
{
    return std::make_unique<Win32UserDriver>();
}

} // namespace pagetest
