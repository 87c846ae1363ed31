// The least a Qt Widgets program showing Korean text does at start-up: one
// dialog with one label, in the font the program's dialogs ask for (the
// same families and size as ui/qt/DialogUnits.cpp). measure.sh times the
// program against it.
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    QDialog dialog;
    QFont font;
    font.setFamilies(
        { QStringLiteral("Malgun Gothic"), QStringLiteral("NanumGothic"), QStringLiteral("Noto Sans CJK KR") });
    font.setPointSize(9);
    dialog.setFont(font);
    new QLabel(QStringLiteral("모아셈"), &dialog);
    return dialog.exec();
}
