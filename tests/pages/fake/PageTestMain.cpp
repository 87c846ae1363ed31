// Runs the page tests on the in-memory backend, with the program's texts
// handed to the dialogs as the program hands them over.
#include "res/Strings.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    res::InstallTexts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
