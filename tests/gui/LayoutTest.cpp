// The dialogs as their templates lay them out: dialog units to pixels, the
// place and order of every control, names for code and screen readers, and
// every text fully visible in its box with the font actually used.
#include "GuiTestSupport.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "ui/pages/CAboutDlg.h"
#include "ui/qt/DialogUnits.h"
#include "ui/qt/TabControl.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>

namespace guitest {
namespace {

// Every pixel rectangle the layout tests compare is derived from these base units, so a different
// font or different units would change them all.
TEST(DialogUnits, ComeFromTheKoreanFont)
{
    const QFont font = ui::DialogFont(9);
    const QString family = QFontInfo(font).family();
    // This machine has NanumGothic (the test command installs it) and never
    // Malgun Gothic; another Korean font would change every pixel below.
    ASSERT_EQ(family, "NanumGothic");
    const ui::BaseUnits units = ui::BaseUnitsOf(font);
    EXPECT_EQ(units.x, 7);
    EXPECT_EQ(units.y, 14);
}

// Every dialog of the program, made as the program makes it.
class EveryDialog : public MainWindowTest {
protected:
    // The About box is created and shown next to the fixture's main window, so that m_dialogs
    // holds all five dialogs. Their order matches the expected names in IsNamedAfterItsClass.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_about.Create();
        m_about.ShowWindow(true);
        m_dialogs = {&Main(), &Efficiency(), &Attack(), &StatPercent(), &m_about};
    }
    void TearDown() override
    {
        // The About box is hidden before the main window is torn down.
        m_about.ShowWindow(false);
        MainWindowTest::TearDown();
    }

    CAboutDlg m_about;
    std::vector<ui::Dialog*> m_dialogs;
};

TEST_F(EveryDialog, IsNamedAfterItsClass)
{
    QStringList names;
    for (const ui::Dialog* dialog : m_dialogs)
        names << Widget(*dialog).objectName();
    EXPECT_EQ(names, QStringList({"CBackDlg", "CQuorinDlg", "CCalAtkDlg", "CalStatDlg", "CAboutDlg"}));
}

TEST_F(EveryDialog, PlacesEachControlAtItsTemplateRectangle)
{
    // For each dialog this checks two things. Each addressed control must sit at its template
    // rectangle, converted to pixels with the dialog font's base units. The "ctl" children must
    // have been created in template order.
    for (const ui::Dialog* dialog : m_dialogs) {
        const ui::DialogTemplate& layout = dialog->Template();
        const ui::BaseUnits units = ui::BaseUnitsOf(Widget(*dialog).font());
        QStringList created;
        // children() lists the children in the order they were given this parent, so `created`
        // reflects creation order.
        for (const QObject* child : Widget(*dialog).children()) {
            if (child->objectName().startsWith("ctl"))
                created << child->objectName();
        }
        QStringList listed;
        for (const ui::ControlTemplate& control : layout.controls) {
            // Unaddressed controls are left out of `listed`. Because `created` keeps only children
            // named "ctl…", the equality below also requires that such controls carry no such
            // name.
            if (control.id == ui::kUnaddressed)
                continue;
            listed << QStringLiteral("ctl%1").arg(control.id);
            const QWidget* widget = Widget(*dialog).Item(control.id);
            ASSERT_NE(widget, nullptr);
            const QRect expected = ui::ToQRect(control.rect, units);
            EXPECT_EQ(widget->pos(), expected.topLeft()) << listed.back().toStdString();
            EXPECT_EQ(widget->width(), expected.width()) << listed.back().toStdString();
            if (control.kind != ui::ControlKind::ComboBox) { // its template height includes the list
                EXPECT_EQ(widget->height(), expected.height()) << listed.back().toStdString();
            }
        }
        EXPECT_EQ(created, listed) << "creation order of " << Widget(*dialog).objectName().toStdString();
    }
    // The main window's client area is its template's size.
    EXPECT_EQ(Widget(Main()).size(), ui::ToQRect({0, 0, 456, 271}, ui::BaseUnitsOf(Widget(Main()).font())).size());
}

// Walks the focus chain once round, from control `first` back to it. It keeps only widgets that
// accept Tab focus and are direct children of the dialog, so widgets of other pages or nested
// deeper are skipped. `first` must name a control of the dialog.
QStringList TabOrder(const ui::Dialog& dialog, int first)
{
    QStringList order;
    QWidget* start = Widget(dialog).Item(first);
    QWidget* widget = start;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->parentWidget() == &Widget(dialog))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != start);
    return order;
}

