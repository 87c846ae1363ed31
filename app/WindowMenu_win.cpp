/*
 * Adds the About item to the window's system menu when constructed and answers its command through
 * native events; the context menu is never used here.
 */
#include "app/WindowMenu.h"

#include <QWidget>

#include <utility>

#include <windows.h>

WindowMenu::WindowMenu(QWidget* window, QString aboutText, std::function<void()> onAbout)
    : m_window(window)
    , m_aboutText(std::move(aboutText))
    , m_onAbout(std::move(onAbout))
{
    // No text means no item, so the command can never be chosen.
    if (m_aboutText.isEmpty())
        return;
    // winId gives the native handle, creating the native window if it does not exist yet.
    const auto hwnd = reinterpret_cast<HWND>(m_window->winId());
    if (HMENU systemMenu = GetSystemMenu(hwnd, FALSE)) {
        AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
        // kAboutCommand is 16, 0x10, whose low four bits are zero, so it survives the 0xFFF0 mask
        // in HandleNativeEvent.
        AppendMenuW(systemMenu, MF_STRING, kAboutCommand, reinterpret_cast<LPCWSTR>(m_aboutText.utf16()));
    }
}

bool WindowMenu::HandleNativeEvent(void* message, qintptr* result)
{
    const auto* msg = static_cast<const MSG*>(message);
    // Any other message is left to Qt by returning false.
    if (msg->message != WM_SYSCOMMAND || (msg->wParam & 0xFFF0) != kAboutCommand)
        return false;
    m_onAbout();
    *result = 0;
    return true;
}

bool WindowMenu::HandleContextMenu(QContextMenuEvent*)
{
    return false;
}
