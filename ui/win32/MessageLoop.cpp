#include "ui/win32/MessageLoop.h"

#include "ui/win32/Win32DialogWindow.h"

namespace ui::win32 {
namespace {

bool IsKeyDown(int virtualKey)
{
    return GetKeyState(virtualKey) < 0;
}

// The tab step that Ctrl+Tab and the like ask for, or 0.
int TabStepOfKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN || !IsKeyDown(VK_CONTROL))
        return 0;
    switch (message.wParam) {
    case VK_TAB:
        return IsKeyDown(VK_SHIFT) ? -1 : 1;
    case VK_NEXT:
        return 1;
    case VK_PRIOR:
        return -1;
    default:
        return 0;
    }
}

Key KeyOf(const MSG& message)
{
    if (message.message != WM_KEYDOWN)
        return Key::Other;
    if (message.wParam == VK_ESCAPE)
        return Key::Escape;
    if (message.wParam == VK_RETURN)
        return Key::Enter;
    return Key::Other;
}

// The window's parent, or nullptr for a top-level window (whose GetParent
// would be its owner).
HWND ParentOf(HWND window)
{
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
}

// An open drop-down list takes Escape and Enter itself: Escape closes it
// and keeps the selection, Enter closes it on the highlighted item. Only
// then do the dialogs see those keys again.
bool IsOpenList(HWND window)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    return lstrcmpiW(className, L"ComboBox") == 0 && SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
}

bool OfferKeyToDialogs(HWND from, Key key)
{
    if (IsOpenList(from))
        return false;
    for (HWND window = from; window; window = ParentOf(window)) {
        if (Win32DialogWindow* dialog = Win32DialogWindow::FromHandle(window)) {
            if (dialog->DialogObject().WindowPreTranslateKey(key))
                return true;
        }
    }
    return false;
}

} // namespace

bool PreTranslateDialogMessage(MSG& message)
{
    if (!message.hwnd)
        return false;
    Win32DialogWindow* outermost = Win32DialogWindow::FromHandle(GetAncestor(message.hwnd, GA_ROOT));
    if (!outermost)
        return false;
    if (const int step = TabStepOfKey(message); step != 0 && outermost->TurnTabs(step))
        return true;
    if (const Key key = KeyOf(message); key != Key::Other && OfferKeyToDialogs(message.hwnd, key))
        return true;
    return IsDialogMessageW(outermost->Handle(), &message) != FALSE;
}

void RunMessageLoop(const std::function<bool()>& done)
{
    MSG message;
    while (!done()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == -1)
            return;
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (!PreTranslateDialogMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

} // namespace ui::win32
