#include "app/CQuorinApp.h"

#include "QuorinVersion.h"
#include "ui/pages/CBackDlg.h"
#include "res/Strings.h"
#include "ui/qt/QtSetup.h"

#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

QtMessageHandler g_qtHandler = nullptr;

// Qt gives up with a fatal message (and an abort) when no platform plugin
// can open a display. Say so plainly and exit with a failure status instead.
void ExitOnFatalStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (g_qtHandler)
            g_qtHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "quorin: cannot open the window: %s\n", qPrintable(message));
    std::_Exit(EXIT_FAILURE);
}

// Why no window can be shown, or nullptr. With a platform named explicitly
// (offscreen, vnc, ...) Qt decides.
const char* DisplayProblem()
{
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        return nullptr;
    return "quorin: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set). "
           "Start it from a desktop session.";
}

// The session manager starts the program again with the session if it was
// running; there is no other state to save.
void RegisterForRestart()
{
    QObject::connect(qGuiApp, &QGuiApplication::saveStateRequest, qGuiApp, [](QSessionManager& manager) {
        manager.setRestartHint(QSessionManager::RestartIfRunning);
    });
}

} // namespace

int CQuorinApp::Run(int argc, char* argv[])
{
    if (const char* problem = DisplayProblem()) {
        std::fprintf(stderr, "%s\n", problem);
        return EXIT_FAILURE;
    }
    g_qtHandler = qInstallMessageHandler(ExitOnFatalStartupMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(g_qtHandler);

    QApplication::setApplicationName(QStringLiteral("Quorin"));
    QApplication::setApplicationVersion(QStringLiteral(QUORIN_VERSION_STRING));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORIN_APP_ID));
    RegisterForRestart();
    ui::UseDialogFontEverywhere();
    ui::LoadQtKoreanTexts();

    res::InstallTexts();
    CBackDlg mainWindow;
    // The first frame needs only the first page.
    mainWindow.SetPageCreation(CBackDlg::PageCreation::WhenFirstShown);
    if (const std::string advice = ui::MissingKoreanFontAdvice(); !advice.empty()) {
        // The window still opens; the advice is in English, which any font
        // can show, on standard error and over the window.
        std::fprintf(stderr, "quorin: %s\n", advice.c_str());
        mainWindow.Create();
        mainWindow.ShowWindow(true);
        QMessageBox::warning(nullptr, QStringLiteral("Quorin"), QString::fromStdString(advice));
    }
    mainWindow.DoModal();
    return EXIT_SUCCESS;
}
