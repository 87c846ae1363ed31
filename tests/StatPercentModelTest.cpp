/*
 * Tests StatPercentModel, which turns a skill percent, an AP stat and a stat before and after into
 * a rounded-up whole percent and a result label. One table drives ComputeStatPercent over worked
 * results, range edges and NaN inputs. Inputs outside the ranges give 0. The other tests pin the
 * start values and that NaN passes the validity check. They also pin the entry floors that follow
 * other fields, how the skill percent is read from text, and that computing writes only the
 * result.
 */
#include "calc/StatPercentModel.h"

#include <ostream>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

using calc::StatPercentModel;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct StatPercentCase {
    const char* name;
    double skill, apStat, before, after;
    std::int32_t expected;
};

// A failing case is named in the test's output instead of shown as bytes.
void PrintTo(const StatPercentCase& c, std::ostream* out)
{
    *out << c.name;
}

// A result of 0 marks refused input, while an input in range can still give a negative result, as
// NoRise's -100 shows. BeforeBelowApStat fails because the stat before must be at least the AP
// stat.
const StatPercentCase kStatPercentCases[] = {
    {"StartValues", 15, 1000, 10000, 10450, 200},
    {"SkillSixteen", 16, 1000, 10000, 10450, 182},
    {"NoRise", 15, 1000, 10000, 10000, -100},
    {"LowerBoundsPass", 15, 5, 5, 5, -100},
    {"ApStatUpperBoundPasses", 15, 2000, 2000, 2600, 100},
    {"UpperBoundsPass", 15, 2000, 150000, 152000, 567},
    {"LargestResult", 15, 5, 5, 152000, 20265900},
    {"LargestResultSkillSixteen", 16, 5, 5, 152000, 18999275},
    // 1.1 * 100 - 100 is 10.000000000000014, which rounds up to 11.
    {"OrderShowsInTheLastBit", 15, 200, 10000, 10033, 11},
    {"ApStatBelowRange", 15, 4.99, 10000, 10450, 0},
    {"ApStatAboveRange", 15, 2000.5, 10000, 10450, 0},
    {"BeforeBelowApStat", 15, 1000, 999, 10450, 0},
    {"BeforeAboveRange", 15, 1000, 150001, 150002, 0},
    {"AfterBelowBefore", 15, 1000, 10000, 9999, 0},
    {"AfterAboveRange", 15, 1000, 10000, 152001, 0},
    {"NanApStatGivesNoResult", 15, kNan, 10000, 10450, 0},
    {"NanAfterGivesNoResult", 15, 1000, 10000, kNan, 0},
};

class StatPercent : public ::testing::TestWithParam<StatPercentCase> {};

TEST_P(StatPercent, ComputesTheRoundedUpPercent)
{
    const StatPercentCase& c = GetParam();
    StatPercentModel model;
    model.m_skillPercent = c.skill;
    model.m_apStat = c.apStat;
    model.m_statBefore = c.before;
    model.m_statAfter = c.after;
    // The result is preset to 77, so an expected 0 proves the result was written rather than left
    // as it was.
    model.m_statPercentResult = 77;
    model.ComputeStatPercent();
    EXPECT_EQ(model.m_statPercentResult, c.expected);
    // The label always ends with the stored result and a percent sign.
    EXPECT_EQ(model.StatPercentResultText(), "계산된 스탯퍼 수치 : " + std::to_string(c.expected) + "%");
}

INSTANTIATE_TEST_SUITE_P(StatPercentModel, StatPercent, ::testing::ValuesIn(kStatPercentCases),
                         ::testing::PrintToStringParamName());

TEST(StatPercentModel, StartValues)
{
    const StatPercentModel model;
    EXPECT_EQ(model.m_skillPercent, 15);
    EXPECT_EQ(model.m_apStat, 1000);
    EXPECT_EQ(model.m_statBefore, 10000);
    EXPECT_EQ(model.m_statAfter, 10450);
    EXPECT_EQ(model.m_statPercentResult, 0);
    EXPECT_EQ(model.StatPercentResultText(), "계산된 스탯퍼 수치 : 0%");
    // The start values pass validation and give a result of 0 until ComputeStatPercent runs.
    EXPECT_TRUE(model.IsValidInput());
}

TEST(StatPercentModel, NanPassesTheValidityCheck)
{
    StatPercentModel model;
    model.m_apStat = kNan;
    EXPECT_TRUE(model.IsValidInput());
    model.m_apStat = 1000;
    model.m_statBefore = kNan;
    EXPECT_TRUE(model.IsValidInput());
}

TEST(StatPercentModel, EntryFloorsFollowTheFieldBefore)
{
    StatPercentModel model;
    // The floor for the stat before is the AP stat, 1000. The floor for the stat after is the stat
    // before, 10000.
    EXPECT_EQ(model.StatBeforeEntryFloor(), 1000);
    EXPECT_EQ(model.StatAfterEntryFloor(), 10000);
    model.m_statBefore = kNan;
    // When the stat before is NaN, the floor for the stat after falls back to the AP stat.
    EXPECT_EQ(model.StatAfterEntryFloor(), 1000);
    model.m_apStat = 0.5;
    EXPECT_EQ(model.StatBeforeEntryFloor(), 0);
    model.m_apStat = kNan;
    EXPECT_EQ(model.StatBeforeEntryFloor(), 0);
    EXPECT_EQ(model.StatAfterEntryFloor(), 0);
}

TEST(StatPercentModel, SkillPercentFromText)
{
    // Leading blanks and a sign are read, and digits stop at the first other character, so "15.9"
    // gives 15. No digits gives 0, as does a blank after the sign. Values past the int32 range
    // stop at its limits.
    const std::pair<std::string_view, double> cases[] = {
        {"15", 15}, {"16", 16}, {"  16", 16}, {"+15", 15}, {"-15", -15}, {"16%", 16}, {"15.9", 15},
        {"", 0}, {"abc", 0}, {"+", 0}, {"- 5", 0},
        {"99999999999999999999", 2147483647}, {"-99999999999999999999", -2147483648.0},
    };
    for (const auto& [text, expected] : cases) {
        StatPercentModel model;
        model.SetSkillPercentFromText(text);
        EXPECT_EQ(model.m_skillPercent, expected) << '"' << text << '"';
    }
}

TEST(StatPercentModel, ComputeWritesOnlyTheResult)
{
    StatPercentModel model;
    // Skill 16 with the other start values gives 182, as in the SkillSixteen row. The check then
    // shows that the four inputs are untouched.
    model.SetSkillPercentFromText("16");
    model.ComputeStatPercent();
    EXPECT_EQ(model.m_skillPercent, 16);
    EXPECT_EQ(model.m_apStat, 1000);
    EXPECT_EQ(model.m_statBefore, 10000);
    EXPECT_EQ(model.m_statAfter, 10450);
    EXPECT_EQ(model.m_statPercentResult, 182);
}

} // namespace
