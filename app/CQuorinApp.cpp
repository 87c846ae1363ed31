#include "app/CQuorinApp.h"

#include "app/CBackDlg.h"
#include "app/Platform.h"

#include "QuorinVersion.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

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

} // namespace

int CQuorinApp::Run(int argc, char* argv[])
{
    if (const auto problem = platform::DisplayProblem()) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return EXIT_FAILURE;
    }
    g_qtHandler = qInstallMessageHandler(ExitOnFatalStartupMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(g_qtHandler);

    QApplication::setApplicationName(QStringLiteral("Quorin"));
    QApplication::setApplicationVersion(QStringLiteral(QUORIN_VERSION_STRING));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORIN_APP_ID));
    platform::RegisterForRestart();

    CBackDlg mainWindow;
    mainWindow.DoModal();
    return EXIT_SUCCESS;
}
