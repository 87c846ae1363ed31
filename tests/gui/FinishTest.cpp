// What a user meets beyond the figures: pages that leave the tab names
// visible, results shown whole, the keyboard reaching every control, names
// for screen readers (the option boxes with their rows among them), Qt's own
// texts in Korean, the job list's size and the window menu from anywhere in
// the window.
#include "GuiTestSupport.h"

#include "res/ResourceIds.h"
#include "ui/pages/CAboutDlg.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QTest>
#include <QWindow>

namespace guitest {
namespace {

using Finish = MainWindowTest;

// Pages fill the area the style keeps for a tab widget's pages: below the
// tab names, whatever the font's size (this test also runs with
// QT_FONT_DPI=144 and no scaling), and inside the tab control's frame.
TEST_F(Finish, PagesSitBelowTheTabsInsideTheFrame)
{
    QTabBar* tabs = TabBar(Main());
    QWidget* tabControl = Widget(Main()).Item(res::IDC_TAB);
    const QFontMetrics metrics(tabs->font());
    int namesBottom = 0;
    for (int i = 0; i < tabs->count(); ++i) {
        // The name's glyphs, centred in the tab as the style draws them.
        const QRect tab = tabs->tabRect(i);
        const int glyphsBottom = tab.center().y() + (metrics.height() + 1) / 2;
        namesBottom = std::max(namesBottom, tabs->mapTo(tabControl, QPoint(0, glyphsBottom)).y() + 1);
    }
    if (qEnvironmentVariable("QT_FONT_DPI") == "144") {
        ASSERT_GT(namesBottom, 24) << "the larger font should draw the names lower";
    }
    const QRect first = Widget(Efficiency()).geometry();
    for (ui::Dialog* page : Main().Pages()) {
        const QRect placed = Widget(*page).geometry();
        const std::string name = Widget(*page).objectName().toStdString();
        EXPECT_EQ(placed, first) << name;
        EXPECT_GE(placed.top(), namesBottom) << name;
        EXPECT_GE(placed.left(), 1) << name;
        EXPECT_LE(placed.right(), tabControl->width() - 2) << name;
        EXPECT_LE(placed.bottom(), tabControl->height() - 2) << name;
        EXPECT_EQ(placed.width(), tabControl->width() - 2 * placed.left()) << name;
    }
}

// The longest texts the calculators produce, each after a Calculate.
TEST_F(Finish, ResultsAreShownWhole)
{
    struct Case {
        const char* what;
        int tab;
        std::vector<std::pair<int, QString>> figures;
        int label;
        QString text;
    };
    const std::vector<std::pair<int, QString>> evanStaff{
        {1035, "99999999"}, {1036, "1"}, {1037, "1"}, {1038, "0"}, {1039, "0"}, {1040, "0"}};
    auto mainStatZero = evanStaff;
    mainStatZero[1].second = "0";
    // The efficiency page first: the attack results would be carried to it.
    const Case cases[] = {
        {"ignore defence", 0, {{1044, "0.0000001"}, {1045, "0"}}, 1014, "방무 +1000006055.71930%"},
        {"attack", 1, evanStaff, res::IDC_ATK_RESULT, "계산된 공격력(마력) : 1999999980"},
        {"attack, main stat 0", 1, mainStatZero, res::IDC_ATK_RESULT, "계산된 공격력(마력) : 2147483647"},
    };
    ModalWatcher watcher;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClickTab(c.tab);
        ui::Dialog& page = *Main().Pages()[c.tab];
        if (c.tab == 1) {
            Pick(Combo(page, res::IDC_JOB), "에반");
            Pick(Combo(page, res::IDC_WEAPON), "스태프");
        }
        for (const auto& [id, text] : c.figures)
            Type(Edit(page, id), text);
        Click(Button(page, c.tab == 1 ? res::IDC_ATK_CALCULATE : res::IDC_EFF_CALCULATE));
        QLabel* label = Label(page, c.label);
        ASSERT_EQ(label->text(), c.text);
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width());
        EXPECT_LE(metrics.height(), label->height());
    }
    // A short text again takes the dialog's own font.
    Type(Edit(Attack(), 1036), "5000");
    Click(Button(Attack(), res::IDC_ATK_CALCULATE));
    EXPECT_EQ(Label(Attack(), res::IDC_ATK_RESULT)->text(), QString::fromStdString(Attack().AttackResultText()));
    EXPECT_EQ(Label(Attack(), res::IDC_ATK_RESULT)->font(), Widget(Attack()).font());
}

