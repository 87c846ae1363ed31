// The option boxes of the stat-efficiency page: each enables the inputs its
// equivalence needs; an input no checked box needs any longer is disabled
// and set back to its start value.
#include "PageTest.h"

#include "res/ResourceIds.h"

#include <ostream>
#include <set>

namespace pagetest {
namespace {

struct OptionCase {
    const char* name;
    std::vector<Entry> typed;
    bool calculateFirst; // otherwise the typed values were never taken in
    std::vector<int> clicks;
    std::vector<int> disabled; // every other control of the page stays enabled
    Texts editsAfter;
};

// A failing case is named in the test's output instead of shown as bytes.
void PrintTo(const OptionCase& test, std::ostream* out)
{
    *out << test.name;
}

// Every control of the page from the first result label to "?" but the two
// push buttons: what is left with every row unchecked.
std::vector<int> EveryInputAndLabel()
{
    std::vector<int> ids;
    for (int id = 1008; id <= 1048; ++id) {
        if (id != res::IDC_EFF_CALCULATE && id != res::IDC_EFF_ABOUT)
            ids.push_back(id);
    }
    return ids;
}

const OptionCase kCases[] = {
    {"RowAloneChangesNoInput", {}, true, {1001}, {1009, 1017}, kEfficiencyStart},
    {"SharedTotalAttackStaysWhileAnotherRowNeedsIt",
     {{1041, "200"}},
     true,
     {1003, 1000},
     {1011, 1019, 1008, 1016},
     {"100", "0", "0", "1000", "0", "100", "200", "0", "0", "300", "80"}},
    // Boss damage serves row 5 as well, which is still checked.
    {"TotalAttackGoesWithItsLastRow",
     {{1041, "200"}, {1043, "40"}},
     true,
     {1003, 1000, 1007},
     {1011, 1019, 1008, 1016, 1015, 1023, 1030, 1041},
     {"100", "0", "0", "1000", "0", "100", "100", "0", "40", "300", "80"}},
    {"CriticalGoesWithItsRow",
     {{1035, "50"}, {1036, "150"}},
     true,
     {1002},
     {1010, 1018, 1024, 1025, 1035, 1036},
     kEfficiencyStart},
    {"MainStatStaysWhileOneOfItsRowsIsChecked",
     {{1037, "20"}, {1038, "5000"}, {1039, "300"}, {1040, "800"}},
     true,
     {1000, 1001, 1002, 1003},
     {1008, 1016, 1009, 1017, 1010, 1018, 1011, 1019, 1024, 1025, 1035, 1036},
     {"100", "0", "20", "5000", "300", "800", "100", "0", "0", "300", "80"}},
    {"MainStatGoesWithTheFirstFiveRows",
     {{1037, "20"}, {1038, "2000"}, {1039, "10"}, {1040, "300"}},
     true,
     {1000, 1001, 1002, 1003, 1004},
     {1008, 1009, 1010, 1011, 1012, 1016, 1017, 1018, 1019, 1020, 1024, 1025, 1035, 1036, 1026, 1027, 1028, 1029,
      1037, 1038, 1039, 1040, res::IDC_EFF_HELP},
     kEfficiencyStart},
    // The first of the rows to come back brings every input it needs, with
    // the start values.
    {"MainStatComesBackWithRowThree",
     {},
     false,
     {1000, 1001, 1002, 1003, 1004, 1003},
     {1008, 1016, 1009, 1017, 1010, 1018, 1012, 1020, 1024, 1025, 1035, 1036},
     kEfficiencyStart},
    {"CriticalAndMainStatComeBackWithRowTwo",
     {{1037, "20"}, {1038, "5000"}, {1039, "300"}, {1040, "800"}},
     true,
     {1000, 1001, 1002, 1003, 1004, 1002},
     {1008, 1016, 1009, 1017, 1011, 1019, 1012, 1020},
     kEfficiencyStart},
    // Attack percent serves rows 4 to 6, the defence inputs row 6 alone,
    // boss damage rows 5 and 7.
    {"AttackPercentStaysWhileRowSixNeedsIt",
     {{1042, "30"}, {1043, "55"}, {1044, "250"}, {1045, "90"}},
     true,
     {1004, 1005},
     {1012, 1020, 1013, 1021},
     {"100", "0", "0", "1000", "0", "100", "100", "30", "55", "250", "90"}},
    {"DefenceAndThenAttackPercent",
     {{1042, "10"}, {1043, "55"}, {1044, "200"}, {1045, "50"}},
     true,
     {1004, 1005, 1006},
     {1012, 1020, 1013, 1021, 1014, 1022, 1031, 1042, 1033, 1034, 1044, 1045},
     {"100", "0", "0", "1000", "0", "100", "100", "0", "55", "300", "80"}},
    {"BossDamageStaysForTheLastRow",
     {{1043, "30"}},
     true,
     {1005},
     {1013, 1021},
     {"100", "0", "0", "1000", "0", "100", "100", "0", "30", "300", "80"}},
    {"CheckingAgainRestoresNoValue",
     {{1041, "200"}},
     true,
     {1000, 1003, 1007, 1000},
     {1011, 1019, 1015, 1023},
     kEfficiencyStart},
    // A release writes every box again from the fields.
    {"ValueTypedButNotCalculatedIsLost",
     {{1043, "50"}, {1041, "555"}},
     false,
     {1002},
     {1010, 1018, 1024, 1025, 1035, 1036},
     kEfficiencyStart},
    {"EveryRowUnchecked",
     Entries(kEfficiencyEdits, kEfficiencyOwnFigures),
     true,
     {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007},
     EveryInputAndLabel(),
     kEfficiencyStart},
};

class OptionBoxes : public PageTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionBoxes, EnableAndReleaseInputs)
{
    const OptionCase& test = GetParam();
    for (const auto& [id, text] : test.typed)
        User().Type(Efficiency(), id, text);
    if (test.calculateFirst)
        User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    std::set<int> unchecked;
    for (int box : test.clicks) {
        User().Click(Efficiency(), box);
        if (!unchecked.erase(box))
            unchecked.insert(box);
    }

