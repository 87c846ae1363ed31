#include "ui/qt/TabControl.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace ui {

TabControl::TabControl(QWidget* parent)
    : QWidget(parent)
    , m_bar(new QTabBar(this))
{
    // The strip takes no Tab focus (the control has no tab stop); the
    // keyboard turns the tabs with Ctrl+Tab and Ctrl+PgDn instead.
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(false);
    connect(m_bar, &QTabBar::currentChanged, this, &TabControl::SelectionChanged);
}

void TabControl::InsertItem(int index, const QString& text)
{
    // The first tab inserted becomes the current one; that is no user's pick.
    const QSignalBlocker quiet(m_bar);
    m_bar->insertTab(index, text);
    m_bar->resize(width(), m_bar->sizeHint().height());
}

int TabControl::GetCurSel() const
{
    return m_bar->currentIndex();
}

void TabControl::SetCurSel(int index)
{
    const QSignalBlocker quiet(m_bar);
    m_bar->setCurrentIndex(index);
}

int TabControl::GetItemCount() const
{
    return m_bar->count();
}

QRect TabControl::PageArea() const
{
    const QStyleOptionTabWidgetFrame frame = FrameOption();
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &frame, this);
}

// The frame as a tab widget with its tabs on top has it.
QStyleOptionTabWidgetFrame TabControl::FrameOption() const
{
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = m_bar->size();
    frame.tabBarRect = m_bar->geometry();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return frame;
}

void TabControl::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame = FrameOption();
    frame.rect = rect().adjusted(0, m_bar->height() - 1, 0, 0);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void TabControl::resizeEvent(QResizeEvent*)
{
    m_bar->resize(width(), m_bar->sizeHint().height());
}

} // namespace ui
