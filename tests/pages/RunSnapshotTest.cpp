// A run kept as text and put back into a main window made afresh, as the
// web edition does when the browser has thrown the page away: the window
// then shows and holds what it did, and the next actions do exactly what
// they would have done. A kept text that is not sound leaves the start
// values whole.
#include "PageTest.h"
#include "RunView.h"
#include "soak/SoakChance.h"

#include "calc/DoubleBits.h"
#include "res/ResourceIds.h"
#include "ui/pages/FiguresLink.h"
#include "ui/pages/RunSnapshot.h"

#include "QuorinVersion.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace pagetest {
namespace {

// ---------------------------------------------------------------------------
// A user's random actions on the shown page: typing anything into its
// enabled edit boxes, Calculate, option boxes, picks from its lists and
// turning the tabs. Every box they open is answered with its OK button.

std::vector<int> EnabledOfKind(const ui::Dialog& page, ui::ControlKind kind)
{
    std::vector<int> ids;
    for (const ui::ControlTemplate& control : page.Template().controls) {
        if (control.kind == kind && control.id != ui::kUnaddressed && page.IsItemEnabled(control.id))
            ids.push_back(control.id);
    }
    return ids;
}

// The figure a box starts with: typed now and then, so that the pages get
// to work out results, which the tabs then carry.
std::string StartText(int tab, int editId)
{
    const std::initializer_list<int>& edits = kPages[tab].edits;
    const Texts* starts[] = {&kEfficiencyStart, &kAttackStart, &kStatPercentStart};
    const auto place = static_cast<std::size_t>(std::find(edits.begin(), edits.end(), editId) - edits.begin());
    return (*starts[tab])[place];
}

void TakeRandomAction(CBackDlg& main, UserDriver& user, soak::Random& random)
{
    const int tab = main.ListSelection(res::IDC_TAB);
    ui::Dialog& page = *main.Pages()[static_cast<std::size_t>(tab)];
    enum Action { TypeText, Calculate, OptionBox, PickItem, TurnTab };
    const int weights[] = {40, 15, tab == 0 ? 12 : 0, tab == 0 ? 0 : 12, 10};
    switch (random.Weighted(weights)) {
    case TypeText:
        if (const std::vector<int> edits = EnabledOfKind(page, ui::ControlKind::Edit); !edits.empty()) {
            const int id = random.Pick(edits);
            user.Type(page, id, random.OneIn(3) ? StartText(tab, id) : soak::TextSource(random).Next());
        }
        break;
    case Calculate:
        user.Click(page, kPages[tab].calculate);
        break;
    case OptionBox:
        user.Click(page, res::IDC_OPTION_FIRST + random.Below(8));
        break;
    case PickItem:
        if (const std::vector<int> lists = EnabledOfKind(page, ui::ControlKind::ComboBox); !lists.empty()) {
            const int id = random.Pick(lists);
            user.Pick(page, id, page.ListItemText(id, random.Below(page.ListCount(id))));
        }
        break;
    default:
        user.ChooseTab(main, res::IDC_TAB, random.Below(3));
        break;
    }
}

void TakeRandomActions(CBackDlg& main, UserDriver& user, soak::Random& random, int count)
{
    for (int step = 0; step < count; ++step)
        TakeRandomAction(main, user, random);
}

// What the boxes that the actions opened said.
Texts Described(const std::vector<ShownWindow>& shown)
{
    Texts texts;
    for (const ShownWindow& window : shown)
        texts.push_back(window.caption + ": " + window.text);
    return texts;
}

// ---------------------------------------------------------------------------
// Round trips of random runs

struct RoundTripCase {
    const char* name;
    CBackDlg::PageCreation pages;
    std::uint64_t seed;
    int before; // actions before the run is kept
    int after; // the same actions on both runs after that
};

void PrintTo(const RoundTripCase& test, std::ostream* out)
{
    *out << test.name;
}

class RunRoundTrip : public PageTest, public ::testing::WithParamInterface<RoundTripCase> {
protected:
    RunRoundTrip()
        : PageTest(GetParam().pages)
    {
    }
};

TEST_P(RunRoundTrip, TheNextActionsDoTheSameAsInTheKeptRun)
{
    const RoundTripCase& test = GetParam();
    const std::string atStart = ViewOfRun(Main(), User());
    soak::Random random(test.seed);
    TakeRandomActions(Main(), User(), random, test.before);
    Shown(); // what the run showed before it was kept is not compared
    const std::string kept = TakeRunSnapshot(Main());
    const std::string whenKept = ViewOfRun(Main(), User());
    if (test.before > 0) {
        EXPECT_NE(whenKept, atStart) << "the walk changed nothing";
    }

    const soak::Random continuation = random;
    TakeRandomActions(Main(), User(), random, test.after);
    const std::string afterwards = ViewOfRun(Main(), User());
    const Texts shownAfterwards = Described(Shown());

    ReopenMain();
    ASSERT_TRUE(RestoreRunSnapshot(Main(), kept));
    EXPECT_EQ(ViewOfRun(Main(), User()), whenKept);
    EXPECT_TRUE(Shown().empty()) << "putting a run back opened a window";
    soak::Random again = continuation;
    TakeRandomActions(Main(), User(), again, test.after);
    EXPECT_EQ(ViewOfRun(Main(), User()), afterwards);
    EXPECT_EQ(Described(Shown()), shownAfterwards);
}

INSTANTIATE_TEST_SUITE_P(
    RunSnapshot, RunRoundTrip,
    ::testing::Values(RoundTripCase{"KeptAtStart", CBackDlg::PageCreation::WithTheWindow, 3, 0, 15},
                      RoundTripCase{"PagesMadeWithTheWindow", CBackDlg::PageCreation::WithTheWindow, 7, 40, 25},
                      RoundTripCase{"PagesMadeWhenShownEarly", CBackDlg::PageCreation::WhenFirstShown, 11, 6, 25},
                      RoundTripCase{"PagesMadeWhenShown", CBackDlg::PageCreation::WhenFirstShown, 23, 50, 25},
                      RoundTripCase{"LongerRun", CBackDlg::PageCreation::WhenFirstShown, 20240917, 90, 30}),
    ::testing::PrintToStringParamName());

// ---------------------------------------------------------------------------
// What the user left is what they find

using RunSnapshot = PageTest;

TEST_F(RunSnapshot, FiguresNotTakenInStayAndTheResultIsCarriedAsBefore)
{
    ChooseTab(1);
    User().Type(Attack(), res::IDC_ATK_MAIN_STAT, "2000");
    User().Type(Attack(), res::IDC_ATK_SUB_STAT, "200");
    User().Type(Attack(), res::IDC_ATK_ATTACK_PERCENT, "10");
    User().Click(Attack(), res::IDC_ATK_CALCULATE);
    User().Type(Attack(), res::IDC_ATK_STAT_ATTACK, "777"); // typed, never taken in
    const std::string kept = TakeRunSnapshot(Main());

    ReopenMain();
    ASSERT_TRUE(RestoreRunSnapshot(Main(), kept));
    EXPECT_EQ(Main().ListSelection(res::IDC_TAB), 1);
    EXPECT_TRUE(Attack().IsWindowVisible());
    EXPECT_FALSE(Efficiency().IsWindowVisible());
    EXPECT_EQ(TextsOf(Attack(), kAttackEdits), Texts({"777", "2000", "200", "0", "0", "10"}));
    // 5000 / 8200 / 1.1 / 1.34 * 100, rounded up.
    EXPECT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), "계산된 공격력(마력) : 42");
    // Putting the run back carried nothing: the first tab still shows its
    // start values until it is shown.
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyEdits), kEfficiencyStart);

    ChooseTab(0);
    EXPECT_EQ(TextsOf(Efficiency(), {1038, 1040, 1041, 1042}), Texts({"2000", "200", "42", "10"}));
    // Back on the attack tab, its boxes are written from its fields: the
    // 777 that was never taken in gives way to 5000.
    ChooseTab(1);
    EXPECT_EQ(TextsOf(Attack(), kAttackEdits), Texts({"5000", "2000", "200", "0", "0", "10"}));
    EXPECT_TRUE(Messages().empty());
}

