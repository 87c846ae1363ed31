// The figures of a run in a link, and the link opened in a main window made
// afresh: the same figures, choices and tab, the results at start until
// Calculate is pressed. A link that is not sound opens nothing and says so.
#include "PageTest.h"
#include "RunView.h"

#include "res/ResourceIds.h"
#include "ui/pages/FiguresLink.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace pagetest {
namespace {

using ui::LinkFault;

const std::string kUnreadable = "주소의 수치에 오류가 있어 기본 수치를 보입니다.";
const std::string kHero = "%ED%9E%88%EC%96%B4%EB%A1%9C"; // 히어로
const std::string kOneHandedSword = "%ED%95%9C%EC%86%90%EA%B2%80"; // 한손검

// The view of a run but where the focus is: a link does not carry that.
std::string WithoutFocus(const std::string& view)
{
    return view.substr(0, view.rfind("focus "));
}

class FiguresLinkTest : public PageTest {
protected:
    // The figures of every page, typed, ticked and picked; nothing
    // calculated; the attack tab shown.
    void PutFiguresOnEveryPage()
    {
        User().Click(Efficiency(), res::IDC_OPTION_FIRST + 1); // unchecked
        for (const auto& [id, text] : Entries(kEfficiencyEdits, kEfficiencyOwnFigures))
            User().Type(Efficiency(), id, text);
        ChooseTab(2);
        User().Pick(StatPercent(), res::IDC_SKILL, "16");
        User().Type(StatPercent(), res::IDC_STAT_AFTER, "10600");
        ChooseTab(1);
        User().Pick(Attack(), res::IDC_JOB, "히어로");
        User().Pick(Attack(), res::IDC_WEAPON, "한손검");
        for (const auto& [id, text] : Entries(kAttackEdits, {"30000", "4000", "500", "20", "10", "15"}))
            User().Type(Attack(), id, text);
        ASSERT_TRUE(Messages().empty());
    }

    // Calculate on every page, turning the tabs in between so that the
    // results are carried; what the result labels then read, page by page.
    Texts CalculateEverywhere()
    {
        Texts results;
        const auto calculate = [&](int tab) {
            ChooseTab(tab);
            User().Click(Page(tab), kPages[tab].calculate);
            for (int id : kPages[tab].results)
                results.push_back(Page(tab).GetItemText(id));
        };
        for (int tab : {0, 2, 1, 0})
            calculate(tab);
        return results;
    }
};

TEST_F(FiguresLinkTest, CarriesEveryFigureOfThePages)
{
    PutFiguresOnEveryPage();
    EXPECT_EQ(FiguresLink(Main()),
              "v1&t=1&e1035=60&e1036=35&e1037=150&e1038=20000&e1039=2000&e1040=1500&e1041=1800&e1042=40&e1043=90"
              "&e1044=250&e1045=85&e1000=1&e1001=0&e1002=1&e1003=1&e1004=1&e1005=1&e1006=1&e1007=1&a1050="
                  + kHero + "&a1051=" + kOneHandedSword
                  + "&a1035=30000&a1036=4000&a1037=500&a1038=20&a1039=10&a1040=15"
                    "&s1124=16&s1035=1000&s1036=10000&s1037=10600&end");
}

TEST_F(FiguresLinkTest, OpensWithTheSameFiguresAndTheResultsAtStart)
{
    PutFiguresOnEveryPage();
    const std::string link = FiguresLink(Main());
    const std::string shared = WithoutFocus(ViewOfRun(Main(), User()));

    ReopenMain();
    const LinkResult opened = OpenFiguresLink(Main(), link);
    EXPECT_TRUE(opened.opened);
    EXPECT_EQ(opened.reason, "");
    EXPECT_EQ(WithoutFocus(ViewOfRun(Main(), User())), shared);
    EXPECT_EQ(Main().ListSelection(res::IDC_TAB), 1);
    EXPECT_TRUE(Attack().IsWindowVisible());
    EXPECT_EQ(SelectedItem(Attack(), res::IDC_JOB), "히어로");
    EXPECT_EQ(SelectedItem(Attack(), res::IDC_WEAPON), "한손검");
    EXPECT_EQ(TextsOf(Attack(), kAttackEdits), Texts({"30000", "4000", "500", "20", "10", "15"}));
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyEdits), kEfficiencyOwnFigures);
    EXPECT_FALSE(Efficiency().IsChecked(res::IDC_OPTION_FIRST + 1));
    EXPECT_FALSE(Efficiency().IsItemEnabled(res::IDC_RESULT_FIRST + 1));
    EXPECT_EQ(SelectedItem(StatPercent(), res::IDC_SKILL), "16");
    EXPECT_EQ(TextsOf(StatPercent(), kStatPercentEdits), Texts({"1000", "10000", "10600"}));
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyResults), kEfficiencyNoResults);
    EXPECT_EQ(Attack().GetItemText(res::IDC_ATK_RESULT), "계산된 공격력(마력) : 0");
    EXPECT_EQ(StatPercent().GetItemText(res::IDC_STAT_RESULT), "계산된 스탯퍼 수치 : 0%");
    EXPECT_TRUE(Messages().empty());
}

