/*
 * Runs each dialog on Qt Widgets: Create builds a DialogWidget (a QDialog) from the dialog's
 * template, makes its controls in template order, files the numbered ones in m_items and connects
 * user actions to the dialog's DialogEvents. The other calls look a control up by number and act
 * on it by widget type, doing nothing or returning an empty value for an unknown number, another
 * kind of control or an unbuilt window. Escape, Enter and the tab keys go through OfferKey to the
 * dialog holding the focus; right clicks open the top-level window's menu through ExecWindowMenu.
 * DialogWidget hands its Qt events back to its owner.
 */
#include "ui/qt/QtDialogWindow.h"

#include "ui/dialog/LackOfWindow.h"
#include "ui/dialog/Seam.h"
#include "ui/qt/DialogBuilder.h"
#include "ui/qt/DialogUnits.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/ProgramIcon.h"
#include "ui/qt/TabControl.h"
#include "ui/qt/Utf8.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

#include <memory>
#include <optional>

namespace ui {

// Each dialog gets its own window object, which keeps a reference to events, so the events must
// outlive the window.
std::unique_ptr<DialogWindow> MakeDialogWindow(DialogEvents& events)
{
    return std::make_unique<QtDialogWindow>(events);
}

// A Linux user who starts the program from a menu sees no message; one who
// starts it from a terminal reads it there.
void TellLackOfWindow(std::string_view) noexcept {}

// Holds only for a dialog whose window came from MakeDialogWindow; static_cast does not check the
// type at run time.
QtDialogWindow& WindowOf(const Dialog& dialog)
{
    return static_cast<QtDialogWindow&>(dialog.Window());
}

template <class Work> void QtDialogWindow::AtTheSeam(Work&& work) noexcept
{
    // The failure handler reports through this window's own events, so a failure in a nested
    // page's work is reported to that page's dialog.
    CatchAtTheSeam(work, [this] { m_events.ReportInternalError(); });
}

QtDialogWindow::QtDialogWindow(DialogEvents& events)
    : m_events(events)
{
}

QtDialogWindow::~QtDialogWindow()
{
    // The guarded pointer reads null once Qt has deleted the widget, for example a page deleted
    // along with the control holding it, and deleting null does nothing; otherwise the window,
    // top-level or page, goes with this object.
    delete m_widget.data();
}

DialogWidget* QtDialogWindow::Widget() const
{
    return m_widget.data();
}

QtDialogWindow* QtDialogWindow::Of(const QWidget* widget)
{
    // Only a DialogWidget counts; any other widget, including a control inside one, gives nullptr.
    const auto* window = qobject_cast<const DialogWidget*>(widget);
    return window ? &window->Owner() : nullptr;
}

QtDialogWindow* QtDialogWindow::Holding(const QWidget* widget)
{
    // Walks from the widget up through its parents, so the innermost dialog wins: a control on a
    // page inside a tab gives the page's window, not the top-level one. A null widget gives
    // nullptr.
    for (; widget; widget = widget->parentWidget()) {
        if (QtDialogWindow* window = Of(widget))
            return window;
    }
    return nullptr;
}

QWidget* QtDialogWindow::Item(int controlId) const
{
    const auto it = m_items.find(controlId);
    return it == m_items.end() ? nullptr : it->second;
}

QWidget* QtDialogWindow::Control(const ControlTemplate& control) const
{
    // Looks a control up by its template position rather than its number, so unnumbered labels are
    // reachable too; before Create m_controls is empty and every index gives nullptr.
    const std::size_t index = m_events.Template().IndexOf(control);
    return index < m_controls.size() ? m_controls[index] : nullptr;
}

bool QtDialogWindow::Create(DialogWindow* parent, int hostControlId) noexcept
{
    // A second call keeps the window already built and reports success without rebuilding.
    if (m_widget)
        return true;
    QWidget* host = nullptr;
    if (parent) {
        const auto* owner = static_cast<QtDialogWindow*>(parent);
        // A page sits in the parent's control with that number, or in the parent's own window when
        // the number is 0; with no such host nothing is built. With no parent the window is
        // top-level.
        host = hostControlId != 0 ? owner->Item(hostControlId) : owner->Widget();
        if (!host)
            return false;
    }
    Build(host);
    // WindowCreated comes after the controls exist, so the dialog can fill them; the result is
    // read afterwards because the guarded pointer turns null if the widget was deleted during that
    // call.
    m_events.WindowCreated();
    return m_widget != nullptr;
}

void QtDialogWindow::Build(QWidget* host)
{
    const DialogTemplate& layout = m_events.Template();
    m_widget = new DialogWidget(*this, host);
    m_widget->setObjectName(FromUtf8(layout.className));
    // The font is set first: the base units that turn the template's dialog units into pixels are
    // measured from it.
    m_widget->setFont(DialogFont(layout.pointSize));
    const BaseUnits units = BaseUnitsOf(m_widget->font());
    const QSize size = ToQRect({0, 0, layout.width, layout.height}, units).size();
    // A popup becomes a fixed-size window with title bar, system menu and close box, plus a
    // minimize box when the template asks; anything else is a page that only takes the size.
    if (layout.kind == DialogKind::Popup) {
        m_widget->setWindowTitle(FromUtf8(layout.caption));
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (layout.minimizeBox)
            flags |= Qt::WindowMinimizeButtonHint;
        m_widget->setWindowFlags(flags);
        m_widget->setFixedSize(size);
    } else {
        // A page paints its own background over whatever holds it.
        m_widget->setAutoFillBackground(true);
        m_widget->resize(size);
    }
    // m_controls is indexed like layout.controls, which the loop below and Control rely on.
    m_controls = BuildControls(layout, m_widget, units);
    for (std::size_t index = 0; index < m_controls.size(); ++index) {
        // Unnumbered controls stay out of m_items; if two controls share a number, the later one
        // replaces the earlier.
        if (const int id = layout.controls[index].id; id != kUnaddressed)
            m_items[id] = m_controls[index];
    }
    // Must follow the filling of m_items, which it walks; controls left out of it send no
    // notifications.
    ConnectNotifications();
}

// Only what a user does is reported: the program's own changes of a check
// mark, a list or a tab send nothing (check boxes report clicks only, and
// the program's list and tab changes are made with signals blocked).
void QtDialogWindow::ConnectNotifications()
{
    // Only numbered controls are connected; the number is copied into a plain variable so the
    // lambdas can capture it by value.
    for (const auto& [id, widget] : m_items) {
        const int controlId = id;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // Each connection uses the dialog widget as its context, so it is broken when the
            // window is destroyed, including by this object's destructor.
            QObject::connect(button, &QAbstractButton::clicked, m_widget,
                             [this, controlId] { m_events.ControlNotified(controlId, Notification::Clicked); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setContextMenuPolicy(Qt::CustomContextMenu);
            // The custom policy turns the right click into a signal, so the edit box's own menu
            // can be extended with the window menu.
            QObject::connect(edit, &QLineEdit::customContextMenuRequested, m_widget,
                             [this, edit](const QPoint& pos) { AtTheSeam([&] { ShowEditMenu(edit, pos); }); });
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // A list takes the request itself and shows the window menu only.
            combo->setContextMenuPolicy(Qt::CustomContextMenu);
            QObject::connect(combo, &QComboBox::customContextMenuRequested, m_widget,
                             [this, combo](const QPoint& pos) {
                                 AtTheSeam([&] {
                                     // The menu belongs to the top-level window, so a list on a
                                     // page shows the items of the dialog owning that window; with
                                     // no items nothing opens.
                                     QtDialogWindow* top = Of(m_widget->window());
                                     if (top && !top->m_windowMenu.empty()) {
                                         QMenu menu(top->m_widget);
                                         top->ExecWindowMenu(menu, combo->mapToGlobal(pos));
                                     }
                                 });
                             });
            // Fires only for the user's choices, because ListReset, ListAdd and ListSelect block
            // the signals while they change the list.
            QObject::connect(combo, &QComboBox::currentIndexChanged, m_widget, [this, controlId] {
                m_events.ControlNotified(controlId, Notification::SelectionChanged);
            });
        } else if (auto* tabs = qobject_cast<TabControl*>(widget)) {
            QObject::connect(tabs, &TabControl::SelectionChanged, m_widget, [this, controlId] {
                m_events.ControlNotified(controlId, Notification::SelectionChanged);
            });
            // Runs once for each tab control among the numbered controls.
            AddTabShortcuts();
        }
    }
}

// Ctrl+Tab and Ctrl+PgDn turn to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp
// to the previous one, wherever the focus is in the window.
void QtDialogWindow::AddTabShortcuts()
{
    // The shortcuts belong to the dialog widget and use Qt's default window context, so they work
    // whichever control in the window has the focus.
    const auto add = [this](const QKeySequence& keys, Key key) {
        QObject::connect(new QShortcut(keys, m_widget), &QShortcut::activated, m_widget, [this, key] { OfferKey(key); });
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_Tab), Key::NextTab);
    add(QKeySequence(Qt::CTRL | Qt::Key_PageDown), Key::NextTab);
    // Ctrl+Shift+Tab arrives as Backtab, with or without Shift among the
    // modifiers depending on the platform.
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), Key::PreviousTab);
    add(QKeySequence(Qt::CTRL | Qt::Key_Backtab), Key::PreviousTab);
    add(QKeySequence(Qt::CTRL | Qt::Key_PageUp), Key::PreviousTab);
}

