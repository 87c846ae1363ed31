#include "app/Platform.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <cstdlib>

namespace platform {

std::optional<std::string> DisplayProblem()
{
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    // With a platform named explicitly (offscreen, vnc, ...) Qt decides.
    if (isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        return std::nullopt;
    return "quorin: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set). "
           "Start it from a desktop session.";
}

void RegisterForRestart()
{
    // The session manager starts the program again with the session if it
    // was running; there is no other state to save.
    QObject::connect(qGuiApp, &QGuiApplication::saveStateRequest, qGuiApp, [](QSessionManager& manager) {
        manager.setRestartHint(QSessionManager::RestartIfRunning);
    });
}

} // namespace platform
