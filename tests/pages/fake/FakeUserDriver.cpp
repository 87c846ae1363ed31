// The user's actions on the in-memory dialogs (ui/fake/): each action is
// done at once, and a modal window it opens is answered before it returns,
// as the driver stands in for the user at every modal window.
#include "../UserDriver.h"

#include "res/ResourceIds.h"
#include "ui/fake/Desktop.h"
#include "ui/fake/FakeWindow.h"
#include "ui/fake/UserInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

namespace pagetest {
namespace {

using ui::fake::FakeControl;
using ui::fake::FakeWindow;
using ui::fake::KeyStroke;

const FakeControl* ControlOf(const ui::Dialog& dialog, int controlId)
{
    const FakeControl* control = ui::fake::WindowOf(dialog).Item(controlId);
    if (!control)
        ADD_FAILURE() << "Dialog " << dialog.Template().id << " has no control " << controlId;
    return control;
}

// Whether the control draws the focus: it has the focus of the window in
// front, and is on screen.
bool ShowsFocus(const FakeWindow& window, const FakeControl& control)
{
    const auto focus = window.FocusPlace();
    return focus && &focus->Control() == &control && window.IsWindowVisible()
        && ui::fake::ActiveWindow() == &window.TopLevel();
}

class FakeUserDriver final : public UserDriver, private ui::fake::ModalUser {
public:
    FakeUserDriver() { ui::fake::SetModalUser(this); }
    ~FakeUserDriver() override { ui::fake::SetModalUser(nullptr); }

    // Nothing is ever pending in memory.
    void Settle() override {}

    void Type(ui::Dialog& dialog, int editId, std::string_view text) override
    {
        Expect(ui::fake::Type(ui::fake::WindowOf(dialog), editId, text), dialog, editId);
    }

    void Click(ui::Dialog& dialog, int controlId) override
    {
        Expect(ui::fake::Click(ui::fake::WindowOf(dialog), controlId), dialog, controlId);
    }

    // In memory a pick is the same whichever way it is made: the list drops
    // down, and the page hears of the pick while it is open.
    void Pick(ui::Dialog& dialog, int comboId, std::string_view item, PickWith) override
    {
        const FakeControl* combo = ControlOf(dialog, comboId);
        if (!combo)
            return;
        const auto found = std::find(combo->items.begin(), combo->items.end(), item);
        if (found == combo->items.end()) {
            ADD_FAILURE() << "List " << comboId << " has no item " << item;
            return;
        }
        const int index = static_cast<int>(found - combo->items.begin());
        Expect(ui::fake::Pick(ui::fake::WindowOf(dialog), comboId, index), dialog, comboId);
    }

    void OpenList(ui::Dialog& dialog, int comboId) override
    {
        Expect(ui::fake::OpenList(ui::fake::WindowOf(dialog), comboId), dialog, comboId);
    }

    void ChooseTab(ui::Dialog& window, int tabId, int index) override
    {
        Expect(ui::fake::ChooseTab(ui::fake::WindowOf(window), tabId, index), window, tabId);
    }

    void Press(Keys keys) override
    {
        if (Focus().controlId == 0) {
            ADD_FAILURE() << "No control has the focus to take the keys";
            return;
        }
        ui::fake::Press(keys);
    }

    void ChooseWindowMenuItem(ui::Dialog& window, int command) override
    {
        if (!ui::fake::ChooseWindowMenuItem(ui::fake::WindowOf(window), command))
            ADD_FAILURE() << "The window menu has no item " << command;
    }

    std::vector<std::string> WindowMenuItems(const ui::Dialog& window) const override
    {
        std::vector<std::string> texts;
        for (const auto& [command, text] : ui::fake::WindowOf(window).TopLevel().WindowMenu())
            texts.push_back(text);
        return texts;
    }

    std::vector<std::string> TabTexts(const ui::Dialog& window, int tabId) const override
    {
        const FakeControl* tabs = ControlOf(window, tabId);
        return tabs ? tabs->items : std::vector<std::string>();
    }

    bool IsListOpen(const ui::Dialog& dialog, int comboId) const override
    {
        const FakeControl* combo = ControlOf(dialog, comboId);
        return combo && combo->listOpen;
    }

