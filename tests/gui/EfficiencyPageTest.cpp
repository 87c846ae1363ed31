// The stat-efficiency page (tab 0): the eight equivalences and how they read,
// the option boxes that enable, release and reset the input groups, bad
// entries and what Calculate makes of them, the "?" note and the names a
// screen reader hears; and the journey through all three pages.
#include "GuiTestSupport.h"

#include "calc/StatEfficiencyModel.h"
#include "calc/NumberText.h"
#include "ui/qt/Utf8.h"

#include <QAccessible>
#include <QMessageBox>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace guitest {
namespace {

constexpr int kFirstBox = 1000;
constexpr int kFirstResult = 1008;
constexpr int kFirstEquation = 1016;
constexpr int kRowCount = 8;

const std::initializer_list<int> kEdits{1035, 1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045};
const QStringList kStartTexts{"100", "0", "0", "1000", "0", "100", "100", "0", "0", "300", "80"};

// The input groups: captions, edit boxes (and the "?" button for the main stat).
const std::vector<int> kCritical{1024, 1025, 1035, 1036};
const std::vector<int> kMainStat{1026, 1027, 1028, 1029, 1037, 1038, 1039, 1040, 1048};
const std::vector<int> kTotalAttack{1030, 1041};
const std::vector<int> kAttackPercent{1031, 1042};
const std::vector<int> kBossDamage{1032, 1043};
const std::vector<int> kDefense{1033, 1034, 1044, 1045};

// How each result label reads around its number.
struct RowText {
    const char* prefix;
    const char* suffix;
};
constexpr std::array<RowText, kRowCount> kRowTexts{{
    {"주스탯", ""},
    {"주스탯", ""},
    {"주스탯", "%"},
    {"공(마력)", ""},
    {"주스탯", "%"},
    {"보공", "%"},
    {"방무", "%"},
    {"공(마력)", ""},
}};

QString RowLabel(int row, const QString& number)
{
    return QString::fromUtf8(kRowTexts[row].prefix) + " +" + number + QString::fromUtf8(kRowTexts[row].suffix);
}

// Every label with the same number text, e.g. all " +0.00000".
QStringList AllRows(const QString& number)
{
    QStringList labels;
    for (int row = 0; row < kRowCount; ++row)
        labels << RowLabel(row, number);
    return labels;
}

// The labels as the page must show the results of this model.
QStringList LabelsOf(const calc::StatEfficiencyModel& model)
{
    QStringList labels;
    for (int row = 0; row < kRowCount; ++row) {
        labels << QString::fromUtf8(kRowTexts[row].prefix) + ui::FromUtf8(calc::FormatResultNumber(model.m_results[row]))
                + QString::fromUtf8(kRowTexts[row].suffix);
    }
    return labels;
}

const QStringList kStartResults{"주스탯 +10.25000", "주스탯 +10.00000", "주스탯 +0.75926%", "공(마력) +0.97561",
                                "주스탯 +1.02500%", "보공 +1.00000%",   "방무 +0.66667%",   "공(마력) +1.00000"};
const QStringList kZeroResults = AllRows("0.00000");

// Figures that differ from every start value and that the page accepts.
const std::vector<std::pair<int, QString>> kOwnFigures{
    {1035, "60"},   {1036, "35"},   {1037, "150"}, {1038, "20000"}, {1039, "2000"}, {1040, "1500"},
    {1041, "1800"}, {1042, "40"},   {1043, "90"},  {1044, "250"},   {1045, "85"},
};

class EfficiencyPage : public MainWindowTest {
protected:
    void TypeAll(const std::vector<std::pair<int, QString>>& figures)
    {
        for (const auto& [id, text] : figures)
            Type(Edit(Efficiency(), id), text);
    }
    void Calculate() { Click(Button(Efficiency(), 1046)); }
    void Toggle(std::initializer_list<int> boxes)
    {
        for (int box : boxes)
            Click(CheckBox(Efficiency(), box));
    }
    QStringList Results()
    {
        QStringList labels;
        for (int row = 0; row < kRowCount; ++row)
            labels << Label(Efficiency(), kFirstResult + row)->text();
        return labels;
    }
    QStringList Edits() { return EditTexts(Efficiency(), kEdits); }
    void ExpectEnabled(const std::vector<int>& ids, bool enabled)
    {
        for (int id : ids) {
            QWidget* item = Widget(Efficiency()).Item(id);
            ASSERT_NE(item, nullptr) << id;
            EXPECT_EQ(item->isEnabled(), enabled) << "control " << id;
        }
    }
    // The fields in the order of the edit boxes.
    std::vector<double> Fields()
    {
        const CQuorinDlg& page = Efficiency();
        return {page.m_critRate,    page.m_critDamage,    page.m_mainStatPercent, page.m_mainStat,
                page.m_flatMainStat, page.m_subStat,      page.m_totalAttack,     page.m_attackPercent,
                page.m_bossDamage,  page.m_monsterDefense, page.m_ignoreDefense};
    }
};

TEST_F(EfficiencyPage, CalculateAtStartShowsTheEightEquivalences)
{
    ModalWatcher watcher;
    EXPECT_EQ(Results(), kZeroResults);
    Calculate();
    EXPECT_EQ(Results(), kStartResults);
    EXPECT_EQ(Edits(), kStartTexts);
    EXPECT_TRUE(watcher.Shown().empty());
}

// Each label is prefix, " +", five decimals and suffix, whatever the figures.
TEST_F(EfficiencyPage, CalculateShowsWhatTheCalculatorComputes)
{
    ModalWatcher watcher;
    TypeAll(kOwnFigures);
    Calculate();
    ASSERT_TRUE(watcher.Shown().empty());

    calc::StatEfficiencyModel model;
    model.m_critRate = 60;
    model.m_critDamage = 35;
    model.m_mainStatPercent = 150;
    model.m_mainStat = 20000;
    model.m_flatMainStat = 2000;
    model.m_subStat = 1500;
    model.m_totalAttack = 1800;
    model.m_attackPercent = 40;
    model.m_bossDamage = 90;
    model.m_monsterDefense = 250;
    model.m_ignoreDefense = 85;
    model.ComputeEquivalences();
    EXPECT_EQ(Results(), LabelsOf(model));
    EXPECT_NE(Results(), kStartResults);
}

// The boxes are rewritten from the fields: what was read, in the field form.
TEST_F(EfficiencyPage, CalculateRewritesTheBoxesFromTheFields)
{
    ModalWatcher watcher;
    TypeAll({{1035, "50abc"}, {1036, " 20"}, {1038, "1e3"}, {1043, "1.50"}, {1044, "+250"}});
    Calculate();
    EXPECT_TRUE(watcher.Shown().empty());
    EXPECT_EQ(Edits(), QStringList({"50", "20", "0", "1000", "0", "100", "100", "0", "1.5", "250", "80"}));
    EXPECT_EQ(Efficiency().m_critRate, 50);
    EXPECT_EQ(Efficiency().m_monsterDefense, 250);
}

TEST_F(EfficiencyPage, CalculateShowsZeroForTheUncheckedRows)
{
    ModalWatcher watcher;
    Toggle({1001, 1005});
    Calculate();
    QStringList expected = kStartResults;
    expected[1] = "주스탯 +0.00000";
    expected[5] = "보공 +0.00000%";
    EXPECT_EQ(Results(), expected);
    EXPECT_EQ(Efficiency().m_results[1], 0);
    EXPECT_EQ(Efficiency().m_results[5], 0);
    EXPECT_NE(Efficiency().m_results[0], 0);
    EXPECT_TRUE(watcher.Shown().empty());
}

// Unchecking one row (the others checked): its labels go back and grey out,
// and only a group no other checked row needs is released and reset. Checking
// it again enables everything but brings back no value.
TEST_F(EfficiencyPage, UncheckingOneRowReleasesOnlyWhatNoOtherRowNeeds)
{
    struct Case {
        int box;
        std::vector<int> released;
        std::vector<std::pair<int, QString>> resetTexts;
    };
    const Case cases[] = {
        {1000, {}, {}},
        {1001, {}, {}},
        {1002, kCritical, {{1035, "100"}, {1036, "0"}}},
        {1003, {}, {}},
        {1004, {}, {}},
        {1005, {}, {}},
        {1006, kDefense, {{1044, "300"}, {1045, "80"}}},
        {1007, {}, {}},
    };
    const std::array<const char*, kRowCount> startLabels{"주스탯 +0.00000", "주스탯 +0.00000", "주스탯 +0.00000%",
                                                         "공(마력) +0.00000", "주스탯 +0.00000%", "보공 +0.00000%",
                                                         "방무 +0.00000%", "공(마력) +0.00000"};
    std::vector<int> everyInput;
    for (const auto* group : {&kCritical, &kMainStat, &kTotalAttack, &kAttackPercent, &kBossDamage, &kDefense})
        everyInput.insert(everyInput.end(), group->begin(), group->end());

    ModalWatcher watcher;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const int row = c.box - kFirstBox;
        TypeAll(kOwnFigures);
        Calculate();
        const QStringList labelsBefore = Results();
        QStringList editsExpected = Edits();
        for (const auto& [id, text] : c.resetTexts)
            editsExpected[id - 1035] = text;

        Toggle({c.box});
        EXPECT_FALSE(CheckBox(Efficiency(), c.box)->isChecked());
        QStringList labelsExpected = labelsBefore;
        labelsExpected[row] = startLabels[row];
        EXPECT_EQ(Results(), labelsExpected);
        ExpectEnabled({kFirstResult + row, kFirstEquation + row}, false);
        ExpectEnabled(c.released, false);
        std::vector<int> kept;
        for (int id : everyInput) {
            if (std::find(c.released.begin(), c.released.end(), id) == c.released.end())
                kept.push_back(id);
        }
        ExpectEnabled(kept, true);
        EXPECT_EQ(Edits(), editsExpected);

        const std::vector<double> fields = Fields();
        Toggle({c.box});
        EXPECT_TRUE(CheckBox(Efficiency(), c.box)->isChecked());
        EXPECT_EQ(Fields(), fields);
        ExpectEnabled({kFirstResult + row, kFirstEquation + row}, true);
        ExpectEnabled(everyInput, true);
        EXPECT_EQ(Results(), labelsExpected); // nothing comes back
        EXPECT_EQ(Edits(), editsExpected);
    }
    EXPECT_TRUE(watcher.Shown().empty());
}

