#pragma once

#include "ui/win32/WindowsApi.h"

#include <string>

// Looking at another process's windows from outside, as automation tools
// do: through window messages only, with patience for a program that is
// still starting.
namespace pagetest::outside {

inline constexpr DWORD kPatienceMs = 20000;
// The text control of a standard message box.
inline constexpr int kMessageTextId = 0xFFFF;

std::string ClassOf(HWND window);
std::string TextOf(HWND window);

// Starts a program from its command line; false when it cannot be started.
bool Start(std::wstring commandLine, PROCESS_INFORMATION& process);

// Ends the process if it still runs, and lets go of its handles.
void EndAndClose(PROCESS_INFORMATION& process);

// A visible dialog of the process with this caption, other than `except`;
// nullptr when none shows within the patience.
HWND FindDialog(DWORD process, const std::string& caption, HWND except = nullptr);

// Waits until the window's thread has handled everything sent so far.
void Sync(HWND window);

// Waits until the window is gone; false when it is still there after the
// patience. A posted message that closes a box is handled after any message
// sent meanwhile, so Sync alone cannot wait for it.
bool WaitUntilGone(HWND window);

} // namespace pagetest::outside