    // Nothing is drawn in memory: the "picture" is the text of everything
    // that drawing the control would show.
    std::vector<std::uint32_t> PictureAround(const ui::Dialog& dialog, int controlId) override
    {
        const FakeControl* control = ControlOf(dialog, controlId);
        if (!control)
            return {};
        const FakeWindow& window = ui::fake::WindowOf(dialog);
        std::ostringstream drawn;
        drawn << "kind " << static_cast<int>(control->Kind()) << " text '" << control->text << "' enabled "
              << control->enabled << " checked " << control->checked << " items " << control->items.size()
              << " selected " << control->selection << " open " << control->listOpen << " spacing "
              << control->textStyle.letterSpacing << " size " << control->textStyle.pixelSize;
        if (ShowsFocus(window, *control))
            drawn << " focus, selection " << control->selectionStart << '-' << control->selectionEnd;
        const std::string text = drawn.str();
        return {text.begin(), text.end()};
    }

    FocusedControl Focus() const override
    {
        FocusedControl focus;
        const FakeWindow* active = ui::fake::ActiveWindow();
        const auto place = active ? active->FocusPlace() : std::nullopt;
        if (!place)
            return focus;
        focus.window = place->window;
        focus.controlId = place->window->FocusedItem();
        if (place->Control().Kind() == ui::ControlKind::Edit) {
            focus.selectionStart = place->Control().selectionStart;
            focus.selectionEnd = place->Control().selectionEnd;
        }
        return focus;
    }

    std::vector<std::string> OtherWindowsShown(const ui::Dialog& window) const override
    {
        std::vector<std::string> shown;
        FakeWindow& top = ui::fake::WindowOf(window).TopLevel();
        if (const FakeWindow* active = ui::fake::ActiveWindow(); active && active != &top)
            shown.push_back("window \"" + active->Title() + "\"");
        for (const ui::fake::ControlPlace& place : top.TabOrder()) {
            if (place.Control().listOpen)
                shown.push_back("the list " + std::to_string(place.Control().Id()) + ", dropped down");
        }
        return shown;
    }

private:
    static void Expect(bool done, const ui::Dialog& dialog, int controlId)
    {
        if (!done) {
            ADD_FAILURE() << "Control " << controlId << " of dialog " << dialog.Template().id
                          << " is missing, hidden or disabled, or has no such item: no user can reach it";
        }
    }

    void MessageBoxShown(ui::fake::MessageBoxRun& box) override
    {
        switch (m_closeMessageBy) {
        case CloseBy::OkButton:
            box.ClickOk();
            break;
        case CloseBy::EscapeKey:
            box.PressEscape();
            break;
        case CloseBy::EnterKey:
            box.PressEnter();
            break;
        }
        m_shown.push_back({.kind = ShownWindow::Kind::MessageBox,
                           .caption = box.Caption(),
                           .text = box.Text(),
                           .icon = box.Icon(),
                           .closedAsAsked = !box.IsOpen()});
        box.ClickOk();
    }

    // As a user would: the About box the way the test asked for, anything
    // else by its close box, which is also the way out when the way asked
    // for did not close it.
    void DialogShown(FakeWindow& dialog) override
    {
        const bool about = dialog.Template().id == res::IDD_ABOUTBOX;
        // Closing it may show more: the record is found again by its place.
        const std::size_t record = m_shown.size();
        ShownWindow shown;
        shown.kind = about ? ShownWindow::Kind::AboutBox : ShownWindow::Kind::Other;
        shown.caption = dialog.Title();
        m_shown.push_back(shown);
        if (about) {
            switch (m_closeAboutBy) {
            case CloseBy::OkButton:
                ui::fake::Click(dialog, ui::kIdOk);
                break;
            case CloseBy::EscapeKey:
                ui::fake::Press(KeyStroke::Escape);
                break;
            case CloseBy::EnterKey:
                ui::fake::Press(KeyStroke::Enter);
                break;
            }
        }
        if (dialog.IsRunningModally()) {
            m_shown[record].closedAsAsked = !about;
            ui::fake::ClickCloseBox(dialog);
        }
    }
};

} // namespace

std::unique_ptr<UserDriver> MakeUserDriver()
{
    return std::make_unique<FakeUserDriver>();
}

} // namespace pagetest
