// Runs the page tests on the in-memory backend, with the program's title on
// message boxes as the program sets it.
#include "res/ResourceIds.h"
#include "res/Strings.h"
#include "ui/dialog/Dialog.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    ui::SetApplicationTitle(res::LoadString(res::IDS_APP_TITLE));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
