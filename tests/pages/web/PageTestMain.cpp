// Runs the page tests on the browser's dialogs, with the program's texts
// handed to the dialogs as the program hands them over. The test page gives the arguments
// (from its address); the runner waits for the status.
#include "res/Strings.h"

#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <cstdio>

EM_JS(void, q_tests_ended, (int status), { quorinTestsEnded(status); });

int main(int argc, char* argv[])
{
    res::InstallTexts();
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    std::fflush(stdout);
    q_tests_ended(status);
    return status;
}