// What the figures give once calculated is what they gave where the link
// was made, results carried between the tabs included.
TEST_F(FiguresLinkTest, CalculatingGivesWhatTheFiguresGaveWhereTheLinkWasMade)
{
    PutFiguresOnEveryPage();
    const std::string link = FiguresLink(Main());
    const Texts made = CalculateEverywhere();
    const std::string madeView = WithoutFocus(ViewOfRun(Main(), User()));
    Texts ownResults = kEfficiencyOwnResults;
    ownResults[1] = "주스탯 +0.00000"; // the unchecked row
    ASSERT_EQ(Texts(made.begin(), made.begin() + 8), ownResults);
    // 600 / (1000 * 16 / 100) * 100 - 100.
    ASSERT_EQ(made[8], "계산된 스탯퍼 수치 : 275%");

    ReopenMain();
    ASSERT_TRUE(OpenFiguresLink(Main(), link).opened);
    EXPECT_EQ(CalculateEverywhere(), made);
    EXPECT_EQ(WithoutFocus(ViewOfRun(Main(), User())), madeView);
    EXPECT_TRUE(Messages().empty());
}

class FiguresLinkOfPagesMadeWhenShown : public PageTest {
protected:
    FiguresLinkOfPagesMadeWhenShown()
        : PageTest(CBackDlg::PageCreation::WhenFirstShown)
    {
    }
};

// A page never shown holds its start values: the link has nothing of it,
// and opening the link does not make it.
TEST_F(FiguresLinkOfPagesMadeWhenShown, PagesNeverShownGiveNoFigures)
{
    User().Type(Efficiency(), res::IDC_CRIT_RATE, "60");
    const std::string link = FiguresLink(Main());
    EXPECT_EQ(link,
              "v1&t=0&e1035=60&e1036=0&e1037=0&e1038=1000&e1039=0&e1040=100&e1041=100&e1042=0&e1043=0"
              "&e1044=300&e1045=80&e1000=1&e1001=1&e1002=1&e1003=1&e1004=1&e1005=1&e1006=1&e1007=1&end");
    ReopenMain();
    ASSERT_TRUE(OpenFiguresLink(Main(), link).opened);
    EXPECT_EQ(Efficiency().GetItemText(res::IDC_CRIT_RATE), "60");
    EXPECT_FALSE(Attack().HasWindow());
    EXPECT_FALSE(StatPercent().HasWindow());
}

// A link made by hand, or by a program that writes only what differs from
// the start values, opens as well.
using OpeningAFiguresLink = PageTest;

