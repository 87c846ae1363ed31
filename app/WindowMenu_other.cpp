/*
 * Offers the About item as a right-click context menu; native events are never handled here.
 */
#include "app/WindowMenu.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <utility>

WindowMenu::WindowMenu(QWidget* window, QString aboutText, std::function<void()> onAbout)
    : m_window(window)
    , m_aboutText(std::move(aboutText))
    , m_onAbout(std::move(onAbout))
{
}

bool WindowMenu::HandleNativeEvent(void*, qintptr*)
{
    return false;
}

bool WindowMenu::HandleContextMenu(QContextMenuEvent* event)
{
    // With no About text there is no menu, and returning false lets the event go on.
    if (m_aboutText.isEmpty())
        return false;
    QMenu menu(m_window);
    menu.setObjectName(QStringLiteral("windowMenu"));
    QAction* about = menu.addAction(m_aboutText);
    // exec blocks until an item is chosen or the menu is dismissed; a dismissal runs nothing but
    // still counts as handled.
    if (menu.exec(event->globalPos()) == about)
        m_onAbout();
    return true;
}
