// The user's actions on the Qt dialogs, done with QTest's mouse and keyboard
// events on the widgets the backend made (named "ctl" and the control
// number). Modal windows are watched from a timer, which the nested event
// loops of message boxes, menus and the About box run while an action waits
// for them to close.
#include "../ModalWatch.h"

#include "ui/qt/QtDialogWindow.h"
#include "ui/qt/TabControl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace pagetest {
namespace {

using ui::QtDialogWindow;

// How often modal windows are looked for, and how long one may take to close
// the way asked before the watcher closes it some other way, in its ticks.
constexpr int kWatchIntervalMs = 1;
constexpr int kTicksToClose = 1000;
// How far around a control a picture of it reaches, in pixels.
constexpr int kPictureMargin = 3;
// Where a list's arrow is clicked, from its right edge, in pixels.
constexpr int kArrowInset = 6;

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

QWidget* ControlOf(const ui::Dialog& dialog, int controlId)
{
    QWidget* control = ui::WindowOf(dialog).Item(controlId);
    if (!control)
        ADD_FAILURE() << "Dialog " << dialog.Template().id << " has no control " << controlId;
    return control;
}

// QTest warns of every key that no widget takes (Escape on a page, Enter in
// an edit box), and the offscreen platform of what it cannot do (raise a
// window, grab the keyboard): a user presses such keys all the time.
QtMessageHandler g_otherMessages = nullptr;

void QuietAboutUntakenKeys(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && (message.startsWith(QLatin1String("Keyboard event not accepted"))
            || message.startsWith(QLatin1String("This plugin does not support"))))
        return;
    if (g_otherMessages)
        g_otherMessages(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The program's control that a focused widget is or is part of (the tab bar
// of a tab control, the view of an open list), or nullptr.
QWidget* ControlHolding(QWidget* widget)
{
    for (; widget && widget->parentWidget(); widget = widget->parentWidget()) {
        if (QtDialogWindow::Of(widget->parentWidget()) && widget->objectName().startsWith(QLatin1String("ctl")))
            return widget;
    }
    return nullptr;
}

// Letters of the keyboard as key presses; Korean and other characters as an
// input method hands them over, one character at a time.
void TypeKeys(QLineEdit* edit, const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            QTest::keyClick(edit, c.toLatin1());
            ++i;
            continue;
        }
        const qsizetype units = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QInputMethodEvent commit;
        commit.setCommitString(text.mid(i, units));
        QApplication::sendEvent(edit, &commit);
        i += units;
    }
}

// The control, when a user could reach it.
template <class Widget> Widget* Reachable(const ui::Dialog& dialog, int controlId)
{
    auto* control = qobject_cast<Widget*>(ControlOf(dialog, controlId));
    if (control && (!control->isVisible() || !control->isEnabled())) {
        ADD_FAILURE() << "Control " << controlId << " of dialog " << dialog.Template().id
                      << " is hidden or disabled: no user can reach it";
        return nullptr;
    }
    return control;
}

using Modals = ModalWatch<QPointer<QWidget>>;

class QtUserDriver final : public UserDriver, private Modals::Toolkit {
public:
    QtUserDriver()
        : m_modals(*this, *this, kTicksToClose)
    {
        m_watch.setInterval(kWatchIntervalMs);
        QObject::connect(&m_watch, &QTimer::timeout, [this] { Watch(); });
        g_otherMessages = qInstallMessageHandler(QuietAboutUntakenKeys);
    }
    ~QtUserDriver() override { qInstallMessageHandler(g_otherMessages); }

