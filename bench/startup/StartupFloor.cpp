// The least a Qt Widgets program showing Korean text does at start-up: one
// dialog with one label, in the font the program's dialogs ask for (the
// same families and size as ui/qt/DialogUnits.cpp). measure.sh times the
// program against it.
//
//   quorin_startup_floor [--size WIDTHxHEIGHT]
//
// With --size the dialog is made that large: measure.sh runs it at the
// program's window size too, which tells what the window's area costs
// (its back buffer, filling it, sending it to the X server) from what its
// controls and texts cost.
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    int width = 0;
    int height = 0;
    if (argc == 3 && std::strcmp(argv[1], "--size") == 0) {
        if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
            std::fprintf(stderr, "quorin_startup_floor: --size takes WIDTHxHEIGHT, e.g. 684x440\n");
            return 64;
        }
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: quorin_startup_floor [--size WIDTHxHEIGHT]\n");
        return 64;
    }

    QDialog dialog;
    QFont font;
    font.setFamilies(
        { QStringLiteral("Malgun Gothic"), QStringLiteral("NanumGothic"), QStringLiteral("Noto Sans CJK KR") });
    font.setPointSize(9);
    dialog.setFont(font);
    new QLabel(QStringLiteral("모아셈"), &dialog);
    if (width > 0)
        dialog.setFixedSize(width, height);
    return dialog.exec();
}