TEST_F(EfficiencyPage, UncheckingARowThatReleasesNothingKeepsEveryValue)
{
    ModalWatcher watcher;
    TypeAll(kOwnFigures);
    Calculate();
    const std::vector<double> fields = Fields();
    const QStringList edits = Edits();
    const QStringList labels = Results();

    Toggle({1001});
    ExpectEnabled({1009, 1017}, false);
    EXPECT_EQ(Label(Efficiency(), 1009)->text(), "주스탯 +0.00000");
    EXPECT_EQ(Fields(), fields);
    EXPECT_EQ(Edits(), edits);
    EXPECT_EQ(Results().mid(2), labels.mid(2));
    ExpectEnabled(kMainStat, true);
    EXPECT_TRUE(watcher.Shown().empty());
}

// Total attack serves rows 0, 3 and 7: it stays until the last of them goes.
TEST_F(EfficiencyPage, TotalAttackStaysWhileAnotherCheckedRowNeedsIt)
{
    ModalWatcher watcher;
    TypeAll({{1041, "250"}, {1043, "40"}});
    Calculate();
    for (int box : {1003, 1000}) {
        SCOPED_TRACE(box);
        Toggle({box});
        ExpectEnabled(kTotalAttack, true);
        EXPECT_EQ(Efficiency().m_totalAttack, 250);
        EXPECT_EQ(Edit(Efficiency(), 1041)->text(), "250");
    }
    Toggle({1007});
    ExpectEnabled(kTotalAttack, false);
    EXPECT_EQ(Efficiency().m_totalAttack, 100);
    EXPECT_EQ(Edit(Efficiency(), 1041)->text(), "100");
    // Boss damage also serves row 5, which is still checked.
    ExpectEnabled(kBossDamage, true);
    EXPECT_EQ(Efficiency().m_bossDamage, 40);
    EXPECT_EQ(Edit(Efficiency(), 1043)->text(), "40");

    Toggle({1003}); // checked again: enabled, the start value stays
    ExpectEnabled(kTotalAttack, true);
    EXPECT_EQ(Edit(Efficiency(), 1041)->text(), "100");
    EXPECT_TRUE(watcher.Shown().empty());
}

