#pragma once

#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogWindow.h"
#include "ui/fake/UserInput.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a user does to the program's windows, for the page tests: type, click,
// pick, turn tabs, press keys, open the window menu. The tests are written
// once against the toolkit-neutral dialogs; each backend has a driver that
// does these things the way its toolkit's user does (tests/pages/<backend>/).
//
// Modal windows that an action opens (message boxes, the About box) are
// recorded as the user saw them and closed as a user would; the action
// returns once they are closed.
namespace pagetest {

// The keys a user presses: one list for every driver, the in-memory
// backend's own, which its driver hands on as they are and the others turn
// into their toolkit's keys.
using Keys = ui::fake::KeyStroke;

// How the driver closes a message box or an About box that an action opens:
// its OK button, or Escape or Enter on it.
enum class CloseBy { OkButton, EscapeKey, EnterKey };

// How a user picks from a drop-down list: the list dropped down with a click
// and the item clicked; or the list dropped down with F4 and the item reached
// with the arrow keys and taken with Enter.
enum class PickWith { Mouse, Keyboard };

struct ShownWindow {
    enum class Kind { MessageBox, AboutBox, Other };
    Kind kind = Kind::Other;
    std::string caption;
    std::string text; // a message box's text
    std::optional<ui::MessageIcon> icon; // a message box's icon, when it is one the program uses
    // The way of closing asked for closed it; otherwise the driver had to
    // close it some other way.
    bool closedAsAsked = true;
};

// The control that has the keyboard focus.
struct FocusedControl {
    const ui::DialogWindow* window = nullptr; // the window of the program's dialog holding it
    int controlId = 0;
    // An edit box's selection, in characters.
    int selectionStart = 0;
    int selectionEnd = 0;
};

class UserDriver {
public:
    virtual ~UserDriver() = default;

    // Lets the toolkit finish what is pending (painting, focus, queued input).
    virtual void Settle() = 0;

    // Puts the focus in an edit box and replaces its whole text by typing.
    virtual void Type(ui::Dialog& dialog, int editId, std::string_view text) = 0;
    // Clicks a push button or a check box. A control that is disabled or
    // hidden cannot be clicked: that is a test failure.
    virtual void Click(ui::Dialog& dialog, int controlId) = 0;
    // Picks an item of a drop-down list as a user does: the list is dropped
    // down and the item chosen in it, so that the page hears of the change
    // when the toolkit tells it, which may be while the list is still open.
    // A message box that the page shows then is answered like any other. The
    // list is closed when Pick returns.
    virtual void Pick(ui::Dialog& dialog, int comboId, std::string_view item, PickWith how = PickWith::Mouse) = 0;
    // Drops a list down, as a click on its arrow does; the focus goes to it.
    virtual void OpenList(ui::Dialog& dialog, int comboId) = 0;
    // Clicks a tab.
    virtual void ChooseTab(ui::Dialog& window, int tabId, int index) = 0;
    // Presses keys on the control that has the focus.
    virtual void Press(Keys keys) = 0;
    // Chooses an item of the window menu (the system menu on Windows).
    virtual void ChooseWindowMenuItem(ui::Dialog& window, int command) = 0;

    // The texts of the window menu's items; a separator reads as "".
    virtual std::vector<std::string> WindowMenuItems(const ui::Dialog& window) const = 0;
    virtual std::vector<std::string> TabTexts(const ui::Dialog& window, int tabId) const = 0;
    virtual bool IsListOpen(const ui::Dialog& dialog, int comboId) const = 0;
    // Whether Enter in an edit box comes from a phone's keypad, which goes on
    // to the next box (the browser's narrow arrangement), rather than from a
    // desktop's keyboard, which does nothing there.
    virtual bool EnterGoesOnFromBoxes() const { return false; }
    // The pixels on screen of a control and a few around it, as drawn now:
    // two pictures differ when something there looks different.
    virtual std::vector<std::uint32_t> PictureAround(const ui::Dialog& dialog, int controlId) = 0;
    virtual FocusedControl Focus() const = 0;
    // What is on screen besides this top-level window and the pages in it:
    // another window, a menu or a list left dropped down, each described for
    // a failure report. Empty once every action has been answered.
    virtual std::vector<std::string> OtherWindowsShown(const ui::Dialog& window) const = 0;

    void CloseMessageBoxesBy(CloseBy how) { m_closeMessageBy = how; }
    void CloseAboutBoxesBy(CloseBy how) { m_closeAboutBy = how; }
    // The modal windows shown since the last call, in order.
    std::vector<ShownWindow> TakeShown() { return std::exchange(m_shown, {}); }

protected:
    template <class Window> friend class ModalWatch;

    // The drivers record here what they saw; a const action may show a box too.
    mutable std::vector<ShownWindow> m_shown;
    CloseBy m_closeMessageBy = CloseBy::OkButton;
    CloseBy m_closeAboutBy = CloseBy::OkButton;
};

// The driver of the backend the build picks.
std::unique_ptr<UserDriver> MakeUserDriver();

} // namespace pagetest
