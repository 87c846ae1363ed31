// Runs the Qt GUI and page tests on Qt's offscreen platform unless another is
// asked for, with Qt set up as the program sets it up: the dialogs' font and
// Qt's Korean texts, and the program's texts handed to the dialogs.
#include "res/Strings.h"
#include "ui/qt/QtSetup.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8());
    QApplication application(argc, argv);
    // As the program starts.
    res::InstallTexts();
    ui::UseDialogFontEverywhere();
    ui::LoadQtKoreanTexts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
