// A seeded random walk through the shown main window, as a restless user
// might take it, on whichever backend the build links: anything typed into
// the edit boxes, every push button and option box pressed, jobs, weapons and
// skills picked with the mouse and the keyboard, lists dropped down and
// closed with Escape or Enter, the tabs turned by click and by keys, Tab,
// Shift+Tab, Enter, Escape and Space on whatever has the focus, and the
// window menu's About item; every message box and About box is answered by
// its OK button, Enter or Escape.
//
// After every step the window must still hold together: it is shown with
// exactly the selected tab's page visible, the focus is on an enabled
// control of what is shown, nothing else is left open, the step opened
// exactly the boxes it should, every result label is well formed and agrees
// with its calculator's figure, and the option boxes of the first tab enable
// what they serve.
//
// QUORIN_SOAK_ACTIONS and QUORIN_SOAK_SEED choose the walk; the same seed
// takes the same walk on a backend. QUORIN_SOAK_VERBOSE=1 prints every
// action. A failure prints the seed, the step, the last steps and the
// command that replays the walk.
#include "../PageTest.h"
#include "SoakChance.h"
#include "SoakReport.h"

#include "calc/NumberText.h"
#include "res/ResourceIds.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <regex>
#include <sstream>

namespace pagetest {
namespace {

using soak::ActionLog;
using soak::Quoted;
using soak::Random;

constexpr std::uint64_t kDefaultSeed = 20240917;
// How often a long walk says how far it has come: a log that shows it moving
// tells a slow walk from a stuck one.
constexpr std::chrono::seconds kProgressEvery{15};
constexpr int kTabCount = 3;
constexpr int kRows = 8;
// A walk this long must have reached everything it is meant to.
constexpr std::uint64_t kActionsToReachEverything = 1000;
// In a browser, Tab on the last control of the Tab order and Shift+Tab on
// the first, the tab row, take the focus out of the page to the browser's
// own controls, as a page must let the keyboard go; on a desktop they go
// round the window.
#if defined(__EMSCRIPTEN__)
constexpr bool kTabLeavesThePage = true;
#else
constexpr bool kTabLeavesThePage = false;
#endif

const char* const kTabNames[kTabCount] = {"모아셈", "공격력 계산기", "스탯퍼 계산기"};
const std::string kTitle = "모아셈";
const std::string kAboutTitle = "모아셈 정보";
const std::string kHelpText = "스탯퍼 미적용 주스탯 종류\n1. 아케인심볼\n2. 하이퍼스탯\n3. 유니온 대원 효과\n4. 어빌리티";

struct PageButtons {
    int calculate;
    int about;
};
constexpr PageButtons kButtons[kTabCount] = {
    {res::IDC_EFF_CALCULATE, res::IDC_EFF_ABOUT},
    {res::IDC_ATK_CALCULATE, res::IDC_ATK_ABOUT},
    {res::IDC_STAT_CALCULATE, res::IDC_STAT_ABOUT},
};

// ---------------------------------------------------------------------------
// What the first tab's rows show and need

constexpr int kFirstBox = 1000;
constexpr int kFirstResult = 1008;
constexpr int kFirstEquation = 1016;

// How each result label reads around its number; its start text, which an
// unchecked row shows, has the number " +0.00000".
struct ResultRow {
    const char* prefix;
    const char* suffix;
};
constexpr ResultRow kResultRows[kRows] = {
    {"주스탯", ""}, {"주스탯", ""}, {"주스탯", "%"}, {"공(마력)", ""},
    {"주스탯", "%"}, {"보공", "%"}, {"방무", "%"}, {"공(마력)", ""},
};

// The inputs of the first tab with their captions, in the groups that the
// rows need; "?" explains an input of the main-stat group.
const std::vector<int> kCritical{1024, 1025, 1035, 1036};
const std::vector<int> kMainStat{1026, 1027, 1028, 1029, 1037, 1038, 1039, 1040, 1048};
const std::vector<int> kTotalAttack{1030, 1041};
const std::vector<int> kAttackPercent{1031, 1042};
const std::vector<int> kBossDamage{1032, 1043};
const std::vector<int> kDefense{1033, 1034, 1044, 1045};

// What each row's equivalence is worked out from. A control is enabled
// exactly while a checked row needs it.
const std::vector<std::vector<int>> kRowNeeds[kRows] = {
    {kMainStat, kTotalAttack},        // attack +1
    {kMainStat},                      // main stat +1%
    {kCritical, kMainStat},           // critical damage +1%
    {kMainStat, kTotalAttack},        // main stat +1% as attack
    {kMainStat, kAttackPercent},      // attack +1%
    {kAttackPercent, kBossDamage},    // attack +1% as boss damage
    {kAttackPercent, kDefense},       // attack +1% as ignore defence
    {kTotalAttack, kBossDamage},      // boss damage +1% as attack
};

// "-12.34567", "inf", "-nan(ind)": a result number as the labels write it.
const std::string kResultNumber = R"((-?[0-9]+\.[0-9]{5}|-?inf|-?nan(?:\(ind\))?))";
const std::regex kAttackResult("^계산된 공격력\\(마력\\) : (-?[0-9]+)$");
const std::regex kStatResult("^계산된 스탯퍼 수치 : (-?[0-9]+)%$");

bool IsEntryMessage(const std::string& text)
{
    // A bound in the 15-digit form, or a non-finite value.
    static const std::string bound = R"((-?[0-9]+(\.[0-9]+)?(e[+-][0-9]+)?|-?inf|-?nan(\(ind\))?))";
    static const std::regex range("^" + bound + "에서 " + bound + " 사이의 숫자를 입력하십시오\\.$");
    return text == kNotANumber || std::regex_match(text, range);
}

// A result number read back from its label's text.
double ReadResultNumber(const std::string& text)
{
    if (text.find("nan") != std::string::npos)
        return std::numeric_limits<double>::quiet_NaN();
    if (text.find("inf") != std::string::npos)
        return text[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // The digits and point only: the figure's own text, without its prefix.
    const std::size_t start = text.find_first_of("-0123456789");
    return start == std::string::npos ? 0 : calc::ReadNumber(text.substr(start)).value_or(0);
}

// A text that a regular expression matches as it stands.
std::string Literally(std::string_view text)
{
    std::string escaped;
    for (char c : text) {
        if (std::string_view("()[]{}.*+?^$|\\").find(c) != std::string_view::npos)
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Whether a label's five decimals are those of the calculator's figure.
bool ShowsFigure(const std::string& text, double figure)
{
    const double shown = ReadResultNumber(text);
    if (std::isnan(figure) || std::isnan(shown))
        return std::isnan(figure) && std::isnan(shown);
    if (std::isinf(figure) || std::isinf(shown))
        return shown == figure;
    return std::abs(shown - figure) <= 0.5e-5 * (1 + 1e-9) + std::abs(figure) * 1e-15;
}

const char* NameOf(CloseBy how)
{
    switch (how) {
    case CloseBy::OkButton:
        return "its OK button";
    case CloseBy::EscapeKey:
        return "Escape";
    case CloseBy::EnterKey:
        return "Enter";
    }
    return "?";
}

const char* NameOf(Keys keys)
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
        return "Ctrl+Tab";
    case Keys::CtrlShiftTab:
        return "Ctrl+Shift+Tab";
    case Keys::CtrlPageDown:
        return "Ctrl+PgDn";
    case Keys::CtrlPageUp:
        return "Ctrl+PgUp";
    }
    return "?";
}

// ---------------------------------------------------------------------------
// What a step may open, and tallies of what the walk reached

struct Expected {
    int aboutBoxes = 0;
    int helpNotes = 0;
    int entryMessagesAtMost = 0;
    bool calculatedFirstTab = false;
};

// A pick, whose item must be the selected one afterwards: a message box
// raised on the way must not end it on an item the user only passed.
struct PendingPick {
    ui::Dialog* page = nullptr;
    int comboId = 0;
    std::string item;
};

constexpr int kWays = 3; // CloseBy's values

struct Tally {
    std::array<int, kWays> messageAnswers{};
    std::array<int, kWays> aboutAnswers{};
    int aboutFromMenu = 0;
    int tabTurnsByMouse = 0;
    int tabTurnsByKeyboard = 0;
    int picksByMouse = 0;
    int picksByKeyboard = 0;
    int listChanges = 0;
    int listsAnswered = 0;
    int attackResults = 0; // Calculates that gave a result above 0
    int statResults = 0;
    int efficiencyCalculations = 0;
};

// ---------------------------------------------------------------------------
// The walk

class Walk {
public:
    Walk(CBackDlg& main, UserDriver& user, std::uint64_t seed, ActionLog& log)
        : m_main(main)
        , m_user(user)
        , m_random(seed)
        , m_texts(m_random)
        , m_log(log)
    {
    }

    // Takes one step; returns what is wrong afterwards.
    std::vector<std::string> Step()
    {
        m_problems.clear();
        m_pick.reset();
        if (const int tab = Tab(); tab < 0 || tab >= kTabCount)
            return {"no tab is selected (" + std::to_string(tab) + ')'};
        ChooseAnswers();
        const std::array<bool, kRows> checkedBefore = OptionStates();
        const Expected expected = RandomAction();
        CheckShown(expected);
        CheckWindow();
        FollowTheRows(checkedBefore, expected);
        CheckLabels();
        CheckOptionRows();
        return m_problems;
    }

    const Tally& Totals() const { return m_tally; }

private:
    int Tab() const { return m_main.ListSelection(res::IDC_TAB); }
    ui::Dialog& ShownPage() { return *m_main.Pages()[static_cast<std::size_t>(Tab())]; }
    CQuorinDlg& Efficiency() { return m_main.m_effPage; }

    void Problem(std::string what) { m_problems.push_back(std::move(what)); }

    // The enabled controls of a kind on the shown page, in template order.
    std::vector<int> Enabled(ui::ControlKind kind)
    {
        std::vector<int> ids;
        ui::Dialog& page = ShownPage();
        for (const ui::ControlTemplate& control : page.Template().controls) {
            if (control.kind == kind && control.id != ui::kUnaddressed && page.IsItemEnabled(control.id))
                ids.push_back(control.id);
        }
        return ids;
    }

    std::array<bool, kRows> OptionStates()
    {
        std::array<bool, kRows> checked{};
        for (int row = 0; row < kRows; ++row)
            checked[static_cast<std::size_t>(row)] = Efficiency().IsChecked(kFirstBox + row);
        return checked;
    }

    // How the boxes this step opens are answered.
    void ChooseAnswers()
    {
        m_messageAnswer = static_cast<CloseBy>(m_random.Below(kWays));
        m_aboutAnswer = static_cast<CloseBy>(m_random.Below(kWays));
        m_user.CloseMessageBoxesBy(m_messageAnswer);
        m_user.CloseAboutBoxesBy(m_aboutAnswer);
    }

    Expected RandomAction()
    {
        enum Action { TypeText, Calculate, About, Help, OptionBox, PickItem, OpenList, TabByMouse, TabByKeys, Key, Menu };
        std::array<int, 11> weights{30, 12, 3, 0, 0, 0, 0, 5, 5, 12, 3};
        if (Tab() == 0) {
            weights[Help] = 3;
            weights[OptionBox] = 14;
        } else {
            weights[PickItem] = 10;
            weights[OpenList] = 3;
        }
        switch (m_random.Weighted(weights)) {
        case TypeText:
            return TypeIntoAnEditBox();
        case Calculate:
            return ClickButton(kButtons[Tab()].calculate);
        case About:
            return ClickButton(kButtons[Tab()].about);
        case Help:
            return ClickButton(res::IDC_EFF_HELP);
        case OptionBox:
            return ClickOptionBox();
        case PickItem:
            return PickFromAList();
        case OpenList:
            return DropAListDownAndCloseIt();
        case TabByMouse:
            return TurnTabWithTheMouse();
        case TabByKeys:
            return TurnTabWithTheKeyboard();
        case Key:
            return PressAKeyOnTheFocus();
        default:
            return ChooseAboutFromTheWindowMenu();
        }
    }

    // What pressing this push button of the shown page opens.
    Expected ExpectedOfButton(int id)
    {
        Expected expected;
        if (id == kButtons[Tab()].calculate) {
            expected.entryMessagesAtMost = 1;
            expected.calculatedFirstTab = Tab() == 0;
        } else if (id == kButtons[Tab()].about) {
            expected.aboutBoxes = 1;
        } else if (id == res::IDC_EFF_HELP && Tab() == 0) {
            expected.helpNotes = 1;
        }
        return expected;
    }

    void NoteResults(int id)
    {
        if (id == res::IDC_ATK_CALCULATE && m_main.m_atkPage.m_attackResult > 0)
            ++m_tally.attackResults;
        else if (id == res::IDC_STAT_CALCULATE && m_main.m_statPage.m_statPercentResult > 0)
            ++m_tally.statResults;
        else if (id == res::IDC_EFF_CALCULATE)
            ++m_tally.efficiencyCalculations;
    }

    void LogAnswers(const std::string& action)
    {
        m_log.Add(action + " (message boxes answered by " + NameOf(m_messageAnswer) + ", About boxes by "
                  + NameOf(m_aboutAnswer) + ')');
    }

    Expected ClickButton(int id)
    {
        ui::Dialog& page = ShownPage();
        if (!page.IsItemEnabled(id)) {
            m_log.Add("button " + std::to_string(id) + " is greyed out: nothing to click");
            return {};
        }
        LogAnswers("click " + std::to_string(id) + " \"" + page.GetItemText(id) + "\" on tab " + kTabNames[Tab()]);
        const Expected expected = ExpectedOfButton(id);
        m_user.Click(page, id);
        NoteResults(id);
        return expected;
    }

    Expected ClickOptionBox()
    {
        const int box = kFirstBox + m_random.Below(kRows);
        m_log.Add("click option box " + std::to_string(box) + (Efficiency().IsChecked(box) ? " (checked)" : " (unchecked)"));
        m_user.Click(Efficiency(), box);
        return {};
    }

    // The box must then show exactly what was typed.
    Expected TypeIntoAnEditBox()
    {
        const std::vector<int> edits = Enabled(ui::ControlKind::Edit);
        if (edits.empty()) {
            m_log.Add("no edit box to type into");
            return {};
        }
        const int id = m_random.Pick(edits);
        // Now and then the user puts a sensible figure back, so that the
        // pages also get to work out results.
        const std::string text = m_random.OneIn(4) ? StartText(id) : m_texts.Next();
        m_log.Add("type " + Quoted(text) + " into box " + std::to_string(id) + " on tab " + kTabNames[Tab()]);
        ui::Dialog& page = ShownPage();
        m_user.Type(page, id, text);
        if (const std::string shown = page.GetItemText(id); shown != text)
            Problem("box " + std::to_string(id) + " shows " + Quoted(shown) + " after " + Quoted(text) + " was typed");
        return {};
    }

    // The figure a box of the shown page starts with.
    std::string StartText(int id)
    {
        const std::initializer_list<int> edits[kTabCount] = {kEfficiencyEdits, kAttackEdits, kStatPercentEdits};
        const Texts* starts[kTabCount] = {&kEfficiencyStart, &kAttackStart, &kStatPercentStart};
        const std::initializer_list<int>& ids = edits[Tab()];
        const auto found = std::find(ids.begin(), ids.end(), id);
        return (*starts[Tab()])[static_cast<std::size_t>(found - ids.begin())];
    }

    Expected PickFromAList()
    {
        const std::vector<int> lists = Enabled(ui::ControlKind::ComboBox);
        if (lists.empty()) {
            m_log.Add("no list to pick from");
            return {};
        }
        ui::Dialog& page = ShownPage();
        const int id = m_random.Pick(lists);
        const std::string item = page.ListItemText(id, m_random.Below(page.ListCount(id)));
        const PickWith how = m_random.OneIn(2) ? PickWith::Mouse : PickWith::Keyboard;
        const std::string before = SelectedItem(page, id);
        LogAnswers("pick \"" + item + "\" from list " + std::to_string(id) + " at \"" + before + "\" with the "
                   + (how == PickWith::Mouse ? "mouse" : "keyboard"));
        ++(how == PickWith::Mouse ? m_tally.picksByMouse : m_tally.picksByKeyboard);
        m_user.Pick(page, id, item, how);
        if (SelectedItem(page, id) != before)
            ++m_tally.listChanges;
        m_pick = PendingPick{&page, id, item};
        Expected expected;
        // The weapon list reads no edit boxes when its item changes.
        if (id != res::IDC_WEAPON)
            expected.entryMessagesAtMost = 1;
        return expected;
    }

    Expected DropAListDownAndCloseIt()
    {
        const std::vector<int> lists = Enabled(ui::ControlKind::ComboBox);
        if (lists.empty()) {
            m_log.Add("no list to drop down");
            return {};
        }
        ui::Dialog& page = ShownPage();
        const int id = m_random.Pick(lists);
        const std::string before = SelectedItem(page, id);
        m_log.Add("drop list " + std::to_string(id) + " down at \"" + before + '"');
        m_user.OpenList(page, id);
        if (!m_user.IsListOpen(page, id)) {
            Problem("list " + std::to_string(id) + " did not drop down");
            return {};
        }
        const Keys key = m_random.OneIn(2) ? Keys::Escape : Keys::Enter;
        m_log.Add(std::string(NameOf(key)) + " on the dropped list");
        ++m_tally.listsAnswered;
        m_user.Press(key);
        if (const std::string after = SelectedItem(page, id); after != before)
            Problem("list " + std::to_string(id) + " went from \"" + before + "\" to \"" + after + "\" at " + NameOf(key));
        return {};
    }

    Expected TurnTabWithTheMouse()
    {
        const int tab = m_random.Below(kTabCount);
        const int before = Tab();
        m_log.Add(std::string("click the tab ") + kTabNames[tab]);
        m_user.ChooseTab(m_main, res::IDC_TAB, tab);
        if (Tab() != tab)
            Problem(std::string("a click on the tab ") + kTabNames[tab] + " left the tab " + kTabNames[Tab()] + " selected");
        else if (tab != before)
            ++m_tally.tabTurnsByMouse;
        return {};
    }

    Expected TurnTabWithTheKeyboard()
    {
        static constexpr Keys kTurns[] = {Keys::CtrlTab, Keys::CtrlShiftTab, Keys::CtrlPageDown, Keys::CtrlPageUp};
        const Keys keys = m_random.Pick(kTurns);
        if (!HasFocus(NameOf(keys)))
            return {};
        const int step = keys == Keys::CtrlTab || keys == Keys::CtrlPageDown ? 1 : -1;
        const int expected = (Tab() + step + kTabCount) % kTabCount;
        m_log.Add(std::string(NameOf(keys)) + " on " + DescribeFocus());
        m_user.Press(keys);
        if (Tab() != expected)
            Problem(std::string(NameOf(keys)) + " left the tab " + kTabNames[Tab()] + " selected, not " + kTabNames[expected]);
        else
            ++m_tally.tabTurnsByKeyboard;
        return {};
    }

    // Tab, Shift+Tab, Enter, Escape or Space on whatever has the focus.
    Expected PressAKeyOnTheFocus()
    {
        static constexpr Keys kKeys[] = {Keys::Tab, Keys::ShiftTab, Keys::Enter, Keys::Escape, Keys::Space};
        const Keys key = m_random.Pick(kKeys);
        if (!HasFocus(NameOf(key)))
            return {};
        LogAnswers(std::string(NameOf(key)) + " on " + DescribeFocus());
        // Enter and Space press a focused push button.
        Expected expected;
        const FocusedControl focus = m_user.Focus();
        const bool onShownPage = focus.window == &ShownPage().Window();
        const ui::ControlTemplate* control = onShownPage ? ShownPage().Template().Find(focus.controlId) : nullptr;
        const bool pressesButton = control && control->kind == ui::ControlKind::PushButton
            && (key == Keys::Enter || key == Keys::Space);
        if (pressesButton)
            expected = ExpectedOfButton(focus.controlId);
        m_user.Press(key);
        if (pressesButton)
            NoteResults(focus.controlId);
        if (key == Keys::Tab || key == Keys::ShiftTab)
            FollowTheFocusOut(key, focus);
        if (control && control->kind == ui::ControlKind::ComboBox && key == Keys::Space)
            AnswerADroppedList(focus.controlId, expected);
        return expected;
    }

    Expected ChooseAboutFromTheWindowMenu()
    {
        LogAnswers("choose the window menu's About item");
        m_user.ChooseWindowMenuItem(m_main, res::IDM_ABOUTBOX);
        ++m_tally.aboutFromMenu;
        Expected expected;
        expected.aboutBoxes = 1;
        return expected;
    }

    // Space drops a list down on some desktops (Qt's): the user closes it
    // again.
    void AnswerADroppedList(int id, Expected& expected)
    {
        if (!m_user.IsListOpen(ShownPage(), id))
            return;
        const Keys key = m_random.OneIn(2) ? Keys::Escape : Keys::Enter;
        m_log.Add("list " + std::to_string(id) + " is dropped down: " + NameOf(key) + " on it");
        ++m_tally.listsAnswered;
        m_user.Press(key);
        if (key == Keys::Enter && id != res::IDC_WEAPON)
            ++expected.entryMessagesAtMost;
    }

    // Whether Tab or Shift+Tab took the focus out of the page from an end of
    // the Tab order; it then stays on nothing of ours until the user clicks
    // back in. From anywhere else the window check reports it.
    void FollowTheFocusOut(Keys key, const FocusedControl& before)
    {
        const FocusedControl after = m_user.Focus();
        if (!kTabLeavesThePage || after.window || after.controlId != 0)
            return;
        const bool fromFirst
            = key == Keys::ShiftTab && before.window == &m_main.Window() && before.controlId == res::IDC_TAB;
        const bool fromLast
            = key == Keys::Tab && before.window == &ShownPage().Window() && before.controlId == LastTabStop();
        if (fromFirst || fromLast) {
            m_focusOutside = true;
            m_log.Add("the focus left the page");
        }
    }

    // The last control of the shown page that Tab reaches.
    int LastTabStop()
    {
        int last = 0;
        ui::Dialog& page = ShownPage();
        for (const ui::ControlTemplate& control : page.Template().controls) {
            if (control.tabStop && page.IsItemEnabled(control.id))
                last = control.id;
        }
        return last;
    }

    bool HasFocus(const char* key)
    {
        if (m_user.Focus().controlId != 0)
            return true;
        m_log.Add(std::string("no control has the focus to take ") + key);
        return false;
    }

    std::string DescribeFocus()
    {
        const FocusedControl focus = m_user.Focus();
        std::string where = "control " + std::to_string(focus.controlId);
        for (int tab = 0; tab < kTabCount; ++tab) {
            if (focus.window == &m_main.Pages()[static_cast<std::size_t>(tab)]->Window())
                return where + " on tab " + kTabNames[tab];
        }
        return where + (focus.window == &m_main.Window() ? " of the main window" : " of no dialog of ours");
    }

    // ---- checks after each step

    void CheckShown(const Expected& expected)
    {
        int aboutBoxes = 0;
        int helpNotes = 0;
        int entryMessages = 0;
        for (const ShownWindow& shown : m_user.TakeShown()) {
            std::ostringstream what;
            what << shown;
            switch (shown.kind) {
            case ShownWindow::Kind::MessageBox:
                if (shown.caption != kTitle)
                    Problem(what.str() + " has the wrong caption");
                if (shown.text == kHelpText) {
                    ++helpNotes;
                    if (shown.icon != ui::MessageIcon::Information)
                        Problem("the \"?\" note without the information icon");
                } else if (IsEntryMessage(shown.text)) {
                    ++entryMessages;
                    if (shown.icon != ui::MessageIcon::Exclamation)
                        Problem(what.str() + " without the exclamation icon");
                } else {
                    Problem("unexpected " + what.str());
                }
                if (!shown.closedAsAsked)
                    Problem(what.str() + " did not close at " + NameOf(m_messageAnswer));
                ++m_tally.messageAnswers[static_cast<std::size_t>(m_messageAnswer)];
                m_log.Add("answered " + what.str() + " with " + NameOf(m_messageAnswer));
                break;
            case ShownWindow::Kind::AboutBox:
                ++aboutBoxes;
                if (shown.caption != kAboutTitle)
                    Problem(what.str() + " has the wrong caption");
                if (!shown.closedAsAsked)
                    Problem(what.str() + " did not close at " + NameOf(m_aboutAnswer));
                ++m_tally.aboutAnswers[static_cast<std::size_t>(m_aboutAnswer)];
                m_log.Add(std::string("answered the About box with ") + NameOf(m_aboutAnswer));
                break;
            case ShownWindow::Kind::Other:
                Problem("unexpected " + what.str());
                break;
            }
        }
        if (aboutBoxes != expected.aboutBoxes)
            Problem(std::to_string(aboutBoxes) + " About boxes opened, expected " + std::to_string(expected.aboutBoxes));
        if (helpNotes != expected.helpNotes)
            Problem(std::to_string(helpNotes) + " \"?\" notes opened, expected " + std::to_string(expected.helpNotes));
        if (entryMessages > expected.entryMessagesAtMost)
            Problem(std::to_string(entryMessages) + " entry messages, expected at most "
                    + std::to_string(expected.entryMessagesAtMost));
        if (entryMessages > 0)
            CheckFocusAfterABadEntry();
        if (m_pick) {
            if (const std::string selected = SelectedItem(*m_pick->page, m_pick->comboId);
                selected != m_pick->item)
                Problem("list " + std::to_string(m_pick->comboId) + " shows \"" + selected + "\" after \""
                        + m_pick->item + "\" was picked");
        }
    }

    // After a bad entry the focus is on an edit box of the shown page, ready
    // for a new figure; only a greyed-out box (a figure carried over from
    // another tab into an input no option box uses) cannot take it.
    void CheckFocusAfterABadEntry()
    {
        ui::Dialog& page = ShownPage();
        const FocusedControl focus = m_user.Focus();
        const ui::ControlTemplate* control = page.Template().Find(focus.controlId);
        const bool onAnEditBox = focus.window == &page.Window() && control && control->kind == ui::ControlKind::Edit;
        bool someDisabled = false;
        for (const ui::ControlTemplate& edit : page.Template().controls)
            someDisabled = someDisabled || (edit.kind == ui::ControlKind::Edit && !page.IsItemEnabled(edit.id));
        if (!onAnEditBox && !someDisabled)
            Problem("after an entry message the focus is on " + DescribeFocus());
    }

    void CheckWindow()
    {
        if (!m_main.IsWindowVisible())
            Problem("the main window is no longer shown");
        const int selected = Tab();
        if (selected < 0 || selected >= kTabCount) {
            Problem("no tab is selected (" + std::to_string(selected) + ')');
            return;
        }
        const auto pages = m_main.Pages();
        for (int tab = 0; tab < kTabCount; ++tab) {
            if (pages[static_cast<std::size_t>(tab)]->IsWindowVisible() != (tab == selected))
                Problem(std::string("the page of tab ") + kTabNames[tab] + " is "
                        + (tab == selected ? "hidden" : "visible") + " while tab " + kTabNames[selected] + " is selected");
        }
        // The keys go where the focus is: never to a control out of sight or
        // greyed out, unless Tab took it out of the page.
        const FocusedControl focus = m_user.Focus();
        const ui::Dialog* holder = focus.window == &m_main.Window() ? &m_main
            : focus.window == &ShownPage().Window()                 ? &ShownPage()
                                                                    : nullptr;
        m_focusOutside = m_focusOutside && !focus.window && focus.controlId == 0;
        if (!m_focusOutside && (!holder || focus.controlId == 0))
            Problem("the focus is on " + DescribeFocus() + ", which the user cannot see");
        else if (!m_focusOutside && !holder->IsItemEnabled(focus.controlId))
            Problem("the focus is on " + DescribeFocus() + ", which is greyed out");
        for (const std::string& other : m_user.OtherWindowsShown(m_main))
            Problem(other + " is left open");
        for (ui::Dialog* page : pages) {
            for (const ui::ControlTemplate& list : page->Template().controls) {
                if (list.kind == ui::ControlKind::ComboBox && m_user.IsListOpen(*page, list.id))
                    Problem("list " + std::to_string(list.id) + " is left dropped down");
            }
        }
    }

    // A row's label shows its calculator's figure once a Calculate has
    // written it; unchecking the row puts the start text back until the next
    // Calculate.
    void FollowTheRows(const std::array<bool, kRows>& checkedBefore, const Expected& expected)
    {
        const std::array<bool, kRows> checked = OptionStates();
        for (std::size_t row = 0; row < kRows; ++row) {
            if (expected.calculatedFirstTab)
                m_showsStartText[row] = false;
            if (checkedBefore[row] && !checked[row])
                m_showsStartText[row] = true;
        }
    }

    void CheckLabels()
    {
        std::smatch number;
        const std::string attack = m_main.m_atkPage.GetItemText(res::IDC_ATK_RESULT);
        if (!std::regex_match(attack, number, kAttackResult) || number[1] != std::to_string(m_main.m_atkPage.m_attackResult))
            Problem("the attack label reads " + Quoted(attack) + ", its calculator "
                    + std::to_string(m_main.m_atkPage.m_attackResult));
        const std::string stat = m_main.m_statPage.GetItemText(res::IDC_STAT_RESULT);
        if (!std::regex_match(stat, number, kStatResult) || number[1] != std::to_string(m_main.m_statPage.m_statPercentResult))
            Problem("the stat-percent label reads " + Quoted(stat) + ", its calculator "
                    + std::to_string(m_main.m_statPage.m_statPercentResult));

        for (std::size_t row = 0; row < kRows; ++row) {
            const ResultRow& form = kResultRows[row];
            const std::string shown = Efficiency().GetItemText(kFirstResult + static_cast<int>(row));
            const std::string start = std::string(form.prefix) + " +0.00000" + form.suffix;
            const std::regex& wellFormed = m_rowForms[row];
            const double figure = Efficiency().m_results[row];
            const bool agrees = m_showsStartText[row] ? shown == start
                                                      : std::regex_match(shown, number, wellFormed)
                                                            && ShowsFigure(number[1], figure);
            if (!std::regex_match(shown, wellFormed) || !agrees) {
                std::ostringstream figureText;
                figureText.precision(17);
                figureText << figure;
                Problem("result label " + std::to_string(kFirstResult + row) + " reads " + Quoted(shown)
                        + (m_showsStartText[row] ? ", expected its start text" : ", its calculator ")
                        + (m_showsStartText[row] ? std::string() : figureText.str()));
            }
        }
    }

    void CheckOptionRows()
    {
        CQuorinDlg& page = Efficiency();
        std::vector<int> needed;
        std::vector<int> all;
        for (int row = 0; row < kRows; ++row) {
            const bool checked = page.IsChecked(kFirstBox + row);
            for (int label : {kFirstResult + row, kFirstEquation + row}) {
                if (page.IsItemEnabled(label) != checked)
                    Problem("label " + std::to_string(label) + " is " + (checked ? "greyed out" : "enabled")
                            + " while its option box is " + (checked ? "checked" : "unchecked"));
            }
            for (const std::vector<int>& group : kRowNeeds[row]) {
                all.insert(all.end(), group.begin(), group.end());
                if (checked)
                    needed.insert(needed.end(), group.begin(), group.end());
            }
        }
        for (int id : all) {
            const bool isNeeded = std::find(needed.begin(), needed.end(), id) != needed.end();
            if (page.IsItemEnabled(id) != isNeeded)
                Problem("control " + std::to_string(id) + " is " + (isNeeded ? "greyed out" : "enabled") + " while "
                        + (isNeeded ? "a checked row needs it" : "no checked row needs it"));
        }
    }

    // Each result label's form, with its number as the first group.
    static std::array<std::regex, kRows> RowForms()
    {
        std::array<std::regex, kRows> forms;
        for (std::size_t row = 0; row < kRows; ++row)
            forms[row] = std::regex("^" + Literally(kResultRows[row].prefix) + " \\+" + kResultNumber
                                    + kResultRows[row].suffix + "$");
        return forms;
    }

    CBackDlg& m_main;
    UserDriver& m_user;
    const std::array<std::regex, kRows> m_rowForms = RowForms();
    Random m_random;
    soak::TextSource m_texts;
    ActionLog& m_log;
    Tally m_tally;
    CloseBy m_messageAnswer = CloseBy::OkButton;
    CloseBy m_aboutAnswer = CloseBy::OkButton;
    std::optional<PendingPick> m_pick;
    std::array<bool, kRows> m_showsStartText{};
    bool m_focusOutside = false; // Tab took the focus out of the page
    std::vector<std::string> m_problems;
};

void PrintTotals(const Tally& tally)
{
    std::printf("Done: tab turns %d by mouse and %d by keyboard; picks %d by mouse and %d by keyboard, %d changes; "
                "%d dropped lists closed; %d + %d results on tabs 2 and 3, %d first-tab calculations; message answers "
                "%d/%d/%d and About answers %d/%d/%d (OK/Escape/Enter); %d About items chosen\n",
                tally.tabTurnsByMouse, tally.tabTurnsByKeyboard, tally.picksByMouse, tally.picksByKeyboard,
                tally.listChanges, tally.listsAnswered, tally.attackResults, tally.statResults,
                tally.efficiencyCalculations, tally.messageAnswers[0], tally.messageAnswers[1],
                tally.messageAnswers[2], tally.aboutAnswers[0], tally.aboutAnswers[1], tally.aboutAnswers[2],
                tally.aboutFromMenu);
    std::fflush(stdout);
}

// A long walk must have reached everything it is meant to; otherwise some
// action no longer does what it says and the walk proves less.
void ExpectEverythingReached(const Tally& tally)
{
    const std::pair<const char*, int> reached[] = {
        {"tab turns by mouse", tally.tabTurnsByMouse},
        {"tab turns by keyboard", tally.tabTurnsByKeyboard},
        {"picks with the mouse", tally.picksByMouse},
        {"picks with the keyboard", tally.picksByKeyboard},
        {"list changes", tally.listChanges},
        {"dropped lists closed", tally.listsAnswered},
        {"attack results", tally.attackResults},
        {"stat-percent results", tally.statResults},
        {"first-tab calculations", tally.efficiencyCalculations},
        {"message boxes answered by OK", tally.messageAnswers[0]},
        {"message boxes answered by Escape", tally.messageAnswers[1]},
        {"message boxes answered by Enter", tally.messageAnswers[2]},
        {"About boxes answered by OK", tally.aboutAnswers[0]},
        {"About boxes answered by Escape", tally.aboutAnswers[1]},
        {"About boxes answered by Enter", tally.aboutAnswers[2]},
        {"About items chosen", tally.aboutFromMenu},
    };
    for (const auto& [what, count] : reached)
        EXPECT_GT(count, 0) << "the walk had no " << what;
}

using Soak = PageTest;

TEST_F(Soak, RandomUserActionsKeepTheWindowWhole)
{
    const std::optional<std::uint64_t> actions = soak::NumberFromEnvironment("QUORIN_SOAK_ACTIONS", QUORIN_SOAK_DEFAULT_ACTIONS);
    const std::optional<std::uint64_t> seed = soak::NumberFromEnvironment("QUORIN_SOAK_SEED", kDefaultSeed);
    const std::optional<std::uint64_t> verbose = soak::NumberFromEnvironment("QUORIN_SOAK_VERBOSE", 0);
    ASSERT_TRUE(actions) << "QUORIN_SOAK_ACTIONS is no whole number";
    ASSERT_TRUE(seed) << "QUORIN_SOAK_SEED is no whole number";
    const soak::Settings settings{*actions, *seed, verbose.value_or(0) != 0};
    std::printf("Soak walk: %llu actions, seed %llu (QUORIN_SOAK_ACTIONS, QUORIN_SOAK_SEED)\n",
                static_cast<unsigned long long>(settings.actions), static_cast<unsigned long long>(settings.seed));
    std::fflush(stdout);

    ActionLog log(settings.verbose);
    soak::InstallCrashReport(settings, log);
    {
        const soak::StuckStepGuard guard(log);
        Walk walk(Main(), User(), settings.seed, log);
        auto lastProgress = std::chrono::steady_clock::now();
        for (std::uint64_t step = 1; step <= settings.actions; ++step) {
            log.BeginStep(step);
            const std::vector<std::string> problems = walk.Step();
            if (!problems.empty()) {
                std::ostringstream report;
                report << "Soak walk failed at step " << step << " of " << settings.actions << ", seed "
                       << settings.seed << ":\n";
                for (const std::string& problem : problems)
                    report << "  " << problem << '\n';
                report << "Replay: " << soak::ReplayCommand(settings, step) << "\nLast actions:\n" << log.Recent();
                soak::RemoveCrashReport();
                FAIL() << report.str();
            }
            if (const auto time = std::chrono::steady_clock::now();
                time - lastProgress >= kProgressEvery && step < settings.actions) {
                std::printf("  %llu of %llu actions\n", static_cast<unsigned long long>(step),
                            static_cast<unsigned long long>(settings.actions));
                std::fflush(stdout);
                lastProgress = time;
            }
        }
        PrintTotals(walk.Totals());
        if (settings.actions >= kActionsToReachEverything)
            ExpectEverythingReached(walk.Totals());
    }
    soak::RemoveCrashReport();
}

} // namespace
} // namespace pagetest
