// Reading and writing the edit boxes as Qt shows them: the message box's
// own look, a box left alone when it already shows its field, the regional
// settings, and a fault inside an exchange. The number rules themselves are
// tested on every backend in tests/pages/.
#include "GuiTestSupport.h"

#include "res/ResourceIds.h"
#include "ui/pages/CAboutDlg.h"
#include "ui/dialog/DataExchange.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

#include <stdexcept>

namespace guitest {
namespace {

using DataEntry = MainWindowTest;

// Qt's own message box, with the program's caption, its icon and a button
// in Korean, for a bad entry and for the "?" note.
TEST_F(DataEntry, MessageBoxIsTheProgramsOwn)
{
    struct Case {
        const char* what;
        int button;
        int icon;
        QString text;
    };
    const Case cases[] = {
        {"a bad entry", res::IDC_EFF_CALCULATE, QMessageBox::Warning, "숫자를 입력하십시오."},
        {"the note", res::IDC_EFF_HELP, QMessageBox::Information,
         "스탯퍼 미적용 주스탯 종류\n1. 아케인심볼\n2. 하이퍼스탯\n3. 유니온 대원 효과\n4. 어빌리티"},
    };
    Type(Edit(Efficiency(), 1036), "abc");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModalWatcher watcher;
        Click(Button(Efficiency(), c.button));
        ASSERT_EQ(watcher.Shown().size(), 1u);
        const ShownModal& box = watcher.Shown()[0];
        EXPECT_EQ(box.objectName, "QMessageBox");
        EXPECT_EQ(box.title, "모아셈");
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.buttons, QStringList({"확인"}));
        EXPECT_EQ(box.text, c.text);
    }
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
