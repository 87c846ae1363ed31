// The input groups of the stat-efficiency page as data: which rows need
// which group, and the order in which an unchecked row releases them.
#include "ui/pages/EfficiencyInputGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using namespace ui::efficiency;

int ReleasePosition(Group group)
{
    const auto* found = std::find(kReleaseOrder.begin(), kReleaseOrder.end(), group);
    return found == kReleaseOrder.end() ? -1 : static_cast<int>(std::distance(kReleaseOrder.begin(), found));
}

TEST(EfficiencyInputGroups, ReleaseOrderKeepsItsPrecedences)
{
    struct Before {
        Group first;
        Group then;
    };
    const Before rules[] = {
        {kBossDamage, kAttackPercent}, // unchecking row 5
        {kDefense, kAttackPercent},    // unchecking row 6
        {kBossDamage, kTotalAttack},   // unchecking row 7
    };
    for (const Before& rule : rules) {
        ASSERT_GE(ReleasePosition(rule.first), 0) << rule.first;
        ASSERT_GE(ReleasePosition(rule.then), 0) << rule.then;
        EXPECT_LT(ReleasePosition(rule.first), ReleasePosition(rule.then)) << rule.first << " before " << rule.then;
    }
}

TEST(EfficiencyInputGroups, EveryGroupButTheMainStatIsReleasedOnce)
{
    EXPECT_EQ(ReleasePosition(kMainStat), -1);
    for (int group = 0; group < kGroupCount; ++group) {
        if (group != kMainStat) {
            EXPECT_EQ(std::count(kReleaseOrder.begin(), kReleaseOrder.end(), group), 1) << group;
        }
    }
}

} // namespace