    const std::set<int> disabled(test.disabled.begin(), test.disabled.end());
    for (int box = 1000; box <= 1007; ++box)
        EXPECT_EQ(Efficiency().IsChecked(box), !unchecked.contains(box)) << "box " << box;
    for (int id = 1008; id <= 1048; ++id)
        EXPECT_EQ(Efficiency().IsItemEnabled(id), !disabled.contains(id)) << "control " << id;
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyEdits), test.editsAfter);
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(EfficiencyPage, OptionBoxes, ::testing::ValuesIn(kCases), ::testing::PrintToStringParamName());

// One row unchecked after a Calculate, the others checked: its result goes
// back to the start text, it and its equation grey out, and only an input
// group that no other checked row needs is released. Checked again, it
// enables everything but brings back no value.
struct OneRowCase {
    const char* name;
    int box;
    std::vector<int> released;
    Texts editsAfter;
};

void PrintTo(const OneRowCase& test, std::ostream* out)
{
    *out << test.name;
}

// The own figures but for the start values of a released group.
Texts OwnFiguresWith(std::initializer_list<Entry> reset)
{
    Texts texts = kEfficiencyOwnFigures;
    for (const auto& [id, text] : reset)
        texts[static_cast<std::size_t>(id - res::IDC_CRIT_RATE)] = text;
    return texts;
}

const OneRowCase kOneRowCases[] = {
    {"Row0", 1000, {}, kEfficiencyOwnFigures},
    {"Row1", 1001, {}, kEfficiencyOwnFigures},
    {"Row2", 1002, {1024, 1025, 1035, 1036}, OwnFiguresWith({{1035, "100"}, {1036, "0"}})},
    {"Row3", 1003, {}, kEfficiencyOwnFigures},
    {"Row4", 1004, {}, kEfficiencyOwnFigures},
    {"Row5", 1005, {}, kEfficiencyOwnFigures},
    {"Row6", 1006, {1033, 1034, 1044, 1045}, OwnFiguresWith({{1044, "300"}, {1045, "80"}})},
    {"Row7", 1007, {}, kEfficiencyOwnFigures},
};

// The page's figures, in the order of the edit boxes.
std::vector<double> FieldsOf(const CQuorinDlg& page)
{
    return {page.m_critRate,     page.m_critDamage,  page.m_mainStatPercent, page.m_mainStat,
            page.m_flatMainStat, page.m_subStat,     page.m_totalAttack,     page.m_attackPercent,
            page.m_bossDamage,   page.m_monsterDefense, page.m_ignoreDefense};
}

class OneRowUnchecked : public PageTest, public ::testing::WithParamInterface<OneRowCase> {};

