#include "app/Platform.h"

#include <windows.h>

namespace platform {

std::optional<std::string> DisplayProblem()
{
    return std::nullopt;
}

void RegisterForRestart()
{
    // Restart only: no recovery, autosave or reopening of files.
    RegisterApplicationRestart(L"", 0);
}

} // namespace platform