// The main-stat inputs are needed by rows 0 to 4 and released only when all
// five are unchecked, whatever was calculated in before.
TEST_F(EfficiencyPage, MainStatInputsFollowTheFirstFiveRows)
{
    ModalWatcher watcher;
    TypeAll({{1037, "20"}, {1038, "5000"}, {1039, "300"}, {1040, "800"}});
    Calculate();
    for (int box : {1000, 1001, 1002, 1003}) {
        SCOPED_TRACE(box);
        Toggle({box});
        ExpectEnabled(kMainStat, true);
        EXPECT_EQ(EditTexts(Efficiency(), {1037, 1038, 1039, 1040}), QStringList({"20", "5000", "300", "800"}));
    }
    Toggle({1004});
    ExpectEnabled(kMainStat, false);
    EXPECT_EQ(EditTexts(Efficiency(), {1037, 1038, 1039, 1040}), QStringList({"0", "1000", "0", "100"}));
    EXPECT_EQ(Efficiency().m_mainStatPercent, 0);
    EXPECT_EQ(Efficiency().m_mainStat, 1000);
    EXPECT_EQ(Efficiency().m_flatMainStat, 0);
    EXPECT_EQ(Efficiency().m_subStat, 100);

    Toggle({1002});
    ExpectEnabled(kMainStat, true);
    ExpectEnabled(kCritical, true);
    EXPECT_EQ(EditTexts(Efficiency(), {1037, 1038, 1039, 1040}), QStringList({"0", "1000", "0", "100"}));
    EXPECT_EQ(Efficiency().m_mainStat, 1000);
    EXPECT_TRUE(watcher.Shown().empty());
}