// A Calculate leaves a raised figure passed through (x + 1) - 1: 0.1 comes
// back as 0.10000000000000009, which its box shows as 0.1 and the attack
// tab is given as it is.
TEST_F(RunSnapshot, FieldsComeBackBitForBit)
{
    User().Type(Efficiency(), res::IDC_ATTACK_PERCENT, "0.1");
    User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    const std::string kept = TakeRunSnapshot(Main());

    ReopenMain();
    ASSERT_TRUE(RestoreRunSnapshot(Main(), kept));
    EXPECT_EQ(calc::BitsOf(Efficiency().m_attackPercent), 0x3FB99999999999A0u);
    EXPECT_EQ(Efficiency().GetItemText(res::IDC_ATTACK_PERCENT), "0.1");
    ChooseTab(1);
    EXPECT_EQ(calc::BitsOf(Attack().m_attackPercent), 0x3FB99999999999A0u);
    EXPECT_EQ(Attack().GetItemText(res::IDC_ATK_ATTACK_PERCENT), "0.1");
}

// Labels put back are fitted into their boxes as any text the program
// writes: they look as they did.
TEST_F(RunSnapshot, LabelsLookAsTheyDid)
{
    User().Type(Efficiency(), res::IDC_MONSTER_DEFENSE, "100");
    User().Type(Efficiency(), res::IDC_IGNORE_DEFENSE, "0");
    User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    ASSERT_EQ(Efficiency().GetItemText(res::IDC_RESULT_FIRST + 3), "공(마력) +-nan(ind)");
    std::vector<std::vector<std::uint32_t>> pictures;
    for (int id : kEfficiencyResults)
        pictures.push_back(User().PictureAround(Efficiency(), id));
    const std::string kept = TakeRunSnapshot(Main());

    ReopenMain();
    ASSERT_TRUE(RestoreRunSnapshot(Main(), kept));
    User().Settle();
    std::size_t label = 0;
    for (int id : kEfficiencyResults)
        EXPECT_EQ(User().PictureAround(Efficiency(), id), pictures[label++]) << "label " << id;
}

