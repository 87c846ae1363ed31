// Renders the main window on each of its three tabs, after a Calculate on
// each page, to PNG files: the pictures in the README. Run by
// scripts/assets/make-pictures.sh on Qt's offscreen platform.
#include "ui/pages/CBackDlg.h"
#include "res/ResourceIds.h"
#include "res/Strings.h"
#include "ui/qt/QtDialogWindow.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));

    res::InstallTexts();
    CBackDlg window;
    window.Create();
    window.ShowWindow(true);
    QWidget& shown = *ui::WindowOf(window).Widget();
    if (!QTest::qWaitForWindowExposed(&shown))
        return 1;

    struct Tab {
        const char* file;
        ui::Dialog* page;
        int calculate;
    };
    const Tab tabs[] = {
        {"tab-efficiency.png", &window.m_effPage, res::IDC_EFF_CALCULATE},
        {"tab-attack.png", &window.m_atkPage, res::IDC_ATK_CALCULATE},
        {"tab-stat-percent.png", &window.m_statPage, res::IDC_STAT_CALCULATE},
    };
    // The attack and stat-percent results carry over to the first tab, so
    // it is calculated last.
    for (int index : {1, 2, 0}) {
        auto* bar = shown.findChild<QTabBar*>();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QTest::mouseClick(ui::WindowOf(*tabs[index].page).ItemAs<QPushButton>(tabs[index].calculate), Qt::LeftButton);
        const QString path = out.filePath(QString::fromLatin1(tabs[index].file));
        if (!shown.grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
