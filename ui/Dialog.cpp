#include "ui/Dialog.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "ui/DataExchange.h"
#include "ui/DialogBuilder.h"
#include "ui/DialogUnits.h"
#include "ui/MessageBox.h"
#include "ui/Utf8.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <exception>

namespace ui {
namespace {

const DialogTemplate& TemplateById(int id)
{
    const DialogTemplate* found = res::FindDialogTemplate(id);
    Q_ASSERT_X(found, "ui::Dialog", "no dialog template with this number");
    return *found;
}

} // namespace

Dialog::Dialog(int templateId)
    : m_template(TemplateById(templateId))
{
    setObjectName(FromUtf8(m_template.className));
}

bool Dialog::Create(QWidget* parent)
{
    setParent(parent, Qt::Widget);
    EnsureCreated();
    if (m_template.visibleWhenCreated)
        show();
    return true;
}

int Dialog::DoModal(QWidget* owner)
{
    if (owner)
        setParent(owner->window(), windowFlags());
    return exec();
}

void Dialog::EnsureCreated()
{
    if (m_created)
        return;
    m_created = true;

    setFont(DialogFont(m_template.pointSize));
    const BaseUnits units = BaseUnitsOf(font());
    const QSize size = ToPixels({0, 0, m_template.width, m_template.height}, units).size();
    if (m_template.kind == DialogKind::Popup) {
        setWindowTitle(FromUtf8(m_template.caption));
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (m_template.minimizeBox)
            flags |= Qt::WindowMinimizeButtonHint;
        setWindowFlags(flags);
        setFixedSize(size);
    } else {
        // A page paints its own background over whatever holds it.
        setAutoFillBackground(true);
        resize(size);
    }
    m_items = BuildControls(m_template, this, units);
    // The standard command buttons end the dialog as Enter and Escape do.
    if (auto* ok = ItemAs<QPushButton>(res::IDOK))
        connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    if (auto* cancel = ItemAs<QPushButton>(res::IDCANCEL))
        connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    OnInitDialog();
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    DataExchange dx(*this, saveAndValidate);
    try {
        DoDataExchange(dx);
    } catch (const std::exception&) {
        ShowMessage(this, QStringLiteral("내부 응용 프로그램 오류입니다."));
        return false;
    }
    return !dx.Failed();
}

QWidget* Dialog::Item(int controlId) const
{
    const auto it = m_items.find(controlId);
    return it == m_items.end() ? nullptr : it->second;
}

void Dialog::SetItemText(int controlId, const QString& text)
{
    QWidget* item = Item(controlId);
    if (auto* label = qobject_cast<QLabel*>(item))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(item))
        button->setText(text);
}

QString Dialog::ItemText(int controlId) const
{
    QWidget* item = Item(controlId);
    if (auto* label = qobject_cast<QLabel*>(item))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(item))
        return button->text();
    return {};
}

void Dialog::EnableItem(int controlId, bool enable)
{
    if (QWidget* item = Item(controlId))
        item->setEnabled(enable);
}

bool Dialog::IsChecked(int controlId) const
{
    const auto* button = ItemAs<QAbstractButton>(controlId);
    return button && button->isChecked();
}

void Dialog::SetChecked(int controlId, bool checked)
{
    if (auto* button = ItemAs<QAbstractButton>(controlId)) {
        // Setting a state from the program is no click: no handler runs.
        const QSignalBlocker quiet(button);
        button->setChecked(checked);
    }
}

void Dialog::setVisible(bool visible)
{
    if (visible)
        EnsureCreated();
    QDialog::setVisible(visible);
}

void Dialog::reject()
{
    OnCancel();
}

void Dialog::DoDataExchange(DataExchange&) {}

bool Dialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void Dialog::OnOK()
{
    if (UpdateData(true))
        done(Accepted);
}

void Dialog::OnCancel()
{
    done(Rejected);
}

bool Dialog::PreTranslateKey(const QKeyEvent&)
{
    return false;
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    if (PreTranslateKey(*event)) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        OnCancel();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PressDefaultButtonOrOk();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void Dialog::PressDefaultButtonOrOk()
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
    OnOK();
}

void Dialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (m_template.thinBorder) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace ui