class RunOfPagesMadeWhenShown : public PageTest {
protected:
    RunOfPagesMadeWhenShown()
        : PageTest(CBackDlg::PageCreation::WhenFirstShown)
    {
    }
};

// A page that was never shown is not made when the run is put back.
TEST_F(RunOfPagesMadeWhenShown, PagesNeverShownStayUnmade)
{
    ChooseTab(2);
    User().Pick(StatPercent(), res::IDC_SKILL, "16");
    ChooseTab(0);
    const std::string kept = TakeRunSnapshot(Main());

    ReopenMain();
    ASSERT_FALSE(StatPercent().HasWindow());
    ASSERT_TRUE(RestoreRunSnapshot(Main(), kept));
    EXPECT_TRUE(StatPercent().HasWindow());
    EXPECT_FALSE(StatPercent().IsWindowVisible());
    EXPECT_EQ(SelectedItem(StatPercent(), res::IDC_SKILL), "16");
    EXPECT_EQ(StatPercent().m_skillPercent, 16);
    EXPECT_FALSE(Attack().HasWindow());
    EXPECT_TRUE(Efficiency().IsWindowVisible());
}

// ---------------------------------------------------------------------------
// Kept texts that are not sound

// FNV-1a, 64 bits, written out here as its definition has it.
std::string Fnv1aHex(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037u;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211u;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// The text with a new last line for what comes before it, as if the change
// had been made before the text was written.
std::string Resealed(std::string text)
{
    text.erase(text.rfind('\n', text.size() - 2) + 1);
    return text + "end " + std::to_string(text.size()) + ' ' + Fnv1aHex(text) + '\n';
}

// The lines from "dialog <id>" up to the next dialog or the focus; empty
// when there is no such dialog.
std::string DialogBlock(const std::string& text, int id)
{
    const std::size_t found = text.find("\ndialog " + std::to_string(id) + '\n');
    if (found == std::string::npos)
        return {};
    const std::size_t start = found + 1;
    std::size_t end = text.find("\ndialog ", start);
    if (end == std::string::npos)
        end = text.find("\nfocus ", start);
    return text.substr(start, end + 1 - start);
}

// The text with another focus line.
std::string WithFocus(std::string text, const std::string& focus)
{
    const std::size_t start = text.find("\nfocus ") + 1;
    text.replace(start, text.find('\n', start) - start, focus);
    return text;
}

struct TamperCase {
    const char* name;
    std::string from; // the first place of this in the kept text
    std::string to; // becomes this, and the text is resealed
};

void PrintTo(const TamperCase& test, std::ostream* out)
{
    *out << test.name;
}

// The run kept by every case below: figures typed and calculated on each
// page (the attack result is 92), a job and a skill picked, the third tab
// shown.
class BadRunSnapshot : public PageTest {
protected:
    void SetUp() override
    {
        User().Type(Efficiency(), res::IDC_CRIT_RATE, "55.5");
        User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
        ChooseTab(1);
        User().Click(Attack(), res::IDC_ATK_CALCULATE);
        User().Pick(Attack(), res::IDC_JOB, "히어로");
        ChooseTab(2);
        User().Pick(StatPercent(), res::IDC_SKILL, "16");
        ASSERT_TRUE(Messages().empty());
        m_kept = TakeRunSnapshot(Main());
        m_whenKept = ViewOfRun(Main(), User());
        ReopenMain();
        m_atStart = ViewOfRun(Main(), User());
    }

    // The fresh window is still at its start values, as a run started with
    // no kept text is.
    void ExpectStartValues()
    {
        EXPECT_EQ(ViewOfRun(Main(), User()), m_atStart);
        EXPECT_EQ(Main().ListSelection(res::IDC_TAB), 0);
        EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyEdits), kEfficiencyStart);
        EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyResults), kEfficiencyNoResults);
        EXPECT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), "계산된 공격력(마력) : 0");
        EXPECT_EQ(SelectedItem(Attack(), res::IDC_JOB), "제로");
        EXPECT_EQ(SelectedItem(StatPercent(), res::IDC_SKILL), "15");
        EXPECT_TRUE(Shown().empty());
    }

    // And the kept text itself is sound: the bad ones failed for their own
    // fault.
    void ExpectTheKeptRunRestores()
    {
        ASSERT_TRUE(RestoreRunSnapshot(Main(), m_kept));
        EXPECT_EQ(ViewOfRun(Main(), User()), m_whenKept);
    }

    std::string m_kept;
    std::string m_whenKept;
    std::string m_atStart;
};

