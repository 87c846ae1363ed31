#pragma once

#include "ui/pages/CBackDlg.h"
#include "ui/dialog/Dialog.h"
#include "ui/qt/QtDialogWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTimer>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Lets GoogleTest print Qt strings in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace guitest {

// What a modal window showed before the watcher closed it.
struct ShownModal {
    QString objectName; // "CAboutDlg", or the class of a message box
    QString title;
    QString text; // a message box's text
    int icon = 0; // a message box's QMessageBox::Icon
    QStringList buttons;
};

// Watches for modal windows while an action runs (a click that opens a
// message box or the About box), records each one and closes it, the way a
// user would: a message box by its button, anything else with Escape.
class ModalWatcher {
public:
    ModalWatcher();
    ~ModalWatcher();

    const std::vector<ShownModal>& Shown() const { return m_shown; }
    // The texts of the message boxes shown, in order.
    QStringList Messages() const;

private:
    void Poll();

    QTimer m_timer;
    std::vector<ShownModal> m_shown;
};

// A main window, shown, with its three pages, as the program starts it.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CBackDlg& Main() { return *m_main; }
    CQuorinDlg& Efficiency() { return m_main->m_effPage; }
    CCalAtkDlg& Attack() { return m_main->m_atkPage; }
    CalStatDlg& StatPercent() { return m_main->m_statPage; }

    // Clicks a tab as the user does.
    void ClickTab(int index);

private:
    std::unique_ptr<CBackDlg> m_main;
};

// The Qt window of a dialog, where tests find its widgets.
inline ui::DialogWidget& Widget(const ui::Dialog& dialog)
{
    return *ui::WindowOf(dialog).Widget();
}

// The strip of tabs of the main window's tab control.
QTabBar* TabBar(const CBackDlg& main);

// Controls found by their number, as tests and accessibility tools do.
QLineEdit* Edit(const ui::Dialog& dialog, int id);
QPushButton* Button(const ui::Dialog& dialog, int id);
QCheckBox* CheckBox(const ui::Dialog& dialog, int id);
QComboBox* Combo(const ui::Dialog& dialog, int id);
QLabel* Label(const ui::Dialog& dialog, int id);

// Replaces an edit box's text by typing, as the user does.
void Type(QLineEdit* edit, const QString& text);
void Click(QPushButton* button);
// Clicks a check box on its indicator.
void Click(QCheckBox* box);
// Picks an item of a drop-down list with the keyboard.
void Pick(QComboBox* combo, const QString& item);
// Presses a key on the widget that has the focus in `window`.
void PressKey(QWidget* window, Qt::Key key);

} // namespace guitest
