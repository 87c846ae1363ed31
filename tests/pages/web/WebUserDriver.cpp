// The user's actions on the browser's dialogs (ui/web/), done with real mouse
// and keyboard input. Only the outside can make that: the driver asks the
// node process that runs the test page (run-page-tests.mjs beside this file,
// whose user is page-user.mjs), which sends the input through the
// DevTools protocol, closes the modal windows it opened as a user would and
// answers with what they showed. The test waits for the answer (Asyncify);
// meanwhile the page's own event handlers run the program as for any user.
//
// What needs no input (the focus, the tab texts, whether a list is open) is
// read from the document here.
#include "../UserDriver.h"

#include "ui/web/WebDialogWindow.h"

#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace pagetest {
namespace {

// The page's side is JavaScript, which a C++ formatter would break.
// clang-format off

// Asks the runner to act, and keeps its answer in the page until it has been
// read. The runner answers every request, a failed one with `failure`.
EM_ASYNC_JS(void, q_user_act,
            (const char* action, int handle, int id, const char* text, int textLength, int number,
             const char* closeMessageBy, const char* closeAboutBy),
            {
                var request = {
                    action: UTF8ToString(action),
                    handle: handle,
                    id: id,
                    text: textLength > 0 ? UTF8ToString(text, textLength) : "",
                    number: number,
                    closeMessageBy: UTF8ToString(closeMessageBy),
                    closeAboutBy: UTF8ToString(closeAboutBy),
                };
                try {
                    Module.userAnswer = await quorinUser(request);
                } catch (error) {
                    Module.userAnswer = {failure: "the runner did not answer: " + error};
                }
            });

// A value of the answer by its path ("shown.0.caption"); texts come back as
// UTF-8 that the caller frees, 0 where the answer has nothing.
EM_JS(char*, q_user_answer_text, (const char* path), {
    var value = UTF8ToString(path).split(".").reduce(function(at, key) { return at == null ? at : at[key]; },
                                                      Module.userAnswer);
    if (value == null)
        return 0;
    var text = String(value);
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

EM_JS(int, q_user_answer_count, (const char* path), {
    var value = UTF8ToString(path).split(".").reduce(function(at, key) { return at == null ? at : at[key]; },
                                                      Module.userAnswer);
    return Array.isArray(value) ? value.length : 0;
});

// The picture of the answer, as the bytes of its PNG file.
EM_JS(unsigned char*, q_user_answer_picture, (int* size), {
    var encoded = Module.userAnswer && Module.userAnswer.picture;
    var bytes = encoded ? Uint8Array.from(atob(encoded), function(c) { return c.charCodeAt(0); }) : new Uint8Array();
    HEAP32[size >> 2] = bytes.length;
    var copy = _malloc(bytes.length || 1);
    HEAPU8.set(bytes, copy);
    return copy;
});

// The focused element: the handle of the program's window holding it (0 for
// none), its control number, and an edit box's selection.
EM_JS(int, q_user_focus, (int* found), {
    var focused = document.activeElement;
    var inDocument = focused && focused !== document.body;
    var control = inDocument ? focused.closest("[data-control]") : null;
    var holder = inDocument ? focused.closest("[data-qhandle]") : null;
    var edit = inDocument && focused.tagName === "INPUT" && focused.type === "text";
    HEAP32[found >> 2] = control ? Number(control.dataset.control) : 0;
    HEAP32[(found >> 2) + 1] = edit ? focused.selectionStart : 0;
    HEAP32[(found >> 2) + 2] = edit ? focused.selectionEnd : 0;
    return holder ? Number(holder.dataset.qhandle) : 0;
});

EM_JS(char*, q_user_tab_texts, (int handle, int id), {
    var tabs = document.querySelector("[data-qhandle=\"" + handle + "\"] > [data-control=\"" + id + "\"]");
    if (!tabs)
        return 0;
    var text = Array.prototype.map.call(tabs.querySelectorAll("[role=tab]"), function(tab) {
        return tab.textContent;
    }).join("\n");
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

// -1 when the window has no such list.
EM_JS(int, q_user_list_open, (int handle, int id), {
    var list = document.querySelector("[data-qhandle=\"" + handle + "\"] > select[data-control=\"" + id + "\"]");
    return list ? (list.matches(":open") ? 1 : 0) : -1;
});

// Whether the style sheet has the narrow arrangement of a phone.
EM_JS(int, q_user_narrow, (), {
    return getComputedStyle(document.documentElement).getPropertyValue("--q-narrow").trim() === "1" ? 1 : 0;
});

// clang-format on

int HandleOf(const ui::Dialog& dialog)
{
    return static_cast<const ui::WebDialogWindow&>(dialog.Window()).Handle();
}

// A text the page allocated, taken over and freed.
std::optional<std::string> Take(char* text)
{
    if (!text)
        return std::nullopt;
    std::string taken(text);
    std::free(text);
    return taken;
}

std::optional<std::string> AnswerText(const std::string& path)
{
    return Take(q_user_answer_text(path.c_str()));
}

const char* KeysOf(Keys keys)
{
    switch (keys) {
    case Keys::Tab:
        return "Tab";
    case Keys::ShiftTab:
        return "Shift+Tab";
    case Keys::Space:
        return "Space";
    case Keys::Escape:
        return "Escape";
    case Keys::Enter:
        return "Enter";
    case Keys::CtrlTab:
        return "Control+Tab";
    case Keys::CtrlShiftTab:
        return "Control+Shift+Tab";
    case Keys::CtrlPageDown:
        return "Control+PageDown";
    case Keys::CtrlPageUp:
        return "Control+PageUp";
    }
    return "";
}

std::optional<ui::MessageIcon> IconOf(const std::optional<std::string>& icon)
{
    if (icon == "exclamation")
        return ui::MessageIcon::Exclamation;
    if (icon == "information")
        return ui::MessageIcon::Information;
    return std::nullopt;
}

ShownWindow::Kind KindOf(const std::optional<std::string>& kind)
{
    if (kind == "message")
        return ShownWindow::Kind::MessageBox;
    if (kind == "about")
        return ShownWindow::Kind::AboutBox;
    return ShownWindow::Kind::Other;
}

class WebUserDriver final : public UserDriver {
public:
    void Settle() override { Act("settle"); }

    void Type(ui::Dialog& dialog, int editId, std::string_view text) override
    {
        Act("type", HandleOf(dialog), editId, text);
    }

    void Click(ui::Dialog& dialog, int controlId) override { Act("click", HandleOf(dialog), controlId); }

    void Pick(ui::Dialog& dialog, int comboId, std::string_view item, PickWith how) override
    {
        Act(how == PickWith::Mouse ? "pick" : "pick-by-keyboard", HandleOf(dialog), comboId, item);
    }

    void OpenList(ui::Dialog& dialog, int comboId) override { Act("open-list", HandleOf(dialog), comboId); }

    void ChooseTab(ui::Dialog& window, int tabId, int index) override
    {
        Act("choose-tab", HandleOf(window), tabId, {}, index);
    }

    void Press(Keys keys) override { Act("press", 0, 0, KeysOf(keys)); }

    void ChooseWindowMenuItem(ui::Dialog& window, int command) override
    {
        Act("choose-menu-item", HandleOf(window), 0, {}, command);
    }

    std::vector<std::string> WindowMenuItems(const ui::Dialog& window) const override
    {
        Act("menu-items", HandleOf(window));
        std::vector<std::string> items;
        for (int i = 0; i < q_user_answer_count("items"); ++i)
            items.push_back(AnswerText("items." + std::to_string(i)).value_or(""));
        return items;
    }

    std::vector<std::string> TabTexts(const ui::Dialog& window, int tabId) const override
    {
        const auto texts = Take(q_user_tab_texts(HandleOf(window), tabId));
        if (!texts) {
            ADD_FAILURE() << "Dialog " << window.Template().id << " has no tab control " << tabId;
            return {};
        }
        std::vector<std::string> split;
        std::string::size_type start = 0;
        for (std::string::size_type end; (end = texts->find('\n', start)) != std::string::npos; start = end + 1)
            split.push_back(texts->substr(start, end - start));
        split.push_back(texts->substr(start));
        return split;
    }

    bool EnterGoesOnFromBoxes() const override { return q_user_narrow(); }

    bool IsListOpen(const ui::Dialog& dialog, int comboId) const override
    {
        const int open = q_user_list_open(HandleOf(dialog), comboId);
        if (open < 0)
            ADD_FAILURE() << "Dialog " << dialog.Template().id << " has no list " << comboId;
        return open > 0;
    }

    std::vector<std::uint32_t> PictureAround(const ui::Dialog& dialog, int controlId) override
    {
        Act("picture", HandleOf(dialog), controlId);
        int size = 0;
        unsigned char* bytes = q_user_answer_picture(&size);
        std::vector<std::uint32_t> picture(bytes, bytes + size);
        std::free(bytes);
        return picture;
    }

    FocusedControl Focus() const override
    {
        int found[3] = {};
        const int handle = q_user_focus(found);
        return {.window = handle ? ui::WebDialogWindow::FromHandle(handle) : nullptr,
                .controlId = found[0],
                .selectionStart = found[1],
                .selectionEnd = found[2]};
    }

    std::vector<std::string> OtherWindowsShown(const ui::Dialog& window) const override
    {
        Act("other-windows", HandleOf(window));
        std::vector<std::string> others;
        for (int i = 0; i < q_user_answer_count("others"); ++i)
            others.push_back(AnswerText("others." + std::to_string(i)).value_or(""));
        return others;
    }

private:
    // Has the runner do an action, and takes in the modal windows it showed.
    // Reading the window menu is an action too, and const.
    void Act(const char* action, int handle = 0, int id = 0, std::string_view text = {}, int number = 0) const
    {
        q_user_act(action, handle, id, text.data(), static_cast<int>(text.size()), number, WayOf(m_closeMessageBy),
                   WayOf(m_closeAboutBy));
        if (const auto failure = AnswerText("failure"))
            ADD_FAILURE() << *failure;
        for (int i = 0; i < q_user_answer_count("shown"); ++i) {
            const std::string at = "shown." + std::to_string(i) + ".";
            m_shown.push_back({.kind = KindOf(AnswerText(at + "kind")),
                               .caption = AnswerText(at + "caption").value_or(""),
                               .text = AnswerText(at + "text").value_or(""),
                               .icon = IconOf(AnswerText(at + "icon")),
                               .closedAsAsked = AnswerText(at + "closedAsAsked") == "true"});
        }
    }

    static const char* WayOf(CloseBy how)
    {
        switch (how) {
        case CloseBy::OkButton:
            return "ok";
        case CloseBy::EscapeKey:
            return "Escape";
        case CloseBy::EnterKey:
            return "Enter";
        }
        return "ok";
    }
};

} // namespace

std::unique_ptr<UserDriver> MakeUserDriver()
{
    return std::make_unique<WebUserDriver>();
}

} // namespace pagetest
