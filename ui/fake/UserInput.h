#pragma once

#include <string_view>

// What a user does to the in-memory windows, and what a toolkit and its
// dialog manager make of it: the focus moves as a click or the Tab key moves
// it, a check box toggles, and the dialog hears of the click, the pick or the
// key. Only these notify; the program's own changes never do.
//
// The mouse's actions return false, doing nothing, when no user could do
// them: the control is missing, disabled or in a window not on screen, or of
// another kind, or the item or tab does not exist.
namespace ui::fake {

class FakeWindow;

// Focuses a push button or check box and clicks it; a check box toggles
// before the dialog hears of the click.
bool Click(FakeWindow& window, int controlId);
// Clicks into an edit box and replaces its whole text by typing; the caret
// ends after the text.
bool Type(FakeWindow& window, int editId, std::string_view text);
// Picks an item of a drop-down list: the list drops down and takes the
// focus, and the dialog hears of the pick while the list is still open, as
// it does on Windows; the list closes after that, if a message box or a
// move of the focus has not closed it already.
bool Pick(FakeWindow& window, int comboId, int index);
// Drops a list down, as a click on its arrow does; the focus goes to it.
bool OpenList(FakeWindow& window, int comboId);
// Clicks a tab: the tab control takes the focus, and turning to another tab
// is reported.
bool ChooseTab(FakeWindow& window, int tabId, int index);
// Chooses an item of the window menu of the window's top-level window.
bool ChooseWindowMenuItem(FakeWindow& window, int command);
// The close box of a top-level window.
void ClickCloseBox(FakeWindow& window);

enum class KeyStroke { Tab, ShiftTab, Space, Escape, Enter, CtrlTab, CtrlShiftTab, CtrlPageDown, CtrlPageUp };

// A key on the control that has the focus in the active window. A list that
// is dropped down takes Escape and Enter, which close it and keep its
// selection, and closes before any other key. Tab and Shift+Tab walk the tab
// stops of the window and the pages shown in it; Space clicks a focused
// button or check box; the others go to the dialog holding the focus, and
// Escape and Enter that no dialog takes get the dialog manager's meaning.
// false when no window is active.
bool Press(KeyStroke key);

} // namespace ui::fake
