// Runs the page tests on the browser's dialogs, with the program's title on
// message boxes as the program sets it. The test page gives the arguments
// (from its address); the runner waits for the status.
#include "res/ResourceIds.h"
#include "res/Strings.h"
#include "ui/dialog/Dialog.h"

#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <cstdio>

EM_JS(void, q_tests_ended, (int status), { quorinTestsEnded(status); });

int main(int argc, char* argv[])
{
    ui::SetApplicationTitle(res::LoadString(res::IDS_APP_TITLE));
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    std::fflush(stdout);
    q_tests_ended(status);
    return status;
}