// Attack percent serves rows 4 to 6, the defence inputs row 6 alone.
TEST_F(EfficiencyPage, UncheckingTheLastAttackPercentRowResetsDefenceAndAttackPercent)
{
    ModalWatcher watcher;
    TypeAll({{1042, "30"}, {1043, "55"}, {1044, "250"}, {1045, "90"}});
    Calculate();
    Toggle({1004, 1005});
    ExpectEnabled(kAttackPercent, true);
    ExpectEnabled(kDefense, true);
    EXPECT_EQ(Efficiency().m_attackPercent, 30);
    EXPECT_EQ(Edit(Efficiency(), 1042)->text(), "30");

    Toggle({1006});
    ExpectEnabled(kDefense, false);
    ExpectEnabled(kAttackPercent, false);
    EXPECT_EQ(EditTexts(Efficiency(), {1042, 1044, 1045}), QStringList({"0", "300", "80"}));
    EXPECT_EQ(Efficiency().m_attackPercent, 0);
    EXPECT_EQ(Efficiency().m_monsterDefense, 300);
    EXPECT_EQ(Efficiency().m_ignoreDefense, 80);
    ExpectEnabled(kBossDamage, true); // row 7 still needs it
    EXPECT_EQ(Edit(Efficiency(), 1043)->text(), "55");
    EXPECT_TRUE(watcher.Shown().empty());
}

// A release rewrites every box from the fields: text not yet calculated goes.
TEST_F(EfficiencyPage, AReleaseLosesWhatWasTypedButNotCalculated)
{
    ModalWatcher watcher;
    TypeAll({{1043, "40"}, {1041, "555"}});
    Toggle({1002});
    EXPECT_EQ(Edit(Efficiency(), 1043)->text(), "0");
    EXPECT_EQ(Edit(Efficiency(), 1041)->text(), "100");
    EXPECT_EQ(Efficiency().m_bossDamage, 0);
    EXPECT_EQ(Efficiency().m_totalAttack, 100);
    EXPECT_TRUE(watcher.Shown().empty());
}

// With rows 0 to 4 unchecked, any option click puts the main-stat start
// values back, such as after the main window copied figures in.
TEST_F(EfficiencyPage, AnyClickResetsCopiedMainStatWhileItsRowsAreUnchecked)
{
    ModalWatcher watcher;
    Toggle({1000, 1001, 1002, 1003, 1004});
    for (int box : {1005, 1006, 1007, 1007}) {
        SCOPED_TRACE(box);
        Efficiency().m_mainStat = 5000;
        Efficiency().m_mainStatPercent = 200;
        Efficiency().m_subStat = 900;
        Toggle({box});
        EXPECT_EQ(Efficiency().m_mainStat, 1000);
        EXPECT_EQ(Efficiency().m_mainStatPercent, 0);
        EXPECT_EQ(Efficiency().m_subStat, 100);
        EXPECT_EQ(EditTexts(Efficiency(), {1037, 1038, 1040}), QStringList({"0", "1000", "100"}));
        ExpectEnabled(kMainStat, false);
    }
    EXPECT_TRUE(watcher.Shown().empty());
}

