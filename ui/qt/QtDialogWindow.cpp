#include "ui/qt/QtDialogWindow.h"

#include "ui/qt/DialogBuilder.h"
#include "ui/qt/DialogUnits.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/ProgramIcon.h"
#include "ui/qt/TabControl.h"
#include "ui/qt/Utf8.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace ui {

std::unique_ptr<DialogWindow> MakeDialogWindow(Dialog& dialog)
{
    return std::make_unique<QtDialogWindow>(dialog);
}

QtDialogWindow& WindowOf(const Dialog& dialog)
{
    return static_cast<QtDialogWindow&>(dialog.Window());
}

QtDialogWindow::QtDialogWindow(Dialog& dialog)
    : m_dialog(dialog)
{
    setObjectName(FromUtf8(dialog.Template().className));
}

void QtDialogWindow::Create(DialogWindow* parent, int hostControlId)
{
    const bool visible = m_dialog.Template().visibleWhenCreated;
    if (parent) {
        auto* owner = static_cast<QtDialogWindow*>(parent);
        QWidget* host = hostControlId != 0 ? owner->Item(hostControlId) : nullptr;
        setParent(host ? host : owner, Qt::Widget);
        // A hidden page costs nothing until it is first shown or anything
        // asks for one of its controls: then its controls are made and its
        // OnInitDialog runs, on the fields as they are by then.
        if (!visible)
            return;
    }
    EnsureCreated();
    if (visible)
        show();
}

int QtDialogWindow::RunModal(DialogWindow* owner)
{
    if (owner)
        setParent(static_cast<QtDialogWindow*>(owner)->window(), windowFlags());
    EnsureCreated();
    return exec();
}

void QtDialogWindow::End(int result)
{
    done(result);
}

void QtDialogWindow::EnsureCreated()
{
    if (m_created)
        return;
    m_created = true;

    const DialogTemplate& layout = m_dialog.Template();
    setFont(DialogFont(layout.pointSize));
    const BaseUnits units = BaseUnitsOf(font());
    const QSize size = ToPixels({0, 0, layout.width, layout.height}, units).size();
    if (layout.kind == DialogKind::Popup) {
        setWindowTitle(FromUtf8(layout.caption));
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (layout.minimizeBox)
            flags |= Qt::WindowMinimizeButtonHint;
        setWindowFlags(flags);
        setFixedSize(size);
    } else {
        // A page paints its own background over whatever holds it.
        setAutoFillBackground(true);
        if (!m_placed)
            resize(size);
    }
    m_items = BuildControls(layout, this, units);
    ConnectNotifications();
    m_dialog.WindowCreated();
}

// Only what a user does is reported: the program's own changes of a check
// mark, a list or a tab send nothing (check boxes report clicks only, and
// the program's list and tab changes are made with signals blocked).
void QtDialogWindow::ConnectNotifications()
{
    for (const auto& [id, widget] : m_items) {
        const int controlId = id;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            connect(button, &QAbstractButton::clicked, this,
                    [this, controlId] { m_dialog.WindowCommand(controlId, Notification::Clicked); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(edit, &QLineEdit::customContextMenuRequested, this,
                    [this, edit](const QPoint& pos) { ShowEditMenu(edit, pos); });
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // A list takes the request itself and shows nothing.
            combo->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(combo, &QComboBox::customContextMenuRequested, this, [this, combo](const QPoint& pos) {
                if (auto* top = qobject_cast<QtDialogWindow*>(window()); top && !top->m_windowMenu.empty()) {
                    QMenu menu(top);
                    top->ExecWindowMenu(menu, combo->mapToGlobal(pos));
                }
            });
            connect(combo, &QComboBox::currentIndexChanged, this,
                    [this, controlId] { m_dialog.WindowCommand(controlId, Notification::SelectionChanged); });
        } else if (auto* tabs = qobject_cast<TabControl*>(widget)) {
            connect(tabs, &TabControl::SelectionChanged, this,
                    [this, controlId] { m_dialog.WindowCommand(controlId, Notification::SelectionChanged); });
            AddTabShortcuts(tabs);
        }
    }
}

// Ctrl+Tab and Ctrl+PgDn (with Shift, or PgUp, backwards) turn the tabs from
// the keyboard as a click on a tab would.
void QtDialogWindow::AddTabShortcuts(TabControl* tabs)
{
    const auto turn = [tabs](int step) {
        const int count = tabs->GetItemCount();
        if (count > 0)
            tabs->SelectByUser((tabs->GetCurSel() + step + count) % count);
    };
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [turn] { turn(1); });
    // Ctrl+Shift+Tab arrives as Backtab, with or without Shift among the
    // modifiers depending on the platform.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                     QKeySequence(Qt::CTRL | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [turn] { turn(-1); });
}

