// Reading and writing the edit boxes: the leading-number rule, the range
// checks with their messages, where the focus goes after a bad entry, and
// the 15-digit form the fields are written in.
#include "GuiTestSupport.h"

#include "res/ResourceIds.h"
#include "ui/CAboutDlg.h"
#include "ui/DataExchange.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace guitest {
namespace {

using DataEntry = MainWindowTest;

struct EntryCase {
    const char* name;
    std::vector<std::pair<int, QString>> typed; // edit box and text, in order
    QStringList messages;
    std::optional<int> focusedEdit; // where the focus is after the exchange
    double CQuorinDlg::*field;
    double expected; // NaN: the field must hold NaN
};

const EntryCase kEntryCases[] = {
    {"TrailingTextIgnored", {{1035, "12abc"}}, {}, std::nullopt, &CQuorinDlg::m_critRate, 12},
    {"Exponent", {{1038, "1e3"}}, {}, std::nullopt, &CQuorinDlg::m_mainStat, 1000},
    {"LeadingBlanksAndPlus", {{1043, "  +7.5"}}, {}, std::nullopt, &CQuorinDlg::m_bossDamage, 7.5},
    {"EmptyIsNoNumber", {{1036, ""}}, {"숫자를 입력하십시오."}, 1036, &CQuorinDlg::m_critDamage, 0},
    {"TextIsNoNumber", {{1036, "abc"}}, {"숫자를 입력하십시오."}, 1036, &CQuorinDlg::m_critDamage, 0},
    {"CommaIsNoDecimalPoint", {{1043, "1,5"}}, {}, std::nullopt, &CQuorinDlg::m_bossDamage, 1},
    {"UpperBoundPasses", {{1037, "1000"}}, {}, std::nullopt, &CQuorinDlg::m_mainStatPercent, 1000},
    {"AboveRangeKeepsTheValue", {{1037, "1001"}}, {"0에서 1000 사이의 숫자를 입력하십시오."}, 1037,
     &CQuorinDlg::m_mainStatPercent, 1001},
    {"BelowRange", {{1038, "0"}}, {"1에서 150000 사이의 숫자를 입력하십시오."}, 1038, &CQuorinDlg::m_mainStat, 0},
    {"NanPassesTheRange", {{1035, "nan"}}, {}, std::nullopt, &CQuorinDlg::m_critRate, std::nan("")},
    {"InfinityIsOutOfRange", {{1036, "inf"}}, {"0에서 200 사이의 숫자를 입력하십시오."}, 1036,
     &CQuorinDlg::m_critDamage, std::numeric_limits<double>::infinity()},
    // The flat main stat may not exceed the main stat read just before it.
    {"FlatAboveMainStat", {{1038, "500"}, {1039, "600"}}, {"0에서 500 사이의 숫자를 입력하십시오."}, 1039,
     &CQuorinDlg::m_flatMainStat, 600},
    // The ignore-defence floor follows the monster defence read just before.
    {"IgnoreDefenseBelowFloor", {{1045, "66.66"}}, {"66.6666666666667에서 100 사이의 숫자를 입력하십시오."}, 1045,
     &CQuorinDlg::m_ignoreDefense, 66.66},
    {"IgnoreDefenseAtFloor", {{1045, "66.66666666666667"}}, {}, std::nullopt, &CQuorinDlg::m_ignoreDefense,
     66.66666666666667},
    {"FloorOfAHigherDefense", {{1044, "500"}, {1045, "79"}}, {"80에서 100 사이의 숫자를 입력하십시오."}, 1045,
     &CQuorinDlg::m_ignoreDefense, 79},
    // The exchange stops at the first bad entry: the sub stat after it is not read.
    {"StopsAtTheFirstBadEntry", {{1036, "abc"}, {1040, "5"}}, {"숫자를 입력하십시오."}, 1036, &CQuorinDlg::m_subStat,
     100},
};

TEST_F(DataEntry, ReadsEachBoxByTheProgramsRules)
{
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(c.name);
        MainWindowTest::TearDown();
        MainWindowTest::SetUp();
        for (const auto& [id, text] : c.typed)
            Type(Edit(Efficiency(), id), text);
        Button(Efficiency(), res::IDC_EFF_CALCULATE)->setFocus();
        ModalWatcher watcher;
        const bool ok = Efficiency().UpdateData(true);
        EXPECT_EQ(ok, c.messages.isEmpty());
        EXPECT_EQ(watcher.Messages(), c.messages);
        const double value = Efficiency().*c.field;
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(value)) << value;
        else
            EXPECT_EQ(value, c.expected);
        if (c.focusedEdit) {
            // Back on the offending box with its whole text selected.
            QLineEdit* edit = Edit(Efficiency(), *c.focusedEdit);
            EXPECT_EQ(Widget(Main()).focusWidget(), edit);
            EXPECT_EQ(edit->selectedText(), edit->text());
            EXPECT_EQ(edit->selectionStart(), edit->text().isEmpty() ? -1 : 0);
        }
    }
}

