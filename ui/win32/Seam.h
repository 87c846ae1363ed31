#pragma once

#include "ui/dialog/Seam.h"
#include "ui/win32/WindowsApi.h"

// The seam between Windows and the backend's own code: nothing the backend
// throws while it handles a window message goes back into Windows. Every
// window and subclass procedure of the backend runs its work through
// AtTheSeam.
namespace ui::win32 {

// Tells the user, through the program's dialog that holds `window` (the
// dialog itself or one of its controls), that the backend failed while
// handling a message for it.
void ReportFailureAt(HWND window) noexcept;

// Runs the backend's part of a message for `window`: whatever it throws is
// reported, and `fallback` is then the message's result.
template <class Result, class Work> Result AtTheSeam(HWND window, Result fallback, Work&& work) noexcept
{
    return CatchAtTheSeam(fallback, work, [window] { ReportFailureAt(window); });
}

} // namespace ui::win32