// A key goes to the dialog holding the focus, which offers it on outwards.
void QtDialogWindow::OfferKey(Key key)
{
    // If the focus is nowhere, or in a control of another top-level window, this dialog takes the
    // key instead.
    QtDialogWindow* holder = Holding(QApplication::focusWidget());
    if (!holder || holder->m_widget->window() != m_widget->window())
        holder = this;
    holder->m_events.KeyPressed(key, KeyDefaults::Dialogs);
}

std::optional<int> QtDialogWindow::DoModal(DialogWindow* owner) noexcept
{
    // -1 when Create has built no window or the window has been deleted.
    if (!m_widget)
        return -1;
    // setParent would reset the window flags, so the current ones are passed to keep the dialog a
    // separate window instead of a child widget.
    if (owner) {
        // Over the owner's window, which takes no input meanwhile.
        if (QDialog* ownerWidget = static_cast<QtDialogWindow*>(owner)->Widget())
            m_widget->setParent(ownerWidget->window(), m_widget->windowFlags());
    }
    // exec runs a local event loop and returns the value later given to done through EndDialog.
    return m_widget->exec();
}

void QtDialogWindow::EndDialog(int result) noexcept
{
    // done hides the window and makes the running exec return result; with no window the call does
    // nothing.
    if (m_widget)
        m_widget->done(result);
}