TEST_F(DataEntry, MessageBoxIsTheProgramsOwn)
{
    Type(Edit(Efficiency(), 1036), "abc");
    ModalWatcher watcher;
    Efficiency().UpdateData(true);
    ASSERT_EQ(watcher.Shown().size(), 1u);
    const ShownModal& box = watcher.Shown()[0];
    EXPECT_EQ(box.title, "모아셈");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttons, QStringList({"확인"}));
    EXPECT_EQ(box.text, "숫자를 입력하십시오.");
}

TEST_F(DataEntry, WritesFieldsWithFifteenDigits)
{
    Efficiency().m_ignoreDefense = 66.66666666666667;
    Efficiency().m_monsterDefense = 1e20;
    Efficiency().m_critDamage = 0.10000000000000009;
    Efficiency().m_bossDamage = -std::numeric_limits<double>::infinity();
    volatile double zero = 0;
    Efficiency().m_mainStatPercent = zero / zero;
    Efficiency().UpdateData(false);
    EXPECT_EQ(EditTexts(Efficiency(), {1045, 1044, 1036, 1043, 1037}),
              QStringList({"66.6666666666667", "1e+20", "0.1", "-inf", "-nan(ind)"}));
}

TEST_F(DataEntry, WritingLeavesABoxThatAlreadyShowsTheValue)
{
    QLineEdit* edit = Edit(Efficiency(), 1038);
    edit->setCursorPosition(2);
    Efficiency().UpdateData(false);
    EXPECT_EQ(edit->cursorPosition(), 2); // not replaced, so the cursor stayed
    Type(edit, "1000.0");
    Efficiency().UpdateData(false);
    EXPECT_EQ(edit->text(), "1000"); // rewritten from the field, which still holds 1000
}

TEST_F(DataEntry, RegionalSettingsChangeNothing)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Type(Edit(Efficiency(), 1043), "1.5");
    Type(Edit(Efficiency(), 1042), "2,5");
    EXPECT_TRUE(Efficiency().UpdateData(true));
    EXPECT_EQ(Efficiency().m_bossDamage, 1.5);
    EXPECT_EQ(Efficiency().m_attackPercent, 2);
    Efficiency().m_bossDamage = 1234567.25;
    Efficiency().UpdateData(false);
    EXPECT_EQ(Edit(Efficiency(), 1043)->text(), "1234567.25");
    QLocale::setDefault(previous);
}

// A dialog whose exchange fails for a reason of its own.
class FaultyExchange : public CAboutDlg {
protected:
    void DoDataExchange(ui::DataExchange&) override { throw std::runtime_error("broken"); }
};

TEST(DataExchangeFault, IsReportedAsAnInternalError)
{
    FaultyExchange dialog;
    ModalWatcher watcher;
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(watcher.Messages(), QStringList({"내부 응용 프로그램 오류입니다."}));
}

} // namespace
} // namespace guitest