class TamperedRunSnapshot : public BadRunSnapshot, public ::testing::WithParamInterface<TamperCase> {};

TEST_P(TamperedRunSnapshot, LeavesTheStartValuesWhole)
{
    const TamperCase& test = GetParam();
    std::string tampered = m_kept;
    const std::size_t at = tampered.find(test.from);
    ASSERT_NE(at, std::string::npos) << "the kept text has no \"" << test.from << "\":\n" << m_kept;
    tampered.replace(at, test.from.size(), test.to);
    EXPECT_FALSE(RestoreRunSnapshot(Main(), Resealed(tampered)));
    ExpectStartValues();
    ExpectTheKeptRunRestores();
}

const std::string kVersionLine = std::string("quorin-run 1 ") + QUORIN_VERSION_STRING + ' ';

INSTANTIATE_TEST_SUITE_P(
    RunSnapshot, TamperedRunSnapshot,
    ::testing::Values(
        TamperCase{"OtherProgramVersion", kVersionLine, "quorin-run 1 0.0.0.1 "},
        TamperCase{"OtherFormat", kVersionLine, std::string("quorin-run 2 ") + QUORIN_VERSION_STRING + ' '},
        TamperCase{"TabOutOfRange", "control 1049 t 1 2\n", "control 1049 t 1 3\n"},
        TamperCase{"SelectionPastTheList", "control 1051 c 1 0 4\n", "control 1051 c 1 4 4\n"},
        TamperCase{"SelectionBeforeTheList", "control 1124 c 1 1 2\n", "control 1124 c 1 -2 2\n"},
        TamperCase{"ListLongerThanItsItems", "control 1124 c 1 1 2\n", "control 1124 c 1 1 3\n"},
        TamperCase{"IntegerFieldAsDouble", "field m_attackResult i 92\n", "field m_attackResult d 4057000000000000\n"},
        TamperCase{"DoubleFieldAsInteger", "field m_critRate d 404bc00000000000\n", "field m_critRate i 55\n"},
        TamperCase{"FieldOfAnotherName", "field m_critRate d", "field m_critRatio d"},
        TamperCase{"CheckMarkOfTwo", "control 1000 x 1 1\n", "control 1000 x 1 2\n"},
        TamperCase{"EnabledOfTwo", "control 1046 b 1\n", "control 1046 b 2\n"},
        TamperCase{"UnknownControl", "control 1046 b 1\n", "control 1099 b 1\n"},
        TamperCase{"ControlOfAnotherKind", "control 1046 b 1\n", "control 1046 e 1 0:\n"},
        TamperCase{"ControlMissing", "control 1046 b 1\n", ""},
        TamperCase{"UnknownDialog", "\ndialog 10\n", "\ndialog 12\n"},
        TamperCase{"MalformedUtf8", "4:55.5", std::string("4:55\xC0\xAE")},
        TamperCase{"TextShorterThanItsLength", "4:55.5", "5:55.5"},
        TamperCase{"TextOverTheLimit", "4:55.5", "32769:" + std::string(32769, '5')},
        TamperCase{"NumberWithALeadingZero", "control 1124 c 1 1 2\n", "control 1124 c 1 01 2\n"},
        TamperCase{"LinesAfterTheFocus", "\nfocus ", "\nfocus none\nfocus "}),
    ::testing::PrintToStringParamName());