TEST_F(EfficiencyPage, EveryRowUncheckedStillCalculatesToZero)
{
    ModalWatcher watcher;
    TypeAll(kOwnFigures);
    Calculate();
    ASSERT_NE(Results(), kZeroResults);
    Toggle({1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007});
    std::vector<int> inputs{1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1048};
    inputs.insert(inputs.end(), kEdits);
    ExpectEnabled(inputs, false);
    EXPECT_EQ(Edits(), kStartTexts);
    ASSERT_NE(Efficiency().m_results[0], 0); // the last results are still held

    Calculate();
    EXPECT_EQ(Results(), kZeroResults);
    for (int row = 0; row < kRowCount; ++row)
        EXPECT_EQ(Efficiency().m_results[row], 0) << row;
    EXPECT_EQ(Edits(), kStartTexts);
    EXPECT_TRUE(watcher.Shown().empty());
}

TEST_F(EfficiencyPage, NonFiniteResultsAreShownAsSuch)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, QString>> typed;
        QStringList labels;
    };
    QStringList ignoreAll = kStartResults;
    ignoreAll[6] = "방무 +inf%"; // nothing left to ignore
    QStringList noDamage = AllRows("-nan(ind)"); // every gain is 0 / 0
    noDamage[6] = "방무 +0.00000%";
    const Case cases[] = {
        {"IgnoreEverything", {{1045, "100"}}, ignoreAll},
        {"DefenceCancelsAllDamage", {{1044, "100"}, {1045, "0"}}, noDamage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowTest::TearDown();
        MainWindowTest::SetUp();
        ModalWatcher watcher;
        TypeAll(c.typed);
        Calculate();
        EXPECT_EQ(Results(), c.labels);
        EXPECT_TRUE(watcher.Shown().empty());
    }
}

// A bad entry is reported; the computation runs on the fields as the
// exchange left them, and the boxes are then rewritten from those fields.
TEST_F(EfficiencyPage, BadEntriesAreReportedAndTheComputationGoesOn)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, QString>> typed;
        QString message;
        QStringList labels;
        std::vector<std::pair<int, QString>> editsAfter;
    };
    const QString nan = "-nan(ind)";
    const Case cases[] = {
        // The crit damage keeps its value; the boss damage after it is not read.
        {"NotANumber",
         {{1036, "abc"}, {1043, "50"}},
         "숫자를 입력하십시오.",
         kStartResults,
         {{1036, "0"}, {1043, "0"}}},
        // The value stays in the field and the calculator refuses it.
        {"OutOfRange", {{1037, "1001"}, {1042, "20"}}, "0에서 1000 사이의 숫자를 입력하십시오.", kZeroResults,
         {{1037, "1001"}, {1042, "0"}}},
        // The calculator takes a total attack of 0, which the box refuses.
        {"ZeroTotalAttack",
         {{1041, "0"}, {1043, "50"}},
         "1에서 10000 사이의 숫자를 입력하십시오.",
         {"주스탯 +inf", RowLabel(1, nan), RowLabel(2, nan), "공(마력) +0.00000", RowLabel(4, nan), RowLabel(5, nan),
          RowLabel(6, nan), "공(마력) +0.00000"},
         {{1041, "0"}, {1043, "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowTest::TearDown();
        MainWindowTest::SetUp();
        ModalWatcher watcher;
        TypeAll(c.typed);
        Calculate();
        ASSERT_EQ(watcher.Shown().size(), 1u);
        const ShownModal& box = watcher.Shown()[0];
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.icon, QMessageBox::Warning);
        EXPECT_EQ(box.title, "모아셈");
        EXPECT_EQ(box.buttons, QStringList({"확인"}));
        EXPECT_EQ(Results(), c.labels);
        for (const auto& [id, text] : c.editsAfter)
            EXPECT_EQ(Edit(Efficiency(), id)->text(), text) << id;
    }
}

TEST_F(EfficiencyPage, HelpButtonTellsWhichMainStatHasNoPercent)
{
    ModalWatcher watcher;
    Type(Edit(Efficiency(), 1038), "4321"); // typed, not calculated
    Click(Button(Efficiency(), 1048));
    ASSERT_EQ(watcher.Shown().size(), 1u);
    const ShownModal& box = watcher.Shown()[0];
    EXPECT_EQ(box.objectName, "QMessageBox");
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.title, "모아셈");
    EXPECT_EQ(box.buttons, QStringList({"확인"}));
    EXPECT_EQ(box.text, "스탯퍼 미적용 주스탯 종류\n1. 아케인심볼\n2. 하이퍼스탯\n3. 유니온 대원 효과\n4. 어빌리티");
    EXPECT_EQ(Edit(Efficiency(), 1038)->text(), "4321");
    EXPECT_EQ(Efficiency().m_mainStat, 1000);
    EXPECT_EQ(Results(), kZeroResults);
    for (int box = 1000; box <= 1007; ++box)
        EXPECT_TRUE(CheckBox(Efficiency(), box)->isChecked()) << box;
}

