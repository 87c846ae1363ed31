/*
 * Helpers for the Qt GUI tests. ModalWatcher polls every 5 ms on the Qt event loop, so it only
 * sees a modal window while that loop runs, for example inside the modal's own exec. It records
 * what each modal window showed and then closes it. MainWindowTest creates and shows the main
 * window before each test and destroys it after. The lookups find a dialog's controls by the
 * object name "ctl" plus their id, and the input helpers drive them with QTest mouse and key
 * events. A missing control is reported as a non-fatal failure, and the lookup returns null.
 */
#include "GuiTestSupport.h"

#include "ui/qt/TabControl.h"

#include <QApplication>

#include <algorithm>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>

namespace guitest {

ModalWatcher::ModalWatcher()
{
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start();
}

ModalWatcher::~ModalWatcher()
{
    m_timer.stop();
}

void ModalWatcher::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // Fields are in ShownModal order: name, title, empty text, icon 0 and no buttons; only a
    // message box fills in the rest.
    ShownModal shown{modal->objectName(), modal->windowTitle(), {}, 0, {}};
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // The name is replaced so that Messages() can pick out message boxes whatever name the box
        // itself carries.
        shown.objectName = QStringLiteral("QMessageBox");
        shown.text = box->text();
        shown.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            shown.buttons << button->text();
        m_shown.push_back(shown);
        // The box is recorded before the click, because the click closes it. The first button is
        // pressed, which for a one-button box is its only answer.
        box->buttons().front()->click();
        return;
    }
    m_shown.push_back(shown);
    // Anything other than a message box is closed with Escape, as a user would close it.
    QTest::keyClick(modal, Qt::Key_Escape);
}

QStringList ModalWatcher::Messages() const
{
    QStringList texts;
    for (const ShownModal& shown : m_shown) {
        if (shown.objectName == QLatin1String("QMessageBox"))
            texts << shown.text;
    }
    return texts;
}

void MainWindowTest::SetUp()
{
    m_main = std::make_unique<CBackDlg>();
    m_main->Create();
    m_main->ShowWindow(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Widget(*m_main)));

}

void MainWindowTest::TearDown()
{
    m_main.reset();
}

QTabBar* TabBar(const CBackDlg& main)
{
    return Widget(main).findChild<QTabBar*>();
}

void MainWindowTest::ClickTab(int index)
{
    QTabBar* bar = TabBar(*m_main);
    // Clicks the centre of the tab's rectangle, so `index` must name an existing tab.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

namespace {

template <class Control> Control* Find(const ui::Dialog& dialog, int id)
{
    // Controls are named "ctl" plus their id, e.g. 1035 gives "ctl1035". findChild searches all
    // descendants, not only direct children.
    auto* widget = Widget(dialog).findChild<Control*>(QStringLiteral("ctl%1").arg(id));
    EXPECT_NE(widget, nullptr) << Widget(dialog).objectName().toStdString() << " has no control " << id;
    return widget;
}

} // namespace

QLineEdit* Edit(const ui::Dialog& dialog, int id)
{
    return Find<QLineEdit>(dialog, id);
}

QPushButton* Button(const ui::Dialog& dialog, int id)
{
    return Find<QPushButton>(dialog, id);
}

QCheckBox* CheckBox(const ui::Dialog& dialog, int id)
{
    return Find<QCheckBox>(dialog, id);
}

QComboBox* Combo(const ui::Dialog& dialog, int id)
{
    return Find<QComboBox>(dialog, id);
}

QLabel* Label(const ui::Dialog& dialog, int id)
{
    return Find<QLabel>(dialog, id);
}

void Type(QLineEdit* edit, const QString& text)
{
    // Select-all then Delete empties the box first, so the typed text replaces the old text
    // instead of being inserted into it.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void Click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void Click(QCheckBox* box)
{
    // Clicks 6 pixels from the left edge at half height, where the indicator sits, rather than the
    // widget's centre.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void Pick(QComboBox* combo, const QString& item)
{
    // ASSERT_GE returns from this function when the item is missing. Otherwise single Up or Down
    // presses move the selection toward the target one step at a time; e.g. from index 0 to target
    // 2 takes two Down presses.
    const int target = combo->findText(item);
    ASSERT_GE(target, 0) << item.toStdString();
    combo->setFocus();
    while (combo->currentIndex() < target)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > target)
        QTest::keyClick(combo, Qt::Key_Up);
}

void PressKey(QWidget* window, Qt::Key key)
{
    // Falls back to the window itself when nothing in it has the focus.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key);
}

} // namespace guitest

