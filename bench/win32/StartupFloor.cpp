// The floor of the start-up benchmark (bench/wine-startup.sh): the least a
// Windows program that shows a dialog does. One dialog from an in-memory
// template in the program's font, holding one Korean label, built the way
// the program builds its dialogs but with none of its pages.
#include "ui/dialog/DialogTemplate.h"
#include "ui/win32/ExtendedDialogTemplate.h"
#include "ui/win32/WindowsApi.h"

#include <array>

namespace {

constexpr std::array kControls{
    ui::ControlTemplate{.kind = ui::ControlKind::Static, .text = "모아셈", .rect = {7, 7, 100, 10}},
};

constexpr ui::DialogTemplate kFloor{
    .caption = "StartupFloor",
    .width = 120,
    .height = 30,
    .controls = kControls,
};

INT_PTR CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(window, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    const auto layout = ui::win32::BuildExtendedDialogTemplate(kFloor);
    return static_cast<int>(DialogBoxIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(layout.data()), nullptr, &FloorProc, 0));
}
