// The stat-percent page (tab 2): the skill list, the computed percent and
// when it changes, bad entries and the order the Tab key walks.
#include "GuiTestSupport.h"

#include <utility>
#include <vector>

namespace guitest {
namespace {

// Fixture that opens the main window and switches to tab 2. The base SetUp runs first so the
// window exists before the tab is clicked.
class StatPercentPage : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ClickTab(2);
    }
    // Controls are found by their id on the stat-percent page: 1126 is clicked to calculate, 1124
    // is the skill combo and 1125 is the result label.
    void Calculate() { Click(Button(StatPercent(), 1126)); }
    QComboBox* Skills() { return Combo(StatPercent(), 1124); }
    QString Result() { return Label(StatPercent(), 1125)->text(); }
};

// Builds the label text the page should show, so 200 gives the label ending in "200%".
QString ResultText(int percent)
{
    return QStringLiteral("계산된 스탯퍼 수치 : %1%").arg(percent);
}

TEST_F(StatPercentPage, CalculateWorksThePercentBack)
{
    struct Case {
        const char* name;
        const char* skill;
        const char* apStat;
        const char* before;
        const char* after;
        int percent;
    };
    // Each result is the rise divided by the AP stat's share at the skill percent, times 100,
    // minus 100, rounded up. For example, (10450 - 10000) / (1000 * 15 / 100) * 100 - 100 = 200,
    // and 1 / (5 * 16 / 100) * 100 - 100 = 25.
    const Case cases[] = {
        {"StartFigures", "15", "1000", "10000", "10450", 200},
        {"SixteenPercentSkill", "16", "1000", "10000", "10450", 182}, // 181.25 rounded up
        {"RoundedUpFromJustAboveTen", "15", "200", "10000", "10033", 11},
        {"NoRise", "15", "1000", "10000", "10000", -100},
        {"LowestFigures", "16", "5", "5", "6", 25},
    };
    // One watcher spans every case, so a message box from any of them fails the check at the end.
    ModalWatcher watcher;
    // The cases share one window, but each picks the skill and retypes all three boxes, so no
    // figure carries over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pick(Skills(), c.skill);
        Type(Edit(StatPercent(), 1035), c.apStat);
        Type(Edit(StatPercent(), 1036), c.before);
        Type(Edit(StatPercent(), 1037), c.after);
        Calculate();
        EXPECT_EQ(Result(), ResultText(c.percent));
        EXPECT_EQ(StatPercent().m_statPercentResult, c.percent);
    }
    EXPECT_TRUE(watcher.Shown().empty());
}

// The skill percent is taken at once; the result only by Calculate.
TEST_F(StatPercentPage, ChoosingASkillLeavesTheResultUntilCalculate)
{
    ModalWatcher watcher;
    Pick(Skills(), "16");
    EXPECT_EQ(StatPercent().m_skillPercent, 16);
    // No Calculate has run yet, so the label still shows 0.
    EXPECT_EQ(Result(), ResultText(0));
    Calculate();
    EXPECT_EQ(Result(), ResultText(182));

    Pick(Skills(), "15");
    EXPECT_EQ(StatPercent().m_skillPercent, 15);
    EXPECT_EQ(Result(), ResultText(182));
    EXPECT_EQ(StatPercent().m_statPercentResult, 182);
    Calculate();
    EXPECT_EQ(Result(), ResultText(200));
    EXPECT_EQ(StatPercent().m_statPercentResult, 200);
    EXPECT_TRUE(watcher.Shown().empty());
}

TEST_F(StatPercentPage, BadEntriesGiveNoResult)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, QString>> typed;
        QString message;
        int percent;
    };
    // The lower bound in each message is the value of the box just before it: the AP stat 1000,
    // then the stat before 10000.
    const Case cases[] = {
        {"BeforeBelowApStat", {{1036, "999"}}, "1000에서 150000 사이의 숫자를 입력하십시오.", 0},
        {"AfterBelowBefore", {{1037, "9999"}}, "10000에서 152000 사이의 숫자를 입력하십시오.", 0},
        {"ApStatTooHigh", {{1035, "2001"}}, "5에서 2000 사이의 숫자를 입력하십시오.", 0},
        // The stat before keeps its value, so the figures are still valid.
        {"NotANumber", {{1036, "x"}}, "숫자를 입력하십시오.", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tearing down and setting up again gives each case a fresh window at the start figures.
        // The assertion then proves those figures give 200 before the bad entry is typed.
        MainWindowTest::TearDown();
        SetUp();
        Calculate();
        ASSERT_EQ(Result(), ResultText(200));
        // The watcher is made after the baseline Calculate, so only the message from the bad entry
        // is counted, and exactly one is expected.
        ModalWatcher watcher;
        for (const auto& [id, text] : c.typed)
            Type(Edit(StatPercent(), id), text);
        Calculate();
        EXPECT_EQ(watcher.Messages(), QStringList({c.message}));
        EXPECT_EQ(Result(), ResultText(c.percent));
        EXPECT_EQ(StatPercent().m_statPercentResult, c.percent);
    }
}

// Calculate reads the leading number and leaves the text as typed.
TEST_F(StatPercentPage, CalculateDoesNotRewriteTheBoxes)
{
    ModalWatcher watcher;
    Type(Edit(StatPercent(), 1035), "20abc");
    Calculate(); // 450 / (20 * 15 / 100) * 100 - 100
    EXPECT_TRUE(watcher.Shown().empty());
    // Only the leading 20 of "20abc" is stored.
    EXPECT_EQ(StatPercent().m_apStat, 20);
    EXPECT_EQ(Result(), ResultText(14900));
    EXPECT_EQ(EditTexts(StatPercent(), {1035, 1036, 1037}), QStringList({"20abc", "10000", "10450"}));
}

TEST_F(StatPercentPage, TabKeyWalksTheInputsInOrder)
{
    QWidget* first = Skills();
    QStringList order;
    QWidget* widget = first;
    // The 500-step cap ends the walk if the focus chain never comes back to the skill combo.
    for (int step = 0; step < 500; ++step) {
        // Only widgets that take Tab focus and lie inside this page are recorded, named by object
        // name or, if that is empty, by class name.
        if (widget->focusPolicy() & Qt::TabFocus && Widget(StatPercent()).isAncestorOf(widget))
            order << (widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName());
        widget = widget->nextInFocusChain();
        if (widget == first)
            break;
    }
    EXPECT_EQ(order, QStringList({"ctl1124", "ctl1035", "ctl1036", "ctl1037", "ctl1126", "ctl1127"}));
}

} // namespace
} // namespace guitest