    void Settle() override
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Keyboard focus needs an active window, which the offscreen
        // platform gives only when asked: on a desktop the window manager
        // makes the window under a closed list or box active again.
        if (const QWidget* active = QApplication::activeWindow(); active && active->isVisible())
            return;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && QtDialogWindow::Of(top)) {
                top->activateWindow();
                QCoreApplication::processEvents();
                if (!top->isActiveWindow() && !QTest::qWaitForWindowActive(top))
                    ADD_FAILURE() << "The main window could not be made active";
                QCoreApplication::processEvents();
                return;
            }
        }
    }

    void Type(ui::Dialog& dialog, int editId, std::string_view text) override
    {
        auto* edit = Reachable<QLineEdit>(dialog, editId);
        if (!edit)
            return;
        Act([&] {
            QTest::mouseClick(edit, Qt::LeftButton);
            edit->selectAll();
            if (text.empty())
                QTest::keyClick(edit, Qt::Key_Delete);
            else
                TypeKeys(edit, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        });
    }

    void Click(ui::Dialog& dialog, int controlId) override
    {
        auto* button = Reachable<QAbstractButton>(dialog, controlId);
        if (!button)
            return;
        Act([button] {
            // A check box is clicked on its box, which is narrower than the
            // control.
            const QPoint where = qobject_cast<QCheckBox*>(button) ? QPoint(6, button->height() / 2)
                                                                  : button->rect().center();
            QTest::mouseClick(button, Qt::LeftButton, {}, where);
        });
    }

    void Pick(ui::Dialog& dialog, int comboId, std::string_view item, PickWith how) override
    {
        auto* combo = Reachable<QComboBox>(dialog, comboId);
        if (!combo)
            return;
        const int index = combo->findText(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
        if (index < 0) {
            ADD_FAILURE() << "List " << comboId << " has no item " << item;
            return;
        }
        if (how == PickWith::Mouse)
            Act([&] { PickWithTheMouse(combo, index); });
        else
            Act([&] { PickWithTheKeyboard(combo, index); });
        if (combo->view()->isVisible()) {
            ADD_FAILURE() << "List " << comboId << " is still dropped down after the pick";
            combo->hidePopup();
        }
    }

    void OpenList(ui::Dialog& dialog, int comboId) override
    {
        auto* combo = Reachable<QComboBox>(dialog, comboId);
        if (!combo)
            return;
        Act([combo] {
            combo->setFocus(Qt::MouseFocusReason);
            combo->showPopup();
        });
    }

    void ChooseTab(ui::Dialog& window, int tabId, int index) override
    {
        auto* tabs = Reachable<ui::TabControl>(window, tabId);
        if (!tabs)
            return;
        QTabBar* bar = tabs->TabBar();
        Act([&] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center()); });
    }

    void Press(Keys keys) override
    {
        // An open list or menu takes the keys before the window does.
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* focused = popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : QApplication::focusWidget();
        if (!focused) {
            ADD_FAILURE() << "No control has the focus to take the keys";
            return;
        }
        Act([&] { PressOn(focused, keys); });
    }

    void ChooseWindowMenuItem(ui::Dialog& window, int command) override
    {
        m_menuCommand = command;
        Act([&] { OpenWindowMenu(window); });
        if (m_menuCommand) {
            ADD_FAILURE() << "The window menu has no item " << command;
            m_menuCommand.reset();
        }
    }

    std::vector<std::string> WindowMenuItems(const ui::Dialog& window) const override
    {
        m_menuItems.clear();
        m_readMenu = true;
        const_cast<QtUserDriver*>(this)->Act([&] { OpenWindowMenu(window); });
        m_readMenu = false;
        return m_menuItems;
    }

    std::vector<std::string> TabTexts(const ui::Dialog& window, int tabId) const override
    {
        std::vector<std::string> texts;
        if (auto* tabs = qobject_cast<ui::TabControl*>(ControlOf(window, tabId))) {
            for (int i = 0; i < tabs->TabBar()->count(); ++i)
                texts.push_back(Utf8(tabs->TabBar()->tabText(i)));
        }
        return texts;
    }

    bool IsListOpen(const ui::Dialog& dialog, int comboId) const override
    {
        const auto* combo = qobject_cast<QComboBox*>(ControlOf(dialog, comboId));
        return combo && combo->view()->isVisible();
    }

    std::vector<std::uint32_t> PictureAround(const ui::Dialog& dialog, int controlId) override
    {
        Settle();
        QWidget* control = ControlOf(dialog, controlId);
        if (!control)
            return {};
        const QRect around = control->geometry().adjusted(-kPictureMargin, -kPictureMargin, kPictureMargin, kPictureMargin);
        const QImage picture = control->parentWidget()->grab(around).toImage().convertToFormat(QImage::Format_RGB32);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < picture.height(); ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
            pixels.insert(pixels.end(), line, line + picture.width());
        }
        return pixels;
    }

    FocusedControl Focus() const override
    {
        FocusedControl focus;
        QWidget* focused = ControlHolding(QApplication::focusWidget());
        if (!focused)
            return focus;
        focus.window = QtDialogWindow::Of(focused->parentWidget());
        focus.controlId = focused->objectName().mid(3).toInt();
        if (auto* edit = qobject_cast<QLineEdit*>(focused)) {
            focus.selectionStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            focus.selectionEnd = focus.selectionStart + static_cast<int>(edit->selectedText().size());
        }
        return focus;
    }

    std::vector<std::string> OtherWindowsShown(const ui::Dialog& window) const override
    {
        std::vector<std::string> shown;
        const QWidget* top = ui::WindowOf(window).Widget();
        for (const QWidget* other : QApplication::topLevelWidgets()) {
            if (other != top && other->isVisible())
                shown.push_back(std::string(other->metaObject()->className()) + " \"" + Utf8(other->windowTitle())
                                + "\"");
        }
        return shown;
    }

