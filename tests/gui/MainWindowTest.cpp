// The main window: start-up state, the copies between pages when the user
// turns the tabs, the keys that must not close anything, and the About item.
#include "GuiTestSupport.h"

#include "res/ResourceIds.h"
#include "ui/qt/TabControl.h"

#include <QApplication>
#include <QColorSpace>
#include <QContextMenuEvent>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QMenu>
#include <QTabBar>
#include <QTest>

namespace guitest {
namespace {

const QStringList kEfficiencyStart{"100", "0", "0", "1000", "0", "100", "100", "0", "0", "300", "80"};
const std::initializer_list<int> kEfficiencyEdits{1035, 1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045};
const std::initializer_list<int> kAttackEdits{1035, 1036, 1037, 1038, 1039, 1040};
const std::initializer_list<int> kStatEdits{1035, 1036, 1037};

using MainWindow = MainWindowTest;

TEST_F(MainWindow, StartsOnTheFirstTabWithEveryStartValue)
{
    EXPECT_EQ(Widget(Main()).objectName(), "CBackDlg");
    EXPECT_EQ(Widget(Main()).windowTitle(), "모아셈");
    QTabBar* tabs = TabBar(Main());
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "모아셈");
    EXPECT_EQ(tabs->tabText(1), "공격력 계산기");
    EXPECT_EQ(tabs->tabText(2), "스탯퍼 계산기");
    EXPECT_EQ(Main().m_tab.GetCurSel(), 0);
    EXPECT_TRUE(Widget(Efficiency()).isVisible());
    EXPECT_FALSE(Widget(Attack()).isVisible());
    EXPECT_FALSE(Widget(StatPercent()).isVisible());

    EXPECT_EQ(EditTexts(Efficiency(), kEfficiencyEdits), kEfficiencyStart);
    EXPECT_EQ(EditTexts(Attack(), kAttackEdits), QStringList({"5000", "1000", "100", "0", "0", "0"}));
    EXPECT_EQ(EditTexts(StatPercent(), kStatEdits), QStringList({"1000", "10000", "10450"}));

    for (int box = 1000; box <= 1007; ++box) {
        EXPECT_TRUE(CheckBox(Efficiency(), box)->isChecked()) << box;
        EXPECT_TRUE(CheckBox(Efficiency(), box)->isEnabled()) << box;
    }
    EXPECT_EQ(Label(Efficiency(), 1008)->text(), "주스탯 +0.00000");
    EXPECT_EQ(Label(Efficiency(), 1014)->text(), "방무 +0.00000%");

    QComboBox* jobs = Combo(Attack(), 1050);
    EXPECT_EQ(jobs->count(), 38);
    EXPECT_EQ(jobs->currentText(), "제로");
    EXPECT_EQ(ComboItems(Combo(Attack(), 1051)), QStringList({"태도", "대검"}));
    EXPECT_EQ(Combo(Attack(), 1051)->currentText(), "태도");
    EXPECT_EQ(Label(Attack(), 1123)->text(), "계산된 공격력(마력) : 0");