// The tab is turned first, as a user would turn it, so the figures carried
// then (from the first tab's fields) come before the texts go in.
TEST_F(OpeningAFiguresLink, TurnsTheTabBeforeTheTextsGoIn)
{
    ASSERT_TRUE(OpenFiguresLink(Main(), "#v1&t=1&e1038=3000&a1036=2222&end").opened);
    EXPECT_EQ(Main().ListSelection(res::IDC_TAB), 1);
    EXPECT_TRUE(Attack().IsWindowVisible());
    EXPECT_EQ(TextsOf(Attack(), kAttackEdits), Texts({"5000", "2222", "100", "0", "0", "0"}));
    EXPECT_EQ(Efficiency().GetItemText(res::IDC_MAIN_STAT), "3000");
    EXPECT_EQ(Efficiency().m_mainStat, 1000); // typed, not taken in
}

// The option boxes are clicked, so their handlers set what they enable.
TEST_F(OpeningAFiguresLink, OptionBoxesEnableWhatTheyServe)
{
    ASSERT_TRUE(OpenFiguresLink(Main(), "v1&e1006=0&e1005=0&e1004=0&end").opened);
    const std::vector<int> disabled{1012, 1013, 1014, 1020, 1021, 1022, 1031, 1033, 1034, 1042, 1044, 1045};
    for (int id = 1000; id <= 1048; ++id) {
        const bool expected = std::find(disabled.begin(), disabled.end(), id) == disabled.end();
        EXPECT_EQ(Efficiency().IsItemEnabled(id), expected) << id;
    }
    for (int box = 1000; box <= 1007; ++box)
        EXPECT_EQ(Efficiency().IsChecked(box), box < 1004 || box == 1007) << box;
}

TEST_F(OpeningAFiguresLink, TakesTextsOfUpTo399Characters)
{
    const std::string ones(399, '1');
    std::string emoji;
    for (int i = 0; i < 199; ++i)
        emoji += "%F0%9F%98%80"; // two UTF-16 units each
    ASSERT_TRUE(OpenFiguresLink(Main(), "v1&e1035=" + ones + "&e1036=" + emoji + "7&end").opened);
    EXPECT_EQ(Efficiency().GetItemText(res::IDC_CRIT_RATE), ones);
    EXPECT_EQ(Efficiency().GetItemText(res::IDC_CRIT_DAMAGE).size(), 199u * 4 + 1);
}

// A longer text is cut to what is read of it when the link is made.
TEST_F(OpeningAFiguresLink, TextsAreCutToWhatIsReadOfThem)
{
    User().Type(Efficiency(), res::IDC_CRIT_RATE, std::string(450, '7'));
    const std::string link = FiguresLink(Main());
    EXPECT_NE(link.find("&e1035=" + std::string(399, '7') + "&e1036="), std::string::npos) << link;
}

// ---------------------------------------------------------------------------
// Links that are not sound

struct BadLinkCase {
    const char* name;
    std::string link;
    LinkFault fault;
};

void PrintTo(const BadLinkCase& test, std::ostream* out)
{
    *out << test.name;
}

class BadFiguresLink : public PageTest, public ::testing::WithParamInterface<BadLinkCase> {};

TEST_P(BadFiguresLink, OpensNothingAndGivesTheReason)
{
    const BadLinkCase& test = GetParam();
    const std::string atStart = ViewOfRun(Main(), User());
    const LinkResult result = OpenFiguresLink(Main(), test.link);
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(result.fault, test.fault);
    EXPECT_EQ(result.reason, kUnreadable);
    EXPECT_EQ(ViewOfRun(Main(), User()), atStart);
    EXPECT_TRUE(Shown().empty());
}

// Each sound but for its last figure, which must not have been put in
// before the fault was found.
const std::string kSoundStart = "v1&t=2&e1035=60&s1124=16&e1000=0";

