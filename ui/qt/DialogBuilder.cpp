#include "ui/qt/DialogBuilder.h"

#include "ui/qt/ProgramIcon.h"
#include "ui/qt/TabControl.h"
#include "ui/qt/Utf8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace ui {
namespace {

Qt::Alignment AlignmentOf(const ControlTemplate& control)
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (control.align == TextAlign::Center)
        horizontal = Qt::AlignHCenter;
    else if (control.align == TextAlign::Right)
        horizontal = Qt::AlignRight;
    return horizontal | (control.centerVertically ? Qt::AlignVCenter : Qt::AlignTop);
}

QWidget* MakeStatic(const ControlTemplate& control, QWidget* parent)
{
    auto* label = new QLabel(FromUtf8(control.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(AlignmentOf(control));
    return label;
}

QWidget* MakeIcon(QWidget* parent)
{
    // Like a Windows icon control, the box takes the size of the icon.
    auto* label = new QLabel(parent);
    label->setPixmap(ProgramIcon().pixmap(32, 32));
    label->setFixedSize(32, 32);
    return label;
}

QWidget* MakeComboBox(const ControlTemplate& control, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    for (std::string_view item : control.initialItems)
        combo->addItem(FromUtf8(item));
    return combo;
}

QWidget* MakeWidget(const ControlTemplate& control, QWidget* parent)
{
    switch (control.kind) {
    case ControlKind::Static:
        return MakeStatic(control, parent);
    case ControlKind::Icon:
        return MakeIcon(parent);
    case ControlKind::Edit:
        return new QLineEdit(parent);
    case ControlKind::PushButton: {
        auto* button = new QPushButton(FromUtf8(control.text), parent);
        // Only the template's default button answers Enter from elsewhere in
        // the dialog; Qt would otherwise make the first button the default.
        button->setAutoDefault(false);
        button->setDefault(control.defaultButton);
        return button;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(parent);
    case ControlKind::ComboBox:
        return MakeComboBox(control, parent);
    case ControlKind::TabControl:
        return new TabControl(parent);
    }
    return nullptr;
}

void Place(QWidget* widget, const ControlTemplate& control, BaseUnits units)
{
    QRect rect = ToPixels(control.rect, units);
    if (control.kind == ControlKind::Icon)
        rect.setSize(widget->size());
    // A combo box's template height includes its dropped-down list.
    if (control.kind == ControlKind::ComboBox)
        rect.setHeight(std::min(rect.height(), widget->sizeHint().height()));
    widget->setGeometry(rect);
}

// The layouts were drawn for Malgun Gothic; the Korean fonts of other systems
// run a little wider. A caption that would be clipped is set just tight
// enough to show in full (a trailing blank needs no room).
void FitTextIntoBox(QLabel* label)
{
    const QString visible = label->text().trimmed();
    const int room = label->contentsRect().width();
    constexpr double kStep = 0.1;
    constexpr double kTightest = -1.5;
    QFont font = label->font();
    for (double spacing = -kStep; QFontMetrics(font).horizontalAdvance(visible) > room && spacing >= kTightest;
         spacing -= kStep) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    if (font != label->font())
        label->setFont(font);
}

Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& control)
{
    switch (control.kind) {
    case ControlKind::Static:
    case ControlKind::Icon:
        return Qt::NoFocus;
    default:
        // A control without a tab stop still takes focus when clicked.
        return control.tabStop ? Qt::StrongFocus : Qt::ClickFocus;
    }
}

} // namespace

std::map<int, QWidget*> BuildControls(const DialogTemplate& dialog, QWidget* parent, BaseUnits units)
{
    std::map<int, QWidget*> numbered;
    std::vector<std::pair<QLabel*, int>> captions;
    for (const ControlTemplate& control : dialog.controls) {
        QWidget* widget = MakeWidget(control, parent);
        widget->setFocusPolicy(FocusPolicyOf(control));
        Place(widget, control, units);
        if (control.kind == ControlKind::Static)
            FitTextIntoBox(static_cast<QLabel*>(widget));
        if (control.id != kUnaddressed) {
            widget->setObjectName(QStringLiteral("ctl%1").arg(control.id));
            numbered[control.id] = widget;
        }
        if (control.captionOf != 0)
            captions.emplace_back(static_cast<QLabel*>(widget), control.captionOf);
    }
    // A screen reader names each input after its caption.
    for (const auto& [caption, target] : captions) {
        if (const auto it = numbered.find(target); it != numbered.end()) {
            caption->setBuddy(it->second);
            it->second->setAccessibleName(caption->text().trimmed());
        }
    }
    return numbered;
}

} // namespace ui
