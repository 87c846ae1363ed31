// Runs the page tests on the Windows dialog manager, set up as the program
// sets it up: every common control class registered first, and the
// program's texts handed to the dialogs.
#include "res/Strings.h"
#include "ui/win32/WindowsApi.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    res::InstallTexts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