// The signature names the dialogs' shape: one of another shape, with all
// else sound, is refused.
TEST_F(BadRunSnapshot, OtherSignatureIsRefused)
{
    const std::size_t end = m_kept.find('\n');
    std::string other = m_kept;
    other[end - 1] = other[end - 1] == '0' ? '1' : '0';
    EXPECT_FALSE(RestoreRunSnapshot(Main(), Resealed(other)));
    ExpectStartValues();
    ExpectTheKeptRunRestores();
}

TEST_F(BadRunSnapshot, DialogsTwiceOrOutOfOrderOrWithoutTheMainWindowAreRefused)
{
    const std::string main = DialogBlock(m_kept, 11);
    const std::string attack = DialogBlock(m_kept, 10);
    const std::string statPercent = DialogBlock(m_kept, 135);
    ASSERT_FALSE(main.empty() || attack.empty() || statPercent.empty()) << m_kept;
    std::string twice = m_kept;
    twice.insert(twice.find(statPercent), attack);
    std::string outOfOrder = m_kept;
    outOfOrder.erase(outOfOrder.find(attack), attack.size());
    outOfOrder.insert(outOfOrder.find(statPercent) + statPercent.size(), attack);
    std::string withoutMain = m_kept;
    withoutMain.erase(withoutMain.find(main), main.size());
    for (const std::string& bad : {twice, outOfOrder, withoutMain})
        EXPECT_FALSE(RestoreRunSnapshot(Main(), Resealed(bad)));
    ExpectStartValues();
    ExpectTheKeptRunRestores();
}

// The focus goes back to a control that can take it, of a dialog the run
// had made.
TEST_F(BadRunSnapshot, FocusOnWhatCannotTakeItIsRefused)
{
    for (const char* focus : {"focus 9 1008", "focus 9 1099", "focus 12 1035", "focus 11", "focus"})
        EXPECT_FALSE(RestoreRunSnapshot(Main(), Resealed(WithFocus(m_kept, focus)))) << focus;
    ExpectStartValues();
    ASSERT_TRUE(RestoreRunSnapshot(Main(), Resealed(WithFocus(m_kept, "focus 11 1049"))));
    EXPECT_EQ(Main().FocusedItem(), res::IDC_TAB);
}

TEST_F(BadRunSnapshot, TextCutShortAnywhereIsRefused)
{
    for (std::size_t length = 0; length < m_kept.size(); ++length)
        ASSERT_FALSE(RestoreRunSnapshot(Main(), std::string_view(m_kept).substr(0, length))) << "cut at " << length;
    ExpectStartValues();
    ExpectTheKeptRunRestores();
}

TEST_F(BadRunSnapshot, TextWithAnyByteChangedIsRefused)
{
    for (std::size_t at = 0; at < m_kept.size(); ++at) {
        std::string changed = m_kept;
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        ASSERT_FALSE(RestoreRunSnapshot(Main(), changed)) << "byte " << at << " changed";
    }
    ExpectStartValues();
    ExpectTheKeptRunRestores();
}

TEST_F(BadRunSnapshot, ForeignTextsAreRefused)
{
    const std::string foreign[] = {
        "",
        "\n",
        "quorin-run",
        "end 0 cbf29ce484222325\n", // an empty text, sealed
        m_kept + "x",
        m_kept + m_kept,
        "{\"tab\": 1, \"figures\": [1, 2, 3]}",
        std::string("\0\xFF\xFE\n\x80", 5),
        FiguresLink(Main()),
    };
    for (const std::string& text : foreign)
        EXPECT_FALSE(RestoreRunSnapshot(Main(), text)) << text;
    ExpectStartValues();
    ExpectTheKeptRunRestores();
}

} // namespace
} // namespace pagetest
