#pragma once

#include <QStyleOptionTabWidgetFrame>
#include <QWidget>

class QTabBar;

namespace ui {

// A strip of tabs over a framed area. Pages are ordinary children placed by
// the owner; the control only tells which tab is selected and reports a
// change that the user made, never one made by the program.
class TabControl : public QWidget {
    Q_OBJECT

public:
    explicit TabControl(QWidget* parent = nullptr);

    void InsertItem(int index, const QString& text);
    int GetCurSel() const;
    // Selects a tab without reporting it.
    void SetCurSel(int index);
    int GetItemCount() const;
    // Where pages go, in this control's pixels: inside the frame, below the
    // tabs, as the style lays out a tab widget's contents.
    QRect PageArea() const;
    QTabBar* TabBar() const { return m_bar; }

signals:
    void SelectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QStyleOptionTabWidgetFrame FrameOption() const;

    QTabBar* m_bar;
};

} // namespace ui
