/*
 * Turns a test's mouse and key actions into what a toolkit would do to the in-memory windows. Each
 * mouse action looks up its control and checks that a user could reach it. It then moves the
 * focus, and only after that notifies the dialog through its DialogEvents, so a handler finds the
 * focus already moved. Press works on the active window: it closes a dropped-down list first, then
 * walks the tab order, clicks the focused button, or offers the key to the dialog that holds the
 * focus.
 */
#include "ui/fake/UserInput.h"

#include "ui/fake/Desktop.h"
#include "ui/fake/FakeWindow.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace ui::fake {
namespace {

// The control only when it exists, is of the asked kind and a user could reach it; nullptr
// otherwise.
FakeControl* Reachable(FakeWindow& window, int controlId, ControlKind kind)
{
    FakeControl* control = window.Item(controlId);
    return control && control->Kind() == kind && window.IsReachable(*control) ? control : nullptr;
}

// Only enabled push buttons and check boxes react to a click or to Space; whether the control is
// reachable is left to the caller.
bool IsClickable(const FakeControl& control)
{
    return control.enabled && (control.Kind() == ControlKind::PushButton || control.Kind() == ControlKind::CheckBox);
}

void Activate(FakeWindow& window, FakeControl& button)
{
    if (button.Kind() == ControlKind::CheckBox)
        button.checked = !button.checked;
    window.Events().ControlNotified(button.Id(), Notification::Clicked);
}

// To the next tab stop in the top-level window's order (or the previous
// one), round from the end to the start.
void MoveFocus(FakeWindow& top, const std::optional<ControlPlace>& focus, int step)
{
    const std::vector<ControlPlace> order = top.TabOrder();
    const int count = static_cast<int>(order.size());
    // With no focus, or a focus not found in the order, the walk starts just outside the list, so
    // one step forward lands on index 0 and one step back on the last place.
    int from = step > 0 ? -1 : count;
    if (focus) {
        if (const auto found = std::find(order.begin(), order.end(), *focus); found != order.end())
            from = static_cast<int>(found - order.begin());
    }
    for (int steps = 1; steps <= count; ++steps) {
        // The double modulo keeps negative sums in range: with 4 places and the focus at 0, a step
        // of -1 gives (-1 % 4 + 4) % 4 = 3. An empty order skips the loop, so nothing divides by
        // zero, and an order with no tab stop leaves the focus where it was.
        const ControlPlace& place = order[static_cast<std::size_t>(((from + step * steps) % count + count) % count)];
        if (place.Control().IsTabStop()) {
            place.window->TakeFocus(place.Control());
            return;
        }
    }
}

void Offer(FakeWindow& holder, Key key)
{
    holder.Events().KeyPressed(key, KeyDefaults::Dialogs);
}

} // namespace

bool Click(FakeWindow& window, int controlId)
{
    FakeControl* control = window.Item(controlId);
    if (!control || !IsClickable(*control) || !window.IsReachable(*control))
        return false;
    // The focus moves before the click is reported, so the handler already finds the button
    // focused.
    window.TakeFocus(*control);
    Activate(window, *control);
    return true;
}

bool Type(FakeWindow& window, int editId, std::string_view text)
{
    FakeControl* edit = Reachable(window, editId, ControlKind::Edit);
    if (!edit)
        return false;
    window.TakeFocus(*edit);
    // The text is replaced without any notification reaching the dialog.
    edit->text = text;
    PutCaretAtEnd(*edit);
    return true;
}

bool Pick(FakeWindow& window, int comboId, int index)
{
    FakeControl* combo = Reachable(window, comboId, ControlKind::ComboBox);
    if (!combo || index < 0 || index >= static_cast<int>(combo->items.size()))
        return false;
    window.TakeFocus(*combo);
    combo->listOpen = true;
    combo->selection = index;
    window.Events().ControlNotified(comboId, Notification::SelectionChanged);
    combo->listOpen = false;
    return true;
}

bool OpenList(FakeWindow& window, int comboId)
{
    FakeControl* combo = Reachable(window, comboId, ControlKind::ComboBox);
    if (!combo)
        return false;
    window.TakeFocus(*combo);
    combo->listOpen = true;
    return true;
}

bool ChooseTab(FakeWindow& window, int tabId, int index)
{
    FakeControl* tabs = Reachable(window, tabId, ControlKind::TabControl);
    if (!tabs || index < 0 || index >= static_cast<int>(tabs->items.size()))
        return false;
    window.TakeFocus(*tabs);
    // Clicking the tab already shown moves the focus but reports nothing.
    if (tabs->selection == index)
        return true;
    tabs->selection = index;
    window.Events().ControlNotified(tabId, Notification::SelectionChanged);
    return true;
}

bool ChooseWindowMenuItem(FakeWindow& window, int command)
{
    FakeWindow& top = window.TopLevel();
    const auto& menu = top.WindowMenu();
    // Only commands appended to the top-level window's menu can be chosen; any other returns false
    // and nothing is heard.
    if (std::none_of(menu.begin(), menu.end(), [command](const auto& item) { return item.first == command; }))
        return false;
    top.Events().WindowMenuChosen(command);
    return true;
}

void ClickCloseBox(FakeWindow& window)
{
    window.TopLevel().Events().CloseRequested();
}

bool Press(KeyStroke key)
{
    FakeWindow* active = ActiveWindow();
    if (!active)
        return false;
    const std::optional<ControlPlace> focus = active->FocusPlace();
    // Keys go to the dialog of the window that holds the focus, which may be a page inside the
    // active window; with no focus, they go to the active window itself.
    FakeWindow& holder = focus ? *focus->window : *active;
    if (focus && focus->Control().listOpen) {
        focus->Control().listOpen = false;
        if (key == KeyStroke::Escape || key == KeyStroke::Enter)
            return true;
    }
    switch (key) {
    case KeyStroke::Tab:
        MoveFocus(*active, focus, 1);
        break;
    case KeyStroke::ShiftTab:
        MoveFocus(*active, focus, -1);
        break;
    case KeyStroke::Space:
        if (focus && IsClickable(focus->Control()))
            Activate(holder, focus->Control());
        break;
    case KeyStroke::Escape:
        Offer(holder, Key::Escape);
        break;
    case KeyStroke::Enter:
        Offer(holder, Key::Enter);
        break;
    case KeyStroke::CtrlTab:
    case KeyStroke::CtrlPageDown:
        Offer(holder, Key::NextTab);
        break;
    case KeyStroke::CtrlShiftTab:
    case KeyStroke::CtrlPageUp:
        Offer(holder, Key::PreviousTab);
        break;
    }
    return true;
}

} // namespace ui::fake
