// The narrow arrangements of the templates, for phones: every control has a
// cell of its own on the twelve-column grid, the rows follow one another
// with none left empty, and each caption stands on its box's row, before it.
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using ui::ControlTemplate;
using ui::DialogTemplate;

// Names a control in failure messages: its id when it has one, otherwise its text in quotes.
std::string Name(const ControlTemplate& control)
{
    return control.id != ui::kUnaddressed ? std::to_string(control.id) : "\"" + std::string(control.text) + "\"";
}

class NarrowArrangement : public ::testing::TestWithParam<int> {};

// Checks each control's narrow cell: row, column and span are at least 1, and the cell ends inside
// the grid. Every row and column the cell covers goes into taken, and a failed insert means two
// controls share it. On twelve columns, column 11 with span 2 ends at 12 and passes; column 12
// with span 2 ends at 13 and fails.
TEST_P(NarrowArrangement, GivesEveryControlACellOfItsOwn)
{
    const DialogTemplate& dialog = res::DialogTemplateOf(GetParam());
    std::set<std::pair<int, int>> taken;
    std::set<int> rows;
    for (const ControlTemplate& control : dialog.controls) {
        const ui::NarrowCell cell = control.narrow;
        ASSERT_GE(cell.row, 1) << Name(control) << " has no row";
        ASSERT_GE(cell.column, 1) << Name(control);
        ASSERT_GE(cell.span, 1) << Name(control);
        EXPECT_LE(cell.column + cell.span - 1, ui::kNarrowColumns) << Name(control) << " reaches past the grid";
        rows.insert(cell.row);
        for (int column = cell.column; column < cell.column + cell.span; ++column)
            EXPECT_TRUE(taken.insert({cell.row, column}).second)
                << Name(control) << " shares row " << cell.row << ", column " << column;
    }
    // Rows are distinct and at least 1, so their count equals the highest row only when none is
    // skipped. Rows {1, 2, 4} give a count of 3 against a last row of 4, and the test fails.
    EXPECT_EQ(static_cast<int>(rows.size()), *rows.rbegin()) << "a row between 1 and the last is empty";
}

// Only controls whose captionOf is nonzero are captions. The box they name must exist and share
// their row, and it must start past the caption's last column: a caption at column 1 with span 4
// needs its box at column 5 or later.
TEST_P(NarrowArrangement, PutsEachCaptionBeforeItsBox)
{
    const DialogTemplate& dialog = res::DialogTemplateOf(GetParam());
    for (const ControlTemplate& caption : dialog.controls) {
        if (caption.captionOf == 0)
            continue;
        const ControlTemplate* box = dialog.Find(caption.captionOf);
        ASSERT_NE(box, nullptr) << Name(caption);
        EXPECT_EQ(caption.narrow.row, box->narrow.row) << Name(caption);
        EXPECT_LE(caption.narrow.column + caption.narrow.span, box->narrow.column) << Name(caption);
    }
}

// Each test is named after its template's class name rather than its numeric id.
INSTANTIATE_TEST_SUITE_P(Templates, NarrowArrangement,
                         ::testing::Values(res::IDD_EFFICIENCY, res::IDD_ATTACK, res::IDD_MAIN, res::IDD_ABOUTBOX,
                                           res::IDD_STAT_PERCENT),
                         [](const auto& info) { return std::string(res::DialogTemplateOf(info.param).className); });

} // namespace