QWidget* QtDialogWindow::Item(int controlId) const
{
    const_cast<QtDialogWindow*>(this)->EnsureCreated();
    const auto it = m_items.find(controlId);
    return it == m_items.end() ? nullptr : it->second;
}

// The keyboard focus never stays on a page that is hidden: it moves into the
// page that is shown instead, so that keys typed after a tab turn land on
// the page the user sees.
void QtDialogWindow::Show(bool show)
{
    const bool isPage = parentWidget() && !isWindow();
    const bool hadFocus = isAncestorOf(QApplication::focusWidget()) || isAncestorOf(focusWidget());
    setVisible(show);
    if (!isPage)
        return;
    if (show) {
        const QWidget* focused = window()->focusWidget();
        if (!focused || !focused->isVisibleTo(window()))
            FocusFirstControl();
    } else if (hadFocus) {
        for (QObject* sibling : parentWidget()->children()) {
            auto* page = qobject_cast<QtDialogWindow*>(sibling);
            if (page && page != this && page->isVisibleTo(window())) {
                page->FocusFirstControl();
                break;
            }
        }
    }
}

void QtDialogWindow::FocusFirstControl()
{
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled()
            && next->isVisibleTo(this)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool QtDialogWindow::IsVisible() const
{
    return isVisible();
}

void QtDialogWindow::Move(const PixelRect& rect)
{
    m_placed = true;
    setGeometry(rect.x, rect.y, rect.width, rect.height);
}

PixelRect QtDialogWindow::ItemRect(int controlId) const
{
    const QWidget* item = Item(controlId);
    if (!item)
        return {};
    const QRect rect = item->geometry();
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

void QtDialogWindow::SetItemText(int controlId, std::string_view text)
{
    QWidget* item = Item(controlId);
    if (auto* label = qobject_cast<QLabel*>(item)) {
        label->setText(FromUtf8(text));
        FitTextIntoBox(label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(item))
        button->setText(FromUtf8(text));
    else if (auto* edit = qobject_cast<QLineEdit*>(item))
        edit->setText(FromUtf8(text));
}

std::string QtDialogWindow::ItemText(int controlId) const
{
    QWidget* item = Item(controlId);
    if (auto* label = qobject_cast<QLabel*>(item))
        return ToUtf8(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(item))
        return ToUtf8(button->text());
    if (auto* edit = qobject_cast<QLineEdit*>(item))
        return ToUtf8(edit->text());
    return {};
}

void QtDialogWindow::EnableItem(int controlId, bool enable)
{
    if (QWidget* item = Item(controlId)) {
        item->setEnabled(enable);
        // A disabled control takes no mouse input at all, so a right click
        // on it reaches the page and opens the window menu as anywhere else.
        item->setAttribute(Qt::WA_TransparentForMouseEvents, !enable);
    }
}

bool QtDialogWindow::IsItemEnabled(int controlId) const
{
    const QWidget* item = Item(controlId);
    return item && item->isEnabled();
}

bool QtDialogWindow::IsChecked(int controlId) const
{
    const auto* button = ItemAs<QAbstractButton>(controlId);
    return button && button->isChecked();
}

void QtDialogWindow::SetChecked(int controlId, bool checked)
{
    if (auto* button = ItemAs<QAbstractButton>(controlId))
        button->setChecked(checked);
}

void QtDialogWindow::GotoItem(int controlId)
{
    QWidget* item = Item(controlId);
    if (!item)
        return;
    item->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(item))
        edit->selectAll();
}

void QtDialogWindow::SetAccessibleName(int controlId, std::string_view name)
{
    if (QWidget* item = Item(controlId))
        item->setAccessibleName(FromUtf8(name));
}

void QtDialogWindow::ComboReset(int controlId)
{
    if (auto* combo = ItemAs<QComboBox>(controlId)) {
        const QSignalBlocker quiet(combo);
        combo->clear();
    }
}

void QtDialogWindow::ComboAdd(int controlId, std::string_view item)
{
    if (auto* combo = ItemAs<QComboBox>(controlId)) {
        const QSignalBlocker quiet(combo);
        combo->addItem(FromUtf8(item));
    }
}

void QtDialogWindow::ComboSetCurSel(int controlId, int index)
{
    if (auto* combo = ItemAs<QComboBox>(controlId)) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(index);
    }
}

int QtDialogWindow::ComboGetCurSel(int controlId) const
{
    const auto* combo = ItemAs<QComboBox>(controlId);
    return combo ? combo->currentIndex() : -1;
}

int QtDialogWindow::ComboCount(int controlId) const
{
    const auto* combo = ItemAs<QComboBox>(controlId);
    return combo ? combo->count() : 0;
}

std::string QtDialogWindow::ComboItemText(int controlId, int index) const
{
    const auto* combo = ItemAs<QComboBox>(controlId);
    return combo ? ToUtf8(combo->itemText(index)) : std::string();
}

void QtDialogWindow::TabInsertItem(int controlId, int index, std::string_view text)
{
    if (auto* tabs = ItemAs<TabControl>(controlId))
        tabs->InsertItem(index, FromUtf8(text));
}

int QtDialogWindow::TabGetCurSel(int controlId) const
{
    const auto* tabs = ItemAs<TabControl>(controlId);
    return tabs ? tabs->GetCurSel() : -1;
}

void QtDialogWindow::TabSetCurSel(int controlId, int index)
{
    if (auto* tabs = ItemAs<TabControl>(controlId))
        tabs->SetCurSel(index);
}

int QtDialogWindow::TabItemCount(int controlId) const
{
    const auto* tabs = ItemAs<TabControl>(controlId);
    return tabs ? tabs->GetItemCount() : 0;
}

PixelRect QtDialogWindow::TabLabelRect(int controlId, int index) const
{
    const auto* tabs = ItemAs<TabControl>(controlId);
    if (!tabs)
        return {};
    const QRect rect = tabs->LabelRect(index);
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// A program cannot add to the window manager's menu here, so the window's
// own menu is its context menu (right click, or the Menu key).
void QtDialogWindow::AppendWindowMenuItem(int command, std::string_view text)
{
    m_windowMenu.emplace_back(command, FromUtf8(text));
}

// The window menu opens from anywhere in the window: a page, a label or a
// button passes the request on to the window that has the menu.
void QtDialogWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_windowMenu.empty()) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    ExecWindowMenu(menu, event->globalPos());
}