TEST_F(Finish, TabNeverStopsOnTheTabStrip)
{
    EXPECT_EQ(TabBar(Main())->focusPolicy(), Qt::NoFocus);
    Widget(Efficiency()).Item(1035)->setFocus();
    for (int press = 0; press < 40; ++press) {
        PressKey(&Widget(Main()), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), TabBar(Main())) << "after " << press + 1 << " presses";
    }
}

TEST_F(Finish, CtrlShiftTabTurnsTheTabsBackwards)
{
    // On X11, Ctrl+Shift+Tab arrives as Ctrl+Backtab, with or without Shift.
    const Qt::KeyboardModifiers ways[] = {Qt::ControlModifier, Qt::ControlModifier | Qt::ShiftModifier};
    for (Qt::KeyboardModifiers modifiers : ways) {
        ClickTab(0);
        Widget(Efficiency()).Item(1035)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, modifiers);
        EXPECT_EQ(Main().m_tab.GetCurSel(), 2);
        EXPECT_TRUE(Widget(StatPercent()).isVisible());
    }
}

TEST_F(Finish, ScreenReadersHearPagesButtonsAndTheAboutIcon)
{
    const char* const tabNames[] = {"모아셈", "공격력 계산기", "스탯퍼 계산기"};
    for (int tab = 0; tab < 3; ++tab) {
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&Widget(*Main().Pages()[tab]));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->text(QAccessible::Name), tabNames[tab]);
    }
    QAccessibleInterface* help = QAccessible::queryAccessibleInterface(Button(Efficiency(), res::IDC_EFF_HELP));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(QAccessible::Name), "스탯퍼 미적용 주스탯 도움말");

    CAboutDlg about;
    about.Create();
    about.ShowWindow(true);
    QLabel* icon = nullptr;
    for (QLabel* label : Widget(about).findChildren<QLabel*>()) {
        if (!label->pixmap().isNull())
            icon = label;
    }
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(icon)->text(QAccessible::Name), "모아셈 아이콘");
}

// Each option box is announced with its row as it reads: the equation and
// the current result, from the start, after a Calculate and after an
// uncheck; each result label by its text.
TEST_F(Finish, ScreenReadersHearEachOptionWithItsRow)
{
    const char* const equations[] = {"공(마력) +1 =",  "주스탯 +1% =",   "크리댐 +1% =",   "주스탯 +1% =",
                                     "공(마력) +1% =", "공(마력) +1% =", "공(마력) +1% =", "보공 +1% ="};
    const auto expectRows = [&](const QStringList& results) {
        for (int row = 0; row < 8; ++row) {
            SCOPED_TRACE(row);
            const QString spoken = QString::fromUtf8(equations[row]) + " " + results[row];
            QCheckBox* box = CheckBox(Efficiency(), res::IDC_OPTION_FIRST + row);
            EXPECT_EQ(box->accessibleName(), spoken);
            QAccessibleInterface* boxInterface = QAccessible::queryAccessibleInterface(box);
            ASSERT_NE(boxInterface, nullptr);
            EXPECT_EQ(boxInterface->text(QAccessible::Name), spoken);

            QAccessibleInterface* result =
                QAccessible::queryAccessibleInterface(Label(Efficiency(), res::IDC_RESULT_FIRST + row));
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(result->text(QAccessible::Name), results[row]);
        }
    };
    expectRows({"주스탯 +0.00000", "주스탯 +0.00000", "주스탯 +0.00000%", "공(마력) +0.00000", "주스탯 +0.00000%",
                "보공 +0.00000%", "방무 +0.00000%", "공(마력) +0.00000"});
    Click(Button(Efficiency(), res::IDC_EFF_CALCULATE));
    expectRows({"주스탯 +10.25000", "주스탯 +10.00000", "주스탯 +0.75926%", "공(마력) +0.97561", "주스탯 +1.02500%",
                "보공 +1.00000%", "방무 +0.66667%", "공(마력) +1.00000"});
    Click(CheckBox(Efficiency(), res::IDC_OPTION_FIRST + 1));
    expectRows({"주스탯 +10.25000", "주스탯 +0.00000", "주스탯 +0.75926%", "공(마력) +0.97561", "주스탯 +1.02500%",
                "보공 +1.00000%", "방무 +0.66667%", "공(마력) +1.00000"});
}

