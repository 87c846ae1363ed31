#pragma once

#include <optional>
#include <string>

// Start-up facilities that differ between Windows and other systems.
namespace platform {

// Why no window can be shown (no display to show it on), or nothing.
std::optional<std::string> DisplayProblem();

// Asks the system to start the program again when it is ended for an
// update or a restart while it is running.
void RegisterForRestart();

} // namespace platform
