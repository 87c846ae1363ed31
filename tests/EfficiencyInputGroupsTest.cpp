// The input groups of the stat-efficiency page as data: every group serves
// some of the eight rows and resets fields of the model, and no control or
// field belongs to two groups, so that releasing one group never touches
// another's.
#include "ui/pages/EfficiencyInputGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using namespace ui::efficiency;

TEST(EfficiencyInputGroups, EachGroupServesRowsAndOwnsItsControlsAndFields)
{
    std::set<int> controls;
    std::vector<Field> fields; // pointers to members have no order
    for (int group = 0; group < kGroupCount; ++group) {
        const InputGroup& input = kGroups[group];
        EXPECT_FALSE(input.rows.empty()) << group;
        EXPECT_FALSE(input.fields.empty()) << group;
        for (int row : input.rows) {
            EXPECT_GE(row, 0) << group;
            EXPECT_LT(row, 8) << group;
        }
        for (int control : input.controls)
            EXPECT_TRUE(controls.insert(control).second) << "control " << control << " is in two groups";
        for (Field field : input.fields) {
            EXPECT_EQ(std::count(fields.begin(), fields.end(), field), 0) << "a field of group " << group << " is in two groups";
            fields.push_back(field);
        }
    }
}

TEST(EfficiencyInputGroups, EveryRowNeedsTheMainStatButTheLastThree)
{
    // The rows of attack percent, boss damage and defence equivalences need
    // no main stat; the first five do.
    const auto& rows = kGroups[kMainStat].rows;
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(std::find(rows.begin(), rows.end(), row) != rows.end(), row < 5) << row;
}

} // namespace
