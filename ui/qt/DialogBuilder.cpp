#include "ui/qt/DialogBuilder.h"

#include "ui/qt/ProgramIcon.h"
#include "ui/qt/TabControl.h"
#include "ui/qt/Utf8.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QProxyStyle>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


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
    label->setPixmap(ProgramIcon().pixmap(kIconPixels, kIconPixels));
    label->setFixedSize(kIconPixels, kIconPixels);
    return label;
}

// Drop-down lists open as a scrolling list below the box, a window's height
// at most, rather than as a menu over it as tall as all its items.
class ScrollingListStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// About a window's height of items in the list at a time.
constexpr int kVisibleListItems = 16;

QWidget* MakeComboBox(const ControlTemplate& control, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    static ScrollingListStyle* const style = [] {
        auto* proxy = new ScrollingListStyle;
        proxy->setParent(qApp);
        return proxy;
    }();
    combo->setStyle(style);
    combo->setMaxVisibleItems(kVisibleListItems);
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
    QRect rect = ToQRect(control.rect, units);
    if (control.kind == ControlKind::Icon)
        rect.setSize(widget->size());
    // A combo box's template height includes its dropped-down list.
    if (control.kind == ControlKind::ComboBox)
        rect.setHeight(std::min(rect.height(), widget->sizeHint().height()));
    widget->setGeometry(rect);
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

std::vector<QWidget*> BuildControls(const DialogTemplate& dialog, QWidget* parent, BaseUnits units)
{
    std::vector<QWidget*> controls;
    for (const ControlTemplate& control : dialog.controls) {
        QWidget* widget = MakeWidget(control, parent);
        widget->setFocusPolicy(FocusPolicyOf(control));
        Place(widget, control, units);
        if (control.id != kUnaddressed)
            widget->setObjectName(QStringLiteral("ctl%1").arg(control.id));
        controls.push_back(widget);
    }
    // A caption labels the control it names, for the keyboard and for
    // screen readers.
    for (const ControlTemplate& control : dialog.controls) {
        if (control.captionOf == 0)
            continue;
        const ControlTemplate* target = dialog.Find(control.captionOf);
        if (target)
            static_cast<QLabel*>(controls[dialog.IndexOf(control)])->setBuddy(controls[dialog.IndexOf(*target)]);
    }
    return controls;
}

} // namespace ui