TEST_F(EfficiencyPage, ScreenReaderNamesOfTheOptionsAndResults)
{
    const std::array<const char*, kRowCount> names{"공(마력) +1 =",  "주스탯 +1% =",   "크리댐 +1% =",
                                                   "주스탯 +1% =",   "공(마력) +1% =", "공(마력) +1% =",
                                                   "공(마력) +1% =", "보공 +1% ="};
    // Each option box is announced with its row as it reads: the equation
    // and the current result, from the start, after every Calculate and
    // after an uncheck.
    const auto expectRows = [&](const QStringList& results) {
        for (int row = 0; row < kRowCount; ++row) {
            SCOPED_TRACE(row);
            const QString spoken = QString::fromUtf8(names[row]) + " " + results[row];
            QCheckBox* box = CheckBox(Efficiency(), kFirstBox + row);
            EXPECT_EQ(box->accessibleName(), spoken);
            EXPECT_EQ(box->accessibleName(), Label(Efficiency(), kFirstEquation + row)->text().simplified() + " "
                                                  + Label(Efficiency(), kFirstResult + row)->text());
            QAccessibleInterface* boxInterface = QAccessible::queryAccessibleInterface(box);
            ASSERT_NE(boxInterface, nullptr);
            EXPECT_EQ(boxInterface->text(QAccessible::Name), spoken);

            QLabel* result = Label(Efficiency(), kFirstResult + row);
            QAccessibleInterface* resultInterface = QAccessible::queryAccessibleInterface(result);
            ASSERT_NE(resultInterface, nullptr);
            EXPECT_EQ(resultInterface->text(QAccessible::Name), results[row]);
        }
    };
    const QStringList startTexts{"주스탯 +0.00000",  "주스탯 +0.00000", "주스탯 +0.00000%", "공(마력) +0.00000",
                                 "주스탯 +0.00000%", "보공 +0.00000%",  "방무 +0.00000%",   "공(마력) +0.00000"};
    expectRows(startTexts);
    Click(Button(Efficiency(), 1046));
    expectRows(kStartResults);
    Toggle({1001});
    QStringList afterUncheck = kStartResults;
    afterUncheck[1] = startTexts[1];
    expectRows(afterUncheck);
}

// The journey through the three pages: figures worked out on the other two
// arrive on the first, and its Calculate works with them.
TEST_F(EfficiencyPage, JourneyFiguresFromTheOtherPagesAreCalculatedHere)
{
    ModalWatcher watcher;
    ClickTab(2);
    Type(Edit(StatPercent(), 1037), "10600"); // (600 / 150) * 100 - 100 = 300
    Click(Button(StatPercent(), 1126));
    ASSERT_EQ(StatPercent().m_statPercentResult, 300);

    ClickTab(1);
    const std::vector<std::pair<int, QString>> attackFigures{{1035, "30000"}, {1036, "4000"}, {1037, "500"},
                                                             {1038, "20"},    {1039, "10"},   {1040, "15"}};
    for (const auto& [id, text] : attackFigures)
        Type(Edit(Attack(), id), text);
    Click(Button(Attack(), 1052));
    const int attack = Attack().m_attackResult;
    ASSERT_GT(attack, 0);
    ASSERT_NE(attack, 100);

    ClickTab(0);
    EXPECT_EQ(Edit(Efficiency(), 1037)->text(), "300");
    EXPECT_EQ(EditTexts(Efficiency(), {1041, 1038, 1040, 1042}),
              QStringList({QString::number(attack), "4000", "500", "15"}));
    Calculate();
    EXPECT_TRUE(watcher.Shown().empty());

    calc::StatEfficiencyModel model;
    model.m_mainStatPercent = 300;
    model.m_totalAttack = attack;
    model.m_mainStat = 4000;
    model.m_subStat = 500;
    model.m_attackPercent = 15;
    model.ComputeEquivalences();
    EXPECT_EQ(Results(), LabelsOf(model));
    const QStringList results = Results();
    for (int row = 0; row < kRowCount; ++row)
        EXPECT_NE(results[row], kStartResults[row]) << row;
}

} // namespace
} // namespace guitest