TEST_P(OneRowUnchecked, ReleasesOnlyWhatNoOtherRowNeeds)
{
    const OneRowCase& test = GetParam();
    const auto row = static_cast<std::size_t>(test.box - res::IDC_OPTION_FIRST);
    for (const auto& [id, text] : Entries(kEfficiencyEdits, kEfficiencyOwnFigures))
        User().Type(Efficiency(), id, text);
    User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    ASSERT_EQ(TextsOf(Efficiency(), kEfficiencyResults), kEfficiencyOwnResults);

    User().Click(Efficiency(), test.box);
    Texts results = kEfficiencyOwnResults;
    results[row] = kEfficiencyNoResults[row];
    std::set<int> disabled(test.released.begin(), test.released.end());
    disabled.insert({res::IDC_RESULT_FIRST + static_cast<int>(row), res::IDC_EQUATION_FIRST + static_cast<int>(row)});
    EXPECT_FALSE(Efficiency().IsChecked(test.box));
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyResults), results);
    for (int id = 1008; id <= 1048; ++id)
        EXPECT_EQ(Efficiency().IsItemEnabled(id), !disabled.contains(id)) << "control " << id;
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyEdits), test.editsAfter);

    const std::vector<double> fields = FieldsOf(Efficiency());
    User().Click(Efficiency(), test.box);
    EXPECT_TRUE(Efficiency().IsChecked(test.box));
    for (int id = 1008; id <= 1048; ++id)
        EXPECT_TRUE(Efficiency().IsItemEnabled(id)) << "control " << id;
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyResults), results);
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyEdits), test.editsAfter);
    EXPECT_EQ(FieldsOf(Efficiency()), fields);
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(EfficiencyPage, OneRowUnchecked, ::testing::ValuesIn(kOneRowCases),
                         ::testing::PrintToStringParamName());

// With the first five rows unchecked, the main-stat inputs are released;
// figures that turning the tabs carries into them anyway go back to the
// start values at the next click on any option box.
struct CarriedCase {
    const char* name;
    std::vector<int> uncheckedBefore; // besides the first five rows
    int box;
    Texts editsAfter;
};

void PrintTo(const CarriedCase& test, std::ostream* out)
{
    *out << test.name;
}

// The attack page's result from its start figures with a main stat of 2000
// and a sub stat of 300: 5000 / 8300 / 1.34 * 100, rounded up.
const Texts kCarriedAttackOnly{"100", "0", "0", "1000", "0", "100", "45", "0", "0", "300", "80"};

const CarriedCase kCarriedCases[] = {
    {"UncheckingRowFive", {}, 1005, kCarriedAttackOnly},
    {"UncheckingRowSix", {}, 1006, kCarriedAttackOnly},
    // Row 7 was the last that needed the total attack as well.
    {"UncheckingRowSeven", {}, 1007, kEfficiencyStart},
    // Checking a row again brings back no value, and keeps those carried
    // into the groups it enables.
    {"CheckingRowSevenAgain", {1007}, 1007, kCarriedAttackOnly},
};

class CarriedMainStat : public PageTest, public ::testing::WithParamInterface<CarriedCase> {};

TEST_P(CarriedMainStat, GoesBackAtAnyOptionClickWhileItsRowsAreUnchecked)
{
    const CarriedCase& test = GetParam();
    for (int box : {1000, 1001, 1002, 1003, 1004})
        User().Click(Efficiency(), box);
    for (int box : test.uncheckedBefore)
        User().Click(Efficiency(), box);
    ChooseTab(2);
    User().Click(StatPercent(), res::IDC_STAT_CALCULATE);
    ChooseTab(1);
    User().Type(Attack(), res::IDC_ATK_MAIN_STAT, "2000");
    User().Type(Attack(), res::IDC_ATK_SUB_STAT, "300");
    User().Click(Attack(), res::IDC_ATK_CALCULATE);
    ChooseTab(0);
    ASSERT_EQ(TextsOf(Efficiency(), {1037, 1038, 1040, 1041}), Texts({"200", "2000", "300", "45"}));

    User().Click(Efficiency(), test.box);
    EXPECT_EQ(TextsOf(Efficiency(), kEfficiencyEdits), test.editsAfter);
    for (int id : {1026, 1027, 1028, 1029, 1037, 1038, 1039, 1040, res::IDC_EFF_HELP})
        EXPECT_FALSE(Efficiency().IsItemEnabled(id)) << "control " << id;
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(EfficiencyPage, CarriedMainStat, ::testing::ValuesIn(kCarriedCases),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace pagetest
