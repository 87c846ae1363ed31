#pragma once

#include "ui/dialog/Dialog.h"

#include <string>
#include <string_view>

// The in-memory backend's screen: its top-level windows, the one that takes
// the keys, and the modal windows, which cannot wait for a user in memory.
// A modal run hands its window to a stand-in for the user that the test
// installs, and returns once that has closed it. A modal window with no
// stand-in installed is a fault of the test: the program stops with a
// message.
namespace ui::fake {

class FakeWindow;

// A message box on screen, until its OK button closes it, or Enter or
// Escape, which close a box with only an OK button on every desktop.
class MessageBoxRun {
public:
    MessageBoxRun(std::string_view text, std::string_view caption, MessageIcon icon);

    const std::string& Text() const { return m_text; }
    const std::string& Caption() const { return m_caption; }
    MessageIcon Icon() const { return m_icon; }
    bool IsOpen() const { return m_open; }
    void ClickOk() { m_open = false; }
    void PressEnter() { m_open = false; }
    void PressEscape() { m_open = false; }

private:
    std::string m_text;
    std::string m_caption;
    MessageIcon m_icon;
    bool m_open = true;
};

// Whoever answers the modal windows; each call returns once the window is
// closed.
class ModalUser {
public:
    virtual void MessageBoxShown(MessageBoxRun& box) = 0;
    // The dialog is shown and active, with the focus on its first control.
    virtual void DialogShown(FakeWindow& dialog) = 0;

protected:
    ~ModalUser() = default;
};

// nullptr: nobody, and the next modal window stops the program.
void SetModalUser(ModalUser* user);

// The top-level window that takes the keys: the one shown last of those on
// screen, or nullptr.
FakeWindow* ActiveWindow();

// For the windows themselves.
void AddTopLevel(FakeWindow& window);
void RemoveTopLevel(FakeWindow& window);
void BringToFront(FakeWindow& window);
// The stand-in for the user, for a modal window described by `what`.
ModalUser& ModalUserFor(std::string_view what);

} // namespace ui::fake