TEST_F(EveryDialog, TabKeyFollowsTheTemplateOrder)
{
    // Each list starts at the page's first input and follows the chain round, so it shows the
    // whole cycle in Tab order.
    EXPECT_EQ(TabOrder(Efficiency(), 1035),
              QStringList({"ctl1035", "ctl1036", "ctl1037", "ctl1038", "ctl1039", "ctl1040", "ctl1041", "ctl1042",
                           "ctl1043", "ctl1044", "ctl1045", "ctl1046", "ctl1047",
                           // the option boxes in reading order, the left column first, then "?"
                           "ctl1000", "ctl1001", "ctl1002", "ctl1003", "ctl1004", "ctl1005", "ctl1006", "ctl1007",
                           "ctl1048"}));
    EXPECT_EQ(TabOrder(Attack(), 1050), QStringList({"ctl1050", "ctl1051", "ctl1035", "ctl1036", "ctl1037", "ctl1038",
                                                     "ctl1039", "ctl1040", "ctl1052", "ctl1053"}));
    EXPECT_EQ(TabOrder(StatPercent(), 1124),
              QStringList({"ctl1124", "ctl1035", "ctl1036", "ctl1037", "ctl1126", "ctl1127"}));
}

// What the accessibility interface hands a screen reader as an input's
// name. On Linux a combo box reports its current item as its name and is
// announced by the label it is labelled by.
QString SpokenName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        return {};
#ifndef Q_OS_WIN
    if (qobject_cast<QComboBox*>(widget)) {
        // Each relation pairs the labelling interface with its relation type. The label's own Name
        // is what gets spoken. With no label relation, the result is an empty string.
        const auto labels = accessible->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
    }
#endif
    return accessible->text(QAccessible::Name);
}

TEST_F(EveryDialog, ScreenReadersNameEachInputAfterItsCaption)
{
    struct Case {
        ui::Dialog* dialog;
        int id;
        const char* name;
    };
    const Case cases[] = {
        {&Efficiency(), 1035, "1. 크리율 (%) :"},
        {&Efficiency(), 1036, "2. 크리댐 (%) :"},
        {&Efficiency(), 1037, "3. 주스탯퍼 (%) :"},
        {&Efficiency(), 1038, "4. 스탯창 주스탯 :"},
        {&Efficiency(), 1039, "5. 스탯퍼 미적용 주스탯 :"},
        {&Efficiency(), 1040, "6. 스탯창 부스탯 :"},
        {&Efficiency(), 1041, "7. 총 공격력(마력) :"},
        {&Efficiency(), 1042, "8. 공격력(마력)퍼 (%) :"},
        {&Efficiency(), 1043, "9. 보공+댐퍼(%) :"},
        {&Efficiency(), 1044, "10. 몬스터 방어율 (%) :"},
        {&Efficiency(), 1045, "11. 방어율 무시 (%) :"},
        {&Attack(), 1050, "1. 직업 :"},
        {&Attack(), 1051, "2. 사용 무기 :"},
        {&Attack(), 1035, "3. 최대 스탯 공격력 :"},
        {&Attack(), 1036, "4. 스탯창 주스탯 :"},
        {&Attack(), 1037, "5. 스탯창 부스탯 :"},
        {&Attack(), 1038, "6. 대미지퍼(%) :"},
        {&Attack(), 1039, "7. 최종 대미지퍼(%) :"},
        {&Attack(), 1040, "8. 공격력(마력)퍼(%) :"},
        {&StatPercent(), 1124, "1. 메용 스킬 수치(%) :"},
        {&StatPercent(), 1035, "2. 스탯의 AP 수치(기본 4포함) :"},
        {&StatPercent(), 1036, "3. 메용 사용 전 스탯 수치 :"},
        {&StatPercent(), 1037, "4. 메용 사용 후 스탯 수치 :"},
    };
    for (const Case& c : cases) {
        QWidget* input = Widget(*c.dialog).Item(c.id);
        const std::string where = Widget(*c.dialog).objectName().toStdString() + " " + std::to_string(c.id);
        // Both the widget's accessibleName and what the accessibility interface reports are
        // checked. The spoken name is trimmed first, since captions may carry surrounding blanks.
        EXPECT_EQ(input->accessibleName(), c.name) << where;
        EXPECT_EQ(SpokenName(input).trimmed(), c.name) << where;
    }
    // Result labels have no caption, so a screen reader names them by their current text, here the
    // start text before any calculation.
    EXPECT_EQ(SpokenName(Widget(Efficiency()).Item(res::IDC_RESULT_FIRST)), "주스탯 +0.00000");
    EXPECT_EQ(SpokenName(Widget(Attack()).Item(res::IDC_ATK_RESULT)), "계산된 공격력(마력) : 0");
}

