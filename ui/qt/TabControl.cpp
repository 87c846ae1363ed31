#include "ui/qt/TabControl.h"

#include <QFontMetrics>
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

void TabControl::SelectByUser(int index)
{
    m_bar->setCurrentIndex(index);
}

int TabControl::GetItemCount() const
{
    return m_bar->count();
}

// The style centres a tab's name in the tab: a line of the bar's font.
QRect TabControl::LabelRect(int index) const
{
    const QRect tab = m_bar->tabRect(index);
    const int lineHeight = QFontMetrics(m_bar->font()).height();
    const int top = tab.center().y() - lineHeight / 2;
    return QRect(tab.x(), top, tab.width(), lineHeight + 1).translated(m_bar->pos());
}

void TabControl::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, m_bar->height() - 1, 0, 0);
    frame.tabBarSize = m_bar->size();
    frame.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void TabControl::resizeEvent(QResizeEvent*)
{
    m_bar->resize(width(), m_bar->sizeHint().height());
}

} // namespace ui
