/*
 * Drives another process from outside: it starts the process, finds its visible standard dialogs
 * by caption, waits for windows to close and ends it. FindDialog and WaitUntilGone poll every 20
 * ms for up to kPatienceMs, then give nullptr or false.
 */
#include "OtherProcess.h"

#include "ui/win32/Utf16.h"

namespace pagetest::outside {
namespace {

struct Search {
    DWORD process;
    std::string caption;
    HWND except;
    HWND found = nullptr;
};

BOOL CALLBACK MatchDialog(HWND window, LPARAM data)
{
    // Returning FALSE stops EnumWindows at the first match; TRUE moves on to the next top-level
    // window.
    auto& wanted = *reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != wanted.process || window == wanted.except || !IsWindowVisible(window) || ClassOf(window) != "#32770"
        || TextOf(window) != wanted.caption)
        return TRUE;
    wanted.found = window;
    return FALSE;
}

} // namespace

bool Start(std::wstring commandLine, PROCESS_INFORMATION& process)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    return CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process);
}

void EndAndClose(PROCESS_INFORMATION& process)
{
    if (!process.hProcess)
        return;
    // A zero wait only checks whether the process has ended; one still running is terminated with
    // exit code 1.
    if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // Cleared so that a second call returns at once.
    process = {};
}

std::string ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return ui::win32::Narrow(name);
}

std::string TextOf(HWND window)
{
    wchar_t text[512] = {};
    // A hung window gives an empty text after kPatienceMs instead of blocking the test.
    SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, kPatienceMs, nullptr);
    return ui::win32::Narrow(text);
}

HWND FindDialog(DWORD process, const std::string& caption, HWND except)
{
    Search search{process, caption, except};
    const DWORD until = GetTickCount() + kPatienceMs;
    while (!search.found && GetTickCount() < until) {
        EnumWindows(&MatchDialog, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(20);
    }
    return search.found;
}

bool WaitUntilGone(HWND window)
{
    const DWORD until = GetTickCount() + kPatienceMs;
    while (IsWindow(window) && GetTickCount() < until)
        Sleep(20);
    return !IsWindow(window);
}

void Sync(HWND window)
{
    // Returns once the window's thread has handled a message that does nothing, or after
    // kPatienceMs.
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kPatienceMs, nullptr);
}

} // namespace pagetest::outside
