// The option boxes of the stat-efficiency page: each enables the inputs its
// equivalence needs; an input no checked box needs any longer is disabled
// and set back to its start value.
#include "PageTest.h"

#include "res/ResourceIds.h"

#include <set>
#include <utility>

namespace pagetest {
namespace {

using Entry = std::pair<int, std::string>;

struct OptionCase {
    const char* name;
    std::vector<Entry> typed;
    bool calculateFirst; // otherwise the typed values were never taken in
    std::vector<int> clicks;
    std::vector<int> disabled; // every other control of the page stays enabled
    Texts editsAfter;
};

const OptionCase kCases[] = {
    {"RowAloneChangesNoInput", {}, true, {1001}, {1009, 1017}, kEfficiencyStart},
    {"SharedTotalAttackStaysWhileAnotherRowNeedsIt",
     {{1041, "200"}},
     true,
     {1003, 1000},
     {1011, 1019, 1008, 1016},
     {"100", "0", "0", "1000", "0", "100", "200", "0", "0", "300", "80"}},
    {"TotalAttackGoesWithItsLastRow",
     {{1041, "200"}},
     true,
     {1003, 1000, 1007},
     {1011, 1019, 1008, 1016, 1015, 1023, 1030, 1041},
     kEfficiencyStart},
    {"CriticalGoesWithItsRow",
     {{1035, "50"}, {1036, "150"}},
     true,
     {1002},
     {1010, 1018, 1024, 1025, 1035, 1036},
     kEfficiencyStart},
    {"MainStatGoesWithTheFirstFiveRows",
     {{1037, "20"}, {1038, "2000"}, {1039, "10"}, {1040, "300"}},
     true,
     {1000, 1001, 1002, 1003, 1004},
     {1008, 1009, 1010, 1011, 1012, 1016, 1017, 1018, 1019, 1020, 1024, 1025, 1035, 1036, 1026, 1027, 1028, 1029,
      1037, 1038, 1039, 1040, res::IDC_EFF_HELP},
     kEfficiencyStart},
    {"DefenceAndThenAttackPercent",
     {{1042, "10"}, {1044, "200"}, {1045, "50"}},
     true,
     {1004, 1005, 1006},
     {1012, 1020, 1013, 1021, 1014, 1022, 1031, 1042, 1033, 1034, 1044, 1045},
     kEfficiencyStart},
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
    {"ValueTypedButNotCalculatedIsLost", {{1043, "50"}}, false, {1002}, {1010, 1018, 1024, 1025, 1035, 1036},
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

INSTANTIATE_TEST_SUITE_P(EfficiencyPage, OptionBoxes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using OptionBox = PageTest;

TEST_F(OptionBox, UncheckingPutsTheRowsStartTextBack)
{
    User().Click(Efficiency(), res::IDC_EFF_CALCULATE);
    ASSERT_EQ(Efficiency().GetItemText(1009), "주스탯 +10.00000");
    User().Click(Efficiency(), 1001);
    EXPECT_EQ(Efficiency().GetItemText(1009), "주스탯 +0.00000");
    // The other rows keep their results.
    EXPECT_EQ(Efficiency().GetItemText(1008), "주스탯 +10.25000");
    User().Click(Efficiency(), 1001);
    EXPECT_EQ(Efficiency().GetItemText(1009), "주스탯 +0.00000");
}

TEST_F(OptionBox, MainStatInputsComeBackWithAnyOfTheFirstFiveRows)
{
    for (int box : {1000, 1001, 1002, 1003, 1004})
        User().Click(Efficiency(), box);
    ASSERT_FALSE(Efficiency().IsItemEnabled(1038));
    User().Click(Efficiency(), 1003);
    for (int id : {1026, 1027, 1028, 1029, 1037, 1038, 1039, 1040, res::IDC_EFF_HELP})
        EXPECT_TRUE(Efficiency().IsItemEnabled(id)) << id;
    EXPECT_EQ(TextsOf(Efficiency(), {1037, 1038, 1039, 1040}), Texts({"0", "1000", "0", "100"}));
}

} // namespace
} // namespace pagetest