bool QtDialogWindow::HasWindow() const noexcept
{
    return m_widget != nullptr;
}

void QtDialogWindow::ShowWindow(bool show) noexcept
{
    if (m_widget)
        m_widget->setVisible(show);
}

bool QtDialogWindow::IsWindowVisible() const noexcept
{
    return m_widget && m_widget->isVisible();
}

void QtDialogWindow::MoveWindow(const PixelRect& rect) noexcept
{
    // For a page the rectangle is in its host's pixels; for a top-level window setGeometry places
    // the client area, frame excluded.
    if (m_widget)
        m_widget->setGeometry(rect.x, rect.y, rect.width, rect.height);
}

PixelRect QtDialogWindow::ItemRect(int controlId) const noexcept
{
    const QWidget* item = Item(controlId);
    if (!item)
        return {};
    // The geometry is in the pixels of the control's parent widget; an unknown number gives an
    // empty rectangle.
    const QRect rect = item->geometry();
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// A page has no caption bar; its title is what a screen reader announces.
void QtDialogWindow::SetWindowText(std::string_view title) noexcept
{
    if (!m_widget)
        return;
    m_widget->setWindowTitle(FromUtf8(title));
    m_widget->setAccessibleName(FromUtf8(title));
}

bool QtDialogWindow::HasFocus() const noexcept
{
    // The first test covers the focus while the application is active; the second counts the
    // control that keeps this window's focus while another window or application is active.
    return m_widget
        && (m_widget->isAncestorOf(QApplication::focusWidget()) || m_widget->isAncestorOf(m_widget->focusWidget()));
}

bool QtDialogWindow::FocusIsVisible() const noexcept
{
    if (!m_widget)
        return false;
    // The focus is read from the top-level window, so on a page this asks about the whole dialog;
    // a focused control on a hidden page counts as not visible.
    const QWidget* top = m_widget->window();
    const QWidget* focused = top->focusWidget();
    return focused && focused->isVisibleTo(top);
}

int QtDialogWindow::FocusedItem() const noexcept
{
    if (!m_widget)
        return 0;
    // focusWidget is the control that last took the focus inside this widget, kept while the
    // window is inactive; 0 means none of the numbered controls has it.
    const QWidget* focused = m_widget->focusWidget();
    for (const auto& [id, item] : m_items) {
        if (item == focused)
            return id;
    }
    return 0;
}

void QtDialogWindow::FocusFirstControl() noexcept
{
    if (!m_widget)
        return;
    // Takes the first control in chain order that lies inside this window, stops at Tab, is
    // enabled and is shown; the chain is circular, so the walk ends back at the dialog widget and,
    // if nothing qualifies, the focus stays where it was.
    for (QWidget* next = m_widget->nextInFocusChain(); next != m_widget; next = next->nextInFocusChain()) {
        if (m_widget->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled()
            && next->isVisibleTo(m_widget)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void QtDialogWindow::GotoItem(int controlId) noexcept
{
    QWidget* item = Item(controlId);
    if (!item)
        return;
    item->setFocus(Qt::OtherFocusReason);
    // Selecting the whole text lets the next typing replace the old value.
    if (auto* edit = qobject_cast<QLineEdit*>(item))
        edit->selectAll();
}

void QtDialogWindow::SetItemText(int controlId, std::string_view text) noexcept
{
    // Only labels, buttons and edit boxes take text; lists, tab controls and unknown numbers are
    // left alone.
    QWidget* item = Item(controlId);
    if (auto* label = qobject_cast<QLabel*>(item))
        label->setText(FromUtf8(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(item))
        button->setText(FromUtf8(text));
    else if (auto* edit = qobject_cast<QLineEdit*>(item))
        edit->setText(FromUtf8(text));
}

std::string QtDialogWindow::GetItemText(int controlId) const noexcept
{
    QWidget* item = Item(controlId);
    if (auto* label = qobject_cast<QLabel*>(item))
        return ToUtf8(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(item))
        return ToUtf8(button->text());
    if (auto* edit = qobject_cast<QLineEdit*>(item))
        return ToUtf8(edit->text());
    // Other kinds of control, or an unknown number, give an empty string.
    return {};
}

void QtDialogWindow::EnableItem(int controlId, bool enable) noexcept
{
    if (QWidget* item = Item(controlId)) {
        item->setEnabled(enable);
        // A disabled control takes no mouse input at all, so a right click
        // on it reaches the page and opens the window menu as anywhere else.
        item->setAttribute(Qt::WA_TransparentForMouseEvents, !enable);
    }
}

bool QtDialogWindow::IsItemEnabled(int controlId) const noexcept
{
    const QWidget* item = Item(controlId);
    return item && item->isEnabled();
}

bool QtDialogWindow::IsChecked(int controlId) const noexcept
{
    // Any button counts, so a push button that is not checkable reads false.
    const auto* button = ItemAs<QAbstractButton>(controlId);
    return button && button->isChecked();
}

void QtDialogWindow::SetChecked(int controlId, bool checked) noexcept
{
    // setChecked does not emit clicked, so the program's change is not reported.
    if (auto* button = ItemAs<QAbstractButton>(controlId))
        button->setChecked(checked);
}

void QtDialogWindow::SetAccessibleName(const ControlTemplate& control, std::string_view name) noexcept
{
    if (QWidget* widget = Control(control))
        widget->setAccessibleName(FromUtf8(name));
}

std::size_t QtDialogWindow::Arrangements() const noexcept
{
    // There is one layout only, so the arrangement argument of RoomOf, MeasureText and
    // SetTextStyle is ignored.
    return 1;
}

LabelRoom QtDialogWindow::RoomOf(const ControlTemplate& label, std::size_t) const noexcept
{
    const auto* widget = qobject_cast<QLabel*>(Control(label));
    // An empty LabelRoom for a control that is not a label, or before Create.
    if (!widget || !m_widget)
        return {};
    // The room is the content width minus the margin on both sides: a contents width of 120 with a
    // margin of 2 leaves 116 pixels. The pixel size is that of the dialog font as actually
    // matched.
    return {.width = static_cast<double>(widget->contentsRect().width() - 2 * widget->margin()),
            .fontPixelSize = QFontInfo(m_widget->font()).pixelSize()};
}

QFont QtDialogWindow::FontFor(const TextStyle& style) const
{
    // Needs a built window: MeasureText tests m_widget first and SetTextStyle gets here only with
    // a built control. A zero field keeps the dialog font's value.
    QFont font = m_widget->font();
    if (style.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    if (style.pixelSize != 0)
        font.setPixelSize(style.pixelSize);
    return font;
}

double QtDialogWindow::MeasureText(const ControlTemplate&, std::string_view text, const TextStyle& style,
                                   std::size_t) const noexcept
{
    // The width is in pixels at the style's font; 0 before Create.
    return m_widget ? QFontMetrics(FontFor(style)).horizontalAdvance(FromUtf8(text)) : 0;
}

void QtDialogWindow::SetTextStyle(const ControlTemplate& label, const TextStyle& style, std::size_t) noexcept
{
    QWidget* widget = Control(label);
    if (!widget)
        return;
    const QFont font = FontFor(style);
    if (font != widget->font())
        widget->setFont(font);
}

void QtDialogWindow::ListReset(int controlId) noexcept
{
    if (auto* combo = ItemAs<QComboBox>(controlId)) {
        // Blocking keeps clear, which sets the current index to -1, from reporting a selection
        // change.
        const QSignalBlocker quiet(combo);
        combo->clear();
    }
}

void QtDialogWindow::ListAdd(int controlId, std::string_view item) noexcept
{
    if (auto* combo = ItemAs<QComboBox>(controlId)) {
        // Adding the first item to an empty list makes it the current one, which would otherwise
        // be reported as the user's choice.
        const QSignalBlocker quiet(combo);
        combo->addItem(FromUtf8(item));
    }
}

void QtDialogWindow::ListSelect(int controlId, int index) noexcept
{
    if (auto* combo = ItemAs<QComboBox>(controlId)) {
        const QSignalBlocker quiet(combo);
        // The program's own choice is not reported; -1 leaves no item selected.
        combo->setCurrentIndex(index);
    } else if (auto* tabs = ItemAs<TabControl>(controlId)) {
        // SetCurSel blocks the tab bar's signal itself.
        tabs->SetCurSel(index);
    }
}

int QtDialogWindow::ListSelection(int controlId) const noexcept
{
    // -1 for a control that is neither a list nor a tab control, as for a list with nothing
    // chosen.
    if (const auto* combo = ItemAs<QComboBox>(controlId))
        return combo->currentIndex();
    const auto* tabs = ItemAs<TabControl>(controlId);
    return tabs ? tabs->GetCurSel() : -1;
}

int QtDialogWindow::ListCount(int controlId) const noexcept
{
    // 0 for a control that is neither a list nor a tab control.
    if (const auto* combo = ItemAs<QComboBox>(controlId))
        return combo->count();
    const auto* tabs = ItemAs<TabControl>(controlId);
    return tabs ? tabs->GetItemCount() : 0;
}

std::string QtDialogWindow::ListItemText(int controlId, int index) const noexcept
{
    const auto* combo = ItemAs<QComboBox>(controlId);
    return combo ? ToUtf8(combo->itemText(index)) : std::string();
}

void QtDialogWindow::ListInsert(int controlId, int index, std::string_view text) noexcept
{
    // Only tab controls take inserted items; lists are filled with ListAdd.
    if (auto* tabs = ItemAs<TabControl>(controlId))
        tabs->InsertItem(index, FromUtf8(text));
}

PixelRect QtDialogWindow::TabPageArea(int controlId) const noexcept
{
    const auto* tabs = ItemAs<TabControl>(controlId);
    if (!tabs)
        return {};
    // The area is in the tab control's own pixels, not the dialog's; a control that is not a tab
    // control gives an empty rectangle.
    const QRect area = tabs->PageArea();
    return {area.x(), area.y(), area.width(), area.height()};
}

// The program shows and hides the pages itself; nothing asks the tabs for
// them.
void QtDialogWindow::TabSetPage(int, int, DialogWindow&) noexcept {}

// A program cannot add to the window manager's menu here, so the window's
// own menu is its context menu (right click, or the Menu key).
void QtDialogWindow::AppendWindowMenuItem(int command, std::string_view text) noexcept
{
    // Items keep their order, and the menu is built afresh each time it opens, so an item added
    // later shows up the next time.
    m_windowMenu.emplace_back(command, FromUtf8(text));
}

void QtDialogWindow::ExecWindowMenu(QMenu& menu, const QPoint& globalPos)
{
    // The menu given may already hold the edit box's own items; the window's items go after them.
    menu.setObjectName(QStringLiteral("windowMenu"));
    std::vector<std::pair<QAction*, int>> items;
    for (const auto& [command, text] : m_windowMenu) {
        QAction* action = menu.addAction(text);
        action->setData(command); // the command, for tools that read the menu
        items.emplace_back(action, command);
    }
    // exec waits until the menu closes and gives null when nothing was chosen, so dismissing
    // reports nothing; choosing one of the edit box's own items matches no entry here either.
    const QAction* chosen = menu.exec(globalPos);
    for (const auto& [action, command] : items) {
        if (action == chosen)
            m_events.WindowMenuChosen(command);
    }
}

// An edit box keeps its own menu (undo, copy, paste, ...), with the window
// menu's items after it.
void QtDialogWindow::ShowEditMenu(QLineEdit* edit, const QPoint& pos)
{
    QtDialogWindow* top = Of(m_widget->window());
    // createStandardContextMenu hands the menu to the caller, so the unique_ptr deletes it after
    // it closes.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    const QPoint globalPos = edit->mapToGlobal(pos);
    // Without window menu items only the edit box's own menu opens.
    if (!top || top->m_windowMenu.empty()) {
        menu->exec(globalPos);
        return;
    }
    menu->addSeparator();
    top->ExecWindowMenu(*menu, globalPos);
}

void QtDialogWindow::SetProgramIcon() noexcept
{
    if (!m_widget)
        return;
    // A hidden window defers the icon until its first paint, where paintEvent picks up the flag.
    if (m_widget->isVisible())
        m_widget->setWindowIcon(ProgramIcon());
    else
        m_iconPending = true;
}

void QtDialogWindow::MessageBox(std::string_view text, std::string_view caption, MessageIcon icon) noexcept
{
    // Before Create m_widget is null and the message opens with no owner window.
    ShowMessage(m_widget, FromUtf8(text), FromUtf8(caption), icon);
}

DialogWidget::DialogWidget(QtDialogWindow& owner, QWidget* host)
    : m_owner(owner)
{
    // A QDialog made with a parent is still a window of its own; a page is
    // a plain child of the control that holds it.
    if (host)
        setParent(host, Qt::Widget);
}

// The close box, or Escape that the dialog left to Qt.
void DialogWidget::reject()
{
    // QDialog::reject is not called, so the window does not close by itself; closing is left to
    // the dialog, which can end a modal run through EndDialog.
    m_owner.m_events.CloseRequested();
}

void DialogWidget::keyPressEvent(QKeyEvent* event)
{
    std::optional<Key> key;
    if (event->key() == Qt::Key_Escape)
        key = Key::Escape;
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        key = Key::Enter;
    // Only Escape and Enter are taken over; other keys go to QWidget's handler, bypassing
    // QDialog's default-button and Escape handling.
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The innermost dialog holding the focus gets the key first.
    m_owner.AtTheSeam([&] { m_owner.OfferKey(*key); });
    // Accepting keeps Qt from passing the key up to the parent widget, where a DialogWidget
    // holding this page would offer it a second time.
    event->accept();
}

void DialogWidget::paintEvent(QPaintEvent* event)
{
    if (m_owner.m_iconPending) {
        // The icon is no part of the first frame.
        m_owner.m_iconPending = false;
        // A zero-delay timer sets the icon from the event loop after this paint has finished.
        QTimer::singleShot(0, this, [this] { setWindowIcon(ProgramIcon()); });
    }
    QDialog::paintEvent(event);
    // Drawn after the dialog's own painting, so the border stays on top.
    if (m_owner.m_events.Template().thinBorder) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        // A one-pixel outline of a w by h rectangle covers w+1 by h+1 pixels, so the rectangle is
        // shrunk by one: a 200 by 100 window gets its border on columns 0 to 199 and rows 0 to 99.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// The window menu opens from anywhere in the window: a page, a label or a
// button passes the request on to the window that has the menu.
void DialogWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_owner.m_windowMenu.empty()) {
        // An ignored event travels to the parent widget, so a page with no items passes the
        // request to the dialog holding it.
        event->ignore();
        return;
    }
    m_owner.AtTheSeam([&] {
        // The menu is this window's own, opened at the click's screen position.
        QMenu menu(this);
        m_owner.ExecWindowMenu(menu, event->globalPos());
    });
}

} // namespace ui
