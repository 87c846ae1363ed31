// Runs the page tests on the Windows dialog manager, set up as the program
// sets it up: every common control class registered first, and the
// program's title on message boxes.
#include "res/ResourceIds.h"
#include "res/Strings.h"
#include "ui/dialog/Dialog.h"
#include "ui/win32/WindowsApi.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    ui::SetApplicationTitle(res::LoadString(res::IDS_APP_TITLE));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
