#include "ui/win32/MessageLoop.h"

#include "ui/win32/Win32DialogWindow.h"

#include <optional>

namespace ui::win32 {
namespace {

bool IsKeyDown(int virtualKey)
{
    return GetKeyState(virtualKey) < 0;
}

// The key a dialog may take that this message brings, if any.
std::optional<Key> KeyOf(const MSG& message)
{
    if (message.message != WM_KEYDOWN)
        return std::nullopt;
    const bool control = IsKeyDown(VK_CONTROL);
    switch (message.wParam) {
    case VK_ESCAPE:
        return Key::Escape;
    case VK_RETURN:
        return Key::Enter;
    case VK_TAB:
        if (control)
            return IsKeyDown(VK_SHIFT) ? Key::PreviousTab : Key::NextTab;
        return std::nullopt;
    case VK_NEXT:
        return control ? std::optional(Key::NextTab) : std::nullopt;
    case VK_PRIOR:
        return control ? std::optional(Key::PreviousTab) : std::nullopt;
    default:
        return std::nullopt;
    }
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
    if ((key == Key::Escape || key == Key::Enter) && IsOpenList(from))
        return false;
    Win32DialogWindow* holder = Win32DialogWindow::Holding(from);
    return holder && holder->Events().KeyPressed(key, KeyDefaults::Toolkit);
}

} // namespace

bool PreTranslateDialogMessage(MSG& message)
{
    if (!message.hwnd)
        return false;
    HWND outermost = GetAncestor(message.hwnd, GA_ROOT);
    if (!Win32DialogWindow::FromHandle(outermost))
        return false;
    if (const std::optional<Key> key = KeyOf(message)) {
        if (OfferKeyToDialogs(message.hwnd, *key))
            return true;
    }
    return IsDialogMessageW(outermost, &message) != FALSE;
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