private:
    static void PressOn(QWidget* target, Keys keys)
    {
        switch (keys) {
        case Keys::Tab:
            QTest::keyClick(target, Qt::Key_Tab);
            return;
        case Keys::ShiftTab:
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
            return;
        case Keys::Space:
            QTest::keyClick(target, Qt::Key_Space);
            return;
        case Keys::Escape:
            QTest::keyClick(target, Qt::Key_Escape);
            return;
        case Keys::Enter:
            QTest::keyClick(target, Qt::Key_Return);
            return;
        case Keys::CtrlTab:
            QTest::keyClick(target, Qt::Key_Tab, Qt::ControlModifier);
            return;
        case Keys::CtrlShiftTab:
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            return;
        case Keys::CtrlPageDown:
            QTest::keyClick(target, Qt::Key_PageDown, Qt::ControlModifier);
            return;
        case Keys::CtrlPageUp:
            QTest::keyClick(target, Qt::Key_PageUp, Qt::ControlModifier);
            return;
        }
    }

    // The list drops down at a click on its arrow; the pointer goes over the
    // item, which the list then highlights, and clicks it.
    static void PickWithTheMouse(QComboBox* combo, int index)
    {
        QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - kArrowInset, combo->height() / 2));
        QAbstractItemView* view = combo->view();
        if (!view->isVisible()) {
            ADD_FAILURE() << "A click did not drop the list down";
            return;
        }
        // Scrolled into sight first, as with the wheel.
        const QModelIndex item = view->model()->index(index, combo->modelColumn());
        view->scrollTo(item);
        const QPoint at = view->visualRect(item).center();
        // The pointer's way there, which QTest's move does not bring about
        // on every platform.
        QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }

    // F4 drops the list down; the arrow keys walk to the item and Enter
    // takes it, as long as the list stays open.
    static void PickWithTheKeyboard(QComboBox* combo, int index)
    {
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, Qt::Key_F4);
        QAbstractItemView* view = combo->view();
        for (int presses = 0; presses < combo->count() && view->isVisible() && view->currentIndex().row() != index;
             ++presses)
            QTest::keyClick(view, view->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
        if (view->isVisible())
            QTest::keyClick(view, Qt::Key_Return);
    }

    // The window's own menu is its context menu here.
    static void OpenWindowMenu(const ui::Dialog& window)
    {
        QWidget* widget = ui::WindowOf(window).Widget();
        const QPoint at(10, 10);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
    }

    void Act(const std::function<void()>& action)
    {
        m_watch.start();
        action();
        Settle();
        m_watch.stop();
        m_modals.Forget();
    }

    void Watch()
    {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            AnswerMenu(menu);
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible())
            m_modals.Look(modal);
    }

    void AnswerMenu(QMenu* menu)
    {
        if (m_readMenu) {
            for (QAction* action : menu->actions())
                m_menuItems.push_back(action->isSeparator() ? std::string() : Utf8(action->text()));
        }
        for (QAction* action : menu->actions()) {
            if (m_menuCommand && action->data().toInt() == *m_menuCommand) {
                m_menuCommand.reset();
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        QTest::keyClick(menu, Qt::Key_Escape);
    }

    ShownWindow Describe(const QPointer<QWidget>& modal) const override
    {
        ShownWindow shown;
        shown.caption = Utf8(modal->windowTitle());
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            shown.kind = ShownWindow::Kind::MessageBox;
            shown.text = Utf8(box->text());
            if (box->icon() == QMessageBox::Warning)
                shown.icon = ui::MessageIcon::Exclamation;
            else if (box->icon() == QMessageBox::Information)
                shown.icon = ui::MessageIcon::Information;
        } else if (modal->objectName() == QLatin1String("CAboutDlg")) {
            shown.kind = ShownWindow::Kind::AboutBox;
        }
        return shown;
    }

    void Close(const QPointer<QWidget>& modal, CloseBy how) const override
    {
        if (how == CloseBy::OkButton) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QAbstractButton* ok = box ? box->buttons().value(0) : modal->findChild<QPushButton*>(QStringLiteral("ctl1"));
            if (ok)
                QTest::mouseClick(ok, Qt::LeftButton);
            return;
        }
        QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal.data();
        QTest::keyClick(target, how == CloseBy::EscapeKey ? Qt::Key_Escape : Qt::Key_Return);
    }

    void CloseOtherwise(const QPointer<QWidget>& modal) const override { modal->close(); }

    QTimer m_watch;
    Modals m_modals;
    std::optional<int> m_menuCommand;
    mutable bool m_readMenu = false;
    mutable std::vector<std::string> m_menuItems;
};

} // namespace

std::unique_ptr<UserDriver> MakeUserDriver()
{
    return std::make_unique<QtUserDriver>();
}

} // namespace pagetest
