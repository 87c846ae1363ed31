#pragma once

#include <QString>

#include <functional>

class QContextMenuEvent;
class QWidget;

// Where the main window offers its About item. On Windows it is appended,
// after a separator, to the window's own system menu; elsewhere, where a
// program cannot add to the window manager's menu, it is the window's
// context menu (right click on the tabs or the background, or the Menu key).
class WindowMenu {
public:
    WindowMenu(QWidget* window, QString aboutText, std::function<void()> onAbout);

    // Windows: handles the About command of the system menu.
    bool HandleNativeEvent(void* message, qintptr* result);
    // Elsewhere: shows the context menu.
    bool HandleContextMenu(QContextMenuEvent* event);

    // The About item's command in the system menu.
    static constexpr unsigned kAboutCommand = 16;

private:
    QWidget* m_window;
    QString m_aboutText;
    std::function<void()> m_onAbout;
};