    EXPECT_EQ(ComboItems(Combo(StatPercent(), 1124)), QStringList({"15", "16"}));
    EXPECT_EQ(Combo(StatPercent(), 1124)->currentText(), "15");
    EXPECT_EQ(Label(StatPercent(), 1125)->text(), "계산된 스탯퍼 수치 : 0%");
}

// The icon is built into the program as pixels; they must be the PNG files'
// pixels, in every size the desktop may ask for.
TEST_F(MainWindow, WindowIconIsThePngIconInEverySize)
{
    // The icon comes after the first frame.
    QTRY_VERIFY(!Widget(Main()).windowIcon().isNull());
    const QIcon icon = Widget(Main()).windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_EQ(sizes, QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
    for (const QSize& size : sizes) {
        QImageReader reader(QStringLiteral(QUORIN_TEST_ICON_DIR "/quorin-%1.png").arg(size.width()), "png");
        const QImage png = reader.read();
        ASSERT_FALSE(png.isNull()) << reader.errorString().toStdString();
        // As a pixmap made straight from the PNG shows it; the colour space
        // that the file names is no part of the pixels.
        QImage expected = QPixmap::fromImage(png).toImage();
        expected.setColorSpace(QColorSpace());
        EXPECT_EQ(icon.pixmap(size).toImage(), expected) << size.width();
    }
}

TEST_F(MainWindow, TurningTabsShowsOnePageAtATime)
{
    const std::array<const ui::Dialog*, 3> pages{&Efficiency(), &Attack(), &StatPercent()};
    for (int tab : {1, 2, 0, 2, 1}) {
        ClickTab(tab);
        EXPECT_EQ(Main().m_tab.GetCurSel(), tab);
        for (int page = 0; page < 3; ++page)
            EXPECT_EQ(pages[page]->IsWindowVisible(), page == tab) << "tab " << tab << ", page " << page;
    }
}

TEST_F(MainWindow, WithoutResultsTheFirstTabReceivesNothing)
{
    // Typed on the attack page but never taken in by a Calculate.
    ClickTab(1);
    Type(Edit(Attack(), 1036), "2222");
    ClickTab(0);
    EXPECT_EQ(EditTexts(Efficiency(), kEfficiencyEdits), kEfficiencyStart);
    EXPECT_EQ(Efficiency().m_totalAttack, 100);
    EXPECT_EQ(Efficiency().m_mainStat, 1000);
}

TEST_F(MainWindow, StatPercentResultGoesToTheFirstTab)
{
    ClickTab(2);
    Click(Button(StatPercent(), 1126));
    ASSERT_EQ(StatPercent().m_statPercentResult, 200);
    ClickTab(0);
    EXPECT_EQ(Efficiency().m_mainStatPercent, 200);
    EXPECT_EQ(Edit(Efficiency(), 1037)->text(), "200");
}

TEST_F(MainWindow, ResultsOfZeroOrBelowAreNotCarried)
{
    struct Case {
        const char* after;
        int expected;
    };
    for (const Case& c : {Case{"10000", -100}, Case{"9999", 0}}) {
        ModalWatcher watcher; // 9999 is below the stat before: a range message
        ClickTab(2);
        Type(Edit(StatPercent(), 1037), c.after);
        Click(Button(StatPercent(), 1126));
        ASSERT_EQ(StatPercent().m_statPercentResult, c.expected) << c.after;
        ClickTab(0);
        EXPECT_EQ(Efficiency().m_mainStatPercent, 0) << c.after;
        EXPECT_EQ(Edit(Efficiency(), 1037)->text(), "0") << c.after;
    }
}

TEST_F(MainWindow, AttackResultAndItsStatsGoToTheFirstTabEveryTime)
{
    ClickTab(1);
    Type(Edit(Attack(), 1036), "2000");
    Type(Edit(Attack(), 1037), "300");
    Type(Edit(Attack(), 1040), "12.5");
    Click(Button(Attack(), 1052));
    const int result = Attack().m_attackResult;
    ASSERT_GT(result, 0);
    // Typed on the first tab but not taken in: replaced by the copy.
    ClickTab(0);
    EXPECT_EQ(EditTexts(Efficiency(), {1038, 1040, 1041, 1042}),
              QStringList({"2000", "300", QString::number(result), "12.5"}));
    Type(Edit(Efficiency(), 1041), "55");
    ClickTab(2);
    ClickTab(0);
    EXPECT_EQ(Edit(Efficiency(), 1041)->text(), QString::number(result));
    EXPECT_EQ(Efficiency().m_totalAttack, result);
}

TEST_F(MainWindow, SecondTabTakesTheStatsOfTheFirstWhenTheyAreValid)
{
    Type(Edit(Efficiency(), 1038), "30000");
    Type(Edit(Efficiency(), 1040), "4000");
    Type(Edit(Efficiency(), 1042), "40");
    Click(Button(Efficiency(), 1046));
    // Typed on the attack page but not taken in: replaced by the copy.
    ClickTab(1);
    EXPECT_EQ(EditTexts(Attack(), {1036, 1037, 1040}), QStringList({"30000", "4000", "40"}));
    EXPECT_EQ(Attack().m_mainStat, 30000);
    EXPECT_EQ(Attack().m_attackPercent, 40);
}

TEST_F(MainWindow, SecondTabTakesNothingFromInvalidFigures)
{
    {
        ModalWatcher watcher;
        Type(Edit(Efficiency(), 1035), "101"); // critical rate out of range
        Type(Edit(Efficiency(), 1038), "30000");
        Click(Button(Efficiency(), 1046));
        ASSERT_EQ(watcher.Messages(), QStringList({"0에서 100 사이의 숫자를 입력하십시오."}));
    }
    ASSERT_FALSE(Efficiency().IsValidInput());
    ClickTab(1);
    EXPECT_EQ(Attack().m_mainStat, 1000);
    EXPECT_EQ(Edit(Attack(), 1036)->text(), "1000");
}

TEST_F(MainWindow, ThirdTabCopiesNothingEitherWay)
{
    ClickTab(1);
    Click(Button(Attack(), 1052));
    ASSERT_EQ(Attack().m_attackResult, 92);
    Type(Edit(StatPercent(), 1035), "777");
    ClickTab(2);
    EXPECT_EQ(EditTexts(StatPercent(), kStatEdits), QStringList({"777", "10000", "10450"}));
    EXPECT_EQ(Efficiency().m_totalAttack, 100);
}

// Escape and Enter close nothing and change nothing, on any page and in the
// main window itself.
TEST_F(MainWindow, EscapeAndEnterChangeNothing)
{
    const std::array<ui::Dialog*, 3> pages{&Efficiency(), &Attack(), &StatPercent()};
    for (int tab = 0; tab < 3; ++tab) {
        ClickTab(tab);
        ui::Dialog& page = *pages[tab];
        QLineEdit* edit = Edit(page, 1035);
        const QString before = edit->text();
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            ModalWatcher watcher;
            edit->setFocus();
            QTest::keyClick(edit, key);
            QTest::keyClick(TabBar(Main()), key);
            QTest::keyClick(&Widget(Main()), key);
            EXPECT_TRUE(watcher.Shown().empty()) << "tab " << tab << ", key " << key;
            EXPECT_TRUE(Widget(Main()).isVisible()) << "tab " << tab << ", key " << key;
            EXPECT_TRUE(Widget(page).isVisible()) << "tab " << tab << ", key " << key;
            EXPECT_EQ(Main().m_tab.GetCurSel(), tab);
            EXPECT_EQ(edit->text(), before);
        }
    }
    EXPECT_EQ(Efficiency().m_results[0], 0); // Enter calculated nothing
    EXPECT_EQ(Attack().m_attackResult, 0);
    EXPECT_EQ(StatPercent().m_statPercentResult, 0);
    EXPECT_EQ(Label(Attack(), 1123)->text(), "계산된 공격력(마력) : 0");
}

// As in a Windows dialog, a focused push button takes Enter itself.
TEST_F(MainWindow, EnterPressesTheFocusedButton)
{
    QPushButton* calculate = Button(Efficiency(), res::IDC_EFF_CALCULATE);
    calculate->setFocus();
    QTest::keyClick(calculate, Qt::Key_Return);
    EXPECT_EQ(Label(Efficiency(), 1008)->text(), "주스탯 +10.25000");
    ClickTab(2);
    QPushButton* statCalculate = Button(StatPercent(), res::IDC_STAT_CALCULATE);
    statCalculate->setFocus();
    QTest::keyClick(statCalculate, Qt::Key_Enter);
    EXPECT_EQ(Label(StatPercent(), 1125)->text(), "계산된 스탯퍼 수치 : 200%");
}

TEST_F(MainWindow, CloseBoxEndsTheWindow)
{
    Widget(Main()).close();
    EXPECT_FALSE(Widget(Main()).isVisible());
    EXPECT_EQ(Widget(Main()).result(), ui::kIdCancel);
}

TEST_F(MainWindow, KeyboardTurnsTheTabsAsAClickDoes)
{
    ClickTab(2);
    Click(Button(StatPercent(), 1126));
    QTest::keyClick(Edit(StatPercent(), 1035), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Main().m_tab.GetCurSel(), 0);
    EXPECT_TRUE(Widget(Efficiency()).isVisible());
    EXPECT_EQ(Edit(Efficiency(), 1037)->text(), "200");
    QTest::keyClick(Edit(Efficiency(), 1035), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Main().m_tab.GetCurSel(), 2);
}

// Opens the window's menu on the tab strip, picks its About item with the
// mouse and closes the About box with Escape.
TEST_F(MainWindow, AboutItemOfTheWindowMenu)
{
    QString itemText;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || menu->actions().isEmpty())
            return;
        QAction* item = menu->actions().front();
        itemText = item->text();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    });
    ModalWatcher watcher;
    QTabBar* bar = TabBar(Main());
    const QPoint at = bar->tabRect(0).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &event);

    EXPECT_EQ(itemText, "모아셈 정보(&A)...");
    ASSERT_EQ(watcher.Shown().size(), 1u);
    EXPECT_EQ(watcher.Shown()[0].objectName, "CAboutDlg");
    EXPECT_EQ(watcher.Shown()[0].title, "모아셈 정보");
    EXPECT_TRUE(Widget(Main()).isVisible());
    EXPECT_TRUE(Widget(Efficiency()).isVisible());
    EXPECT_EQ(EditTexts(Efficiency(), kEfficiencyEdits), kEfficiencyStart);
}

TEST_F(MainWindow, EveryPageOpensTheSameAboutBox)
{
    const std::array<std::pair<ui::Dialog*, int>, 3> buttons{
        {{&Efficiency(), 1047}, {&Attack(), 1053}, {&StatPercent(), 1127}}};
    for (int tab = 0; tab < 3; ++tab) {
        ClickTab(tab);
        ModalWatcher watcher;
        Click(Button(*buttons[tab].first, buttons[tab].second));
        ASSERT_EQ(watcher.Shown().size(), 1u) << tab;
        EXPECT_EQ(watcher.Shown()[0].objectName, "CAboutDlg") << tab;
        EXPECT_TRUE(buttons[tab].first->IsWindowVisible()) << tab;
    }
}

} // namespace
} // namespace guitest
