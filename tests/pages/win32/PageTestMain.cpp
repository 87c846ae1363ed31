// Runs the page tests on the Windows dialog manager, set up as the program
// sets it up: every common control class registered first.
#include "ui/win32/WindowsApi.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = 0xFF;
    InitCommonControlsEx(&controls);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
