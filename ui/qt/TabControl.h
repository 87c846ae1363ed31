#pragma once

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
    // Selects a tab as if the user had picked it.
    void SelectByUser(int index);
    int GetItemCount() const;
    // Where a tab's name is drawn, in this control's pixels.
    QRect LabelRect(int index) const;
    QTabBar* TabBar() const { return m_bar; }

signals:
    void SelectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* m_bar;
};

} // namespace ui