void QtDialogWindow::ExecWindowMenu(QMenu& menu, const QPoint& globalPos)
{
    menu.setObjectName(QStringLiteral("windowMenu"));
    std::vector<std::pair<QAction*, int>> items;
    for (const auto& [command, text] : m_windowMenu) {
        QAction* action = menu.addAction(text);
        action->setData(command); // the command, for tools that read the menu
        items.emplace_back(action, command);
    }
    const QAction* chosen = menu.exec(globalPos);
    for (const auto& [action, command] : items) {
        if (action == chosen)
            m_dialog.WindowSysCommand(command);
    }
}

// An edit box keeps its own menu (undo, copy, paste, ...), with the window
// menu's items after it.
void QtDialogWindow::ShowEditMenu(QLineEdit* edit, const QPoint& pos)
{
    auto* top = qobject_cast<QtDialogWindow*>(window());
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    const QPoint globalPos = edit->mapToGlobal(pos);
    if (!top || top->m_windowMenu.empty()) {
        menu->exec(globalPos);
        return;
    }
    menu->addSeparator();
    top->ExecWindowMenu(*menu, globalPos);
}

void QtDialogWindow::SetTitle(std::string_view title)
{
    // A page has no caption bar; its title is what a screen reader announces.
    setWindowTitle(FromUtf8(title));
    setAccessibleName(FromUtf8(title));
}

void QtDialogWindow::SetProgramIcon()
{
    if (isVisible())
        setWindowIcon(ProgramIcon());
    else
        m_iconPending = true;
}

void QtDialogWindow::MessageBox(std::string_view text, MessageIcon icon)
{
    ShowMessage(this, FromUtf8(text), icon);
}

void QtDialogWindow::setVisible(bool visible)
{
    if (visible)
        EnsureCreated();
    QDialog::setVisible(visible);
}

void QtDialogWindow::reject()
{
    m_dialog.WindowCancel();
}

void QtDialogWindow::keyPressEvent(QKeyEvent* event)
{
    Key key = Key::Other;
    if (event->key() == Qt::Key_Escape)
        key = Key::Escape;
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        key = Key::Enter;
    if (key != Key::Other && m_dialog.WindowPreTranslateKey(key)) {
        event->accept();
        return;
    }
    switch (key) {
    case Key::Escape:
        m_dialog.WindowCancel();
        break;
    case Key::Enter:
        PressDefaultButtonOrOk();
        break;
    case Key::Other:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void QtDialogWindow::PressDefaultButtonOrOk()
{
    // A focused push button takes Enter itself.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (focused && std::ranges::find(m_items, focused, [](const auto& item) { return item.second; }) != m_items.end()) {
        focused->click();
        return;
    }
    for (const auto& [id, item] : m_items) {
        auto* button = qobject_cast<QPushButton*>(item);
        if (button && button->isDefault() && button->isEnabled()) {
            button->click();
            return;
        }
    }
    m_dialog.WindowOk();
}

void QtDialogWindow::paintEvent(QPaintEvent* event)
{
    if (m_iconPending) {
        // The icon is no part of the first frame.
        m_iconPending = false;
        QTimer::singleShot(0, this, [this] { setWindowIcon(ProgramIcon()); });
    }
    QDialog::paintEvent(event);
    if (m_dialog.Template().thinBorder) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace ui