TEST_F(Finish, QtsOwnTextsAreKorean)
{
    std::unique_ptr<QMenu> menu(Edit(Efficiency(), 1035)->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    ASSERT_FALSE(texts.isEmpty());
    for (const char* english : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
        EXPECT_FALSE(texts.contains(english)) << english << " in " << texts.join(", ").toStdString();
}

TEST_F(Finish, JobListOpensWithinTheWindowAndScrolls)
{
    ClickTab(1);
    QComboBox* jobs = Combo(Attack(), res::IDC_JOB);
    jobs->showPopup();
    QAbstractItemView* list = jobs->view();
    QWidget* popup = list->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    const int rowHeight = list->sizeHintForRow(0);
    ASSERT_GT(rowHeight, 0);
    const int rowsShown = list->viewport()->height() / rowHeight;
    EXPECT_GE(rowsShown, 15);
    EXPECT_LE(rowsShown, 20);
    EXPECT_LT(rowsShown, jobs->count()) << "the list scrolls";
    EXPECT_LE(popup->height(), Widget(Main()).height());
    jobs->hidePopup();
}

// Runs `open`, which opens a context menu, and reports the items the menu
// showed; the menu is closed unchosen.
QStringList MenuItemsShownBy(const std::function<void()>& open)
{
    QStringList items;
    QTimer reader;
    reader.setSingleShot(true);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                items << action->text();
        }
        menu->close();
    });
    reader.start(0);
    open();
    return items;
}

QStringList WindowMenuFrom(QWidget* target, QContextMenuEvent::Reason reason)
{
    return MenuItemsShownBy([&] {
        const QPoint at(2, 2);
        QContextMenuEvent event(reason, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
    });
}

TEST_F(Finish, WindowMenuOpensFromAnywhereInTheWindow)
{
    const QString about = "모아셈 정보(&A)...";
    struct Case {
        const char* where;
        int tab;
        QWidget* target;
        QContextMenuEvent::Reason reason;
    };
    const Case cases[] = {
        {"page background", 0, &Widget(Efficiency()), QContextMenuEvent::Mouse},
        {"tab strip", 0, TabBar(Main()), QContextMenuEvent::Mouse},
        {"label", 0, Label(Efficiency(), 1008), QContextMenuEvent::Mouse},
        {"Menu key on a button", 0, Button(Efficiency(), res::IDC_EFF_CALCULATE), QContextMenuEvent::Keyboard},
        {"Menu key on an option box", 0, CheckBox(Efficiency(), 1000), QContextMenuEvent::Keyboard},
        {"Menu key on a list", 1, Combo(Attack(), res::IDC_JOB), QContextMenuEvent::Keyboard},
        {"Menu key on a button of tab 1", 1, Button(Attack(), res::IDC_ATK_CALCULATE), QContextMenuEvent::Keyboard},
        {"Menu key on a list of tab 2", 2, Combo(StatPercent(), res::IDC_SKILL), QContextMenuEvent::Keyboard},
    };
    for (const Case& c : cases) {
        ClickTab(c.tab);
        EXPECT_EQ(WindowMenuFrom(c.target, c.reason), QStringList{about}) << c.where;
    }

    // A right click on a greyed-out control, as the mouse gives it.
    ClickTab(0);
    for (int box = 1000; box <= 1004; ++box)
        Click(CheckBox(Efficiency(), box));
    QPushButton* help = Button(Efficiency(), res::IDC_EFF_HELP);
    ASSERT_FALSE(help->isEnabled());
    QWindow* window = Widget(Main()).windowHandle();
    const QPoint onHelp = help->mapTo(&Widget(Main()), help->rect().center());
    EXPECT_EQ(MenuItemsShownBy([&] { QTest::mouseClick(window, Qt::RightButton, {}, onHelp); }), QStringList{about});

    // An edit box keeps its own menu and adds the window menu's item.
    QLineEdit* edit = Edit(Attack(), 1035);
    const QStringList items = MenuItemsShownBy([edit] { emit edit->customContextMenuRequested(QPoint(2, 2)); });
    ASSERT_GT(items.size(), 1);
    EXPECT_EQ(items.back(), about);
}

} // namespace
} // namespace guitest