// The room a text has inside its control, as the style draws it.
int TextRoom(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style's contents rectangle is the part of the button where the text is drawn,
        // without the frame and padding.
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    const auto* label = static_cast<const QLabel*>(widget);
    // For a label, this is the contents width minus its margin on both sides.
    return label->contentsRect().width() - 2 * label->margin();
}

TEST_F(EveryDialog, EveryTextFitsItsBox)
{
    for (const ui::Dialog* dialog : m_dialogs) {
        // Only the dialog's direct children are checked. Widgets that are neither labels nor
        // buttons, or that have no text, are skipped.
        for (QWidget* widget : Widget(*dialog).findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            QString text;
            if (const auto* label = qobject_cast<QLabel*>(widget))
                text = label->text();
            else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
                text = button->text();
            if (text.isEmpty())
                continue;
            const QFontMetrics metrics(widget->font());
            const std::string where = Widget(*dialog).objectName().toStdString() + " \"" + text.toStdString() + "\"";
            // A trailing blank needs no room.
            EXPECT_LE(metrics.horizontalAdvance(text.trimmed()), TextRoom(widget)) << where;
            // The font's line height must also fit inside the control's height.
            EXPECT_LE(metrics.height(), widget->height()) << where;
        }
    }
    QTabBar* tabs = TabBar(Main());
    const QFontMetrics metrics(tabs->font());
    for (int i = 0; i < tabs->count(); ++i) {
        // Each tab's text must fit its tab rectangle, and the tab's right edge must lie within the
        // width of control 1049.
        EXPECT_LE(metrics.horizontalAdvance(tabs->tabText(i)), tabs->tabRect(i).width()) << i;
        EXPECT_LE(tabs->tabRect(i).right(), Widget(Main()).Item(1049)->width()) << i;
    }
}

TEST(AboutBox, ShowsTheIconTwoLinesAndItsButton)
{
    CAboutDlg about;
    about.Create();
    about.ShowWindow(true);
    EXPECT_EQ(Widget(about).windowTitle(), "모아셈 정보");
    QStringList texts;
    int icons = 0;
    // Labels showing a pixmap count as the icon, and every other label counts as a text line.
    // findChildren returns them in creation order, so texts[0] is the first text label.
    for (const QLabel* label : Widget(about).findChildren<QLabel*>()) {
        if (!label->pixmap().isNull())
            ++icons;
        else
            texts << label->text();
    }
    EXPECT_EQ(icons, 1);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].contains("모아셈"));
    EXPECT_TRUE(texts[0].contains('&')); // shown as it stands, not as a mnemonic
    // The version shown is the major and minor number of the build's own.
    const QStringList version = QStringLiteral(QUORIN_TEST_PROJECT_VERSION).split('.');
    // Only the first two dot-separated parts of the build's version are shown; any further part is
    // dropped.
    EXPECT_EQ(texts[0], QStringLiteral("모아셈 %1.%2  만든 이: Quorin & 친구들").arg(version[0], version[1]));
    QPushButton* ok = Button(about, ui::kIdOk);
    EXPECT_EQ(ok->text(), "확인");
    EXPECT_TRUE(ok->isDefault());
}

TEST(AboutBox, ClosesWithEnterEscapeAndItsButton)
{
    struct Case {
        const char* how;
        std::function<void(CAboutDlg&)> close;
        int result;
    };
    // Enter and the button end the box with kIdOk; Escape and the close box end it with kIdCancel.
    const Case cases[] = {
        {"Enter", [](CAboutDlg& about) { QTest::keyClick(&Widget(about), Qt::Key_Return); }, ui::kIdOk},
        {"Escape", [](CAboutDlg& about) { QTest::keyClick(&Widget(about), Qt::Key_Escape); }, ui::kIdCancel},
        {"Button", [](CAboutDlg& about) { Click(Button(about, ui::kIdOk)); }, ui::kIdOk},
        {"CloseBox", [](CAboutDlg& about) { Widget(about).close(); }, ui::kIdCancel},
    };
    for (const Case& c : cases) {
        CAboutDlg about;
        // DoModal blocks until the box ends, so the close is queued to run once DoModal's event
        // loop is running. The [&] capture is valid because DoModal does not return before the
        // queued close fires.
        QTimer::singleShot(0, [&] { c.close(about); });
        EXPECT_EQ(about.DoModal(), c.result) << c.how;
        EXPECT_FALSE(Widget(about).isVisible()) << c.how;
    }
}

} // namespace
} // namespace guitest