INSTANTIATE_TEST_SUITE_P(
    FiguresLink, BadFiguresLink,
    ::testing::Values(BadLinkCase{"Empty", "", LinkFault::Version},
                      BadLinkCase{"OtherVersion", "v2&t=1&end", LinkFault::Version},
                      BadLinkCase{"NoVersion", "t=1&e1035=60&end", LinkFault::Version},
                      BadLinkCase{"NoEnd", "v1&t=1&e1035=60", LinkFault::CutShort},
                      BadLinkCase{"CutInAValue", "v1&t=1&e1035=6", LinkFault::CutShort},
                      BadLinkCase{"TabTwice", kSoundStart + "&t=1&end", LinkFault::DuplicateKey},
                      BadLinkCase{"TabPastTheLast", "v1&t=3&end", LinkFault::BadValue},
                      BadLinkCase{"TabWithALeadingZero", "v1&t=01&end", LinkFault::BadValue},
                      BadLinkCase{"KeyTwice", kSoundStart + "&e1035=70&end", LinkFault::DuplicateKey},
                      BadLinkCase{"UnknownControl", kSoundStart + "&e9999=1&end", LinkFault::UnknownKey},
                      BadLinkCase{"UnknownPage", kSoundStart + "&x1035=1&end", LinkFault::UnknownKey},
                      BadLinkCase{"ResultLabel", kSoundStart + "&e1008=1&end", LinkFault::UnknownKey},
                      BadLinkCase{"UnknownJob", kSoundStart + "&a1050=%EC%97%86%EC%9D%8C&end", LinkFault::UnknownItem},
                      BadLinkCase{"WeaponOfAnotherJob",
                                  kSoundStart + "&a1050=" + kHero + "&a1051=%ED%83%9C%EB%8F%84&end",
                                  LinkFault::UnknownItem},
                      BadLinkCase{"WeaponNotOfTheFirstJob", kSoundStart + "&a1051=" + kOneHandedSword + "&end",
                                  LinkFault::UnknownItem},
                      BadLinkCase{"SkillNotInTheList", "v1&t=2&e1035=60&s1124=17&end", LinkFault::UnknownItem},
                      BadLinkCase{"EmptyItem", "v1&a1050=&end", LinkFault::BadValue},
                      BadLinkCase{"CheckMarkOfTwo", kSoundStart + "&e1001=2&end", LinkFault::BadValue},
                      BadLinkCase{"BadPercentSign", kSoundStart + "&e1036=%G1&end", LinkFault::Encoding},
                      BadLinkCase{"PercentSignCutShort", kSoundStart + "&e1036=1%4&end", LinkFault::Encoding},
                      BadLinkCase{"Blank", kSoundStart + "&e1036=1 2&end", LinkFault::Encoding},
                      BadLinkCase{"UnencodedKorean", "v1&a1050=제로&end", LinkFault::Encoding},
                      BadLinkCase{"MalformedUtf8", kSoundStart + "&e1036=%C0%AE&end", LinkFault::Encoding},
                      BadLinkCase{"ControlCharacter", kSoundStart + "&e1036=%0A5&end", LinkFault::BadValue},
                      BadLinkCase{"TextOf400Characters", kSoundStart + "&e1036=" + std::string(400, '1') + "&end",
                                  LinkFault::BadValue},
                      BadLinkCase{"EmptyPair", kSoundStart + "&&end", LinkFault::Encoding},
                      BadLinkCase{"KeyWithoutValue", kSoundStart + "&e1036&end", LinkFault::Encoding},
                      BadLinkCase{"TwoEqualsSigns", kSoundStart + "&e1036=1=2&end", LinkFault::Encoding},
                      BadLinkCase{"TooLong", "v1&e1035=" + std::string(16400, '1') + "&end", LinkFault::TooLong}),
    ::testing::PrintToStringParamName());

TEST_F(FiguresLinkTest, LinkCutShortAnywhereOpensNothing)
{
    PutFiguresOnEveryPage();
    const std::string link = FiguresLink(Main());
    ReopenMain();
    const std::string atStart = ViewOfRun(Main(), User());
    for (std::size_t length = 0; length < link.size(); ++length) {
        const LinkResult result = OpenFiguresLink(Main(), std::string_view(link).substr(0, length));
        ASSERT_FALSE(result.opened) << "cut at " << length;
        ASSERT_EQ(result.reason, kUnreadable);
    }
    EXPECT_EQ(ViewOfRun(Main(), User()), atStart);
    EXPECT_TRUE(OpenFiguresLink(Main(), link).opened);
}

} // namespace
} // namespace pagetest
