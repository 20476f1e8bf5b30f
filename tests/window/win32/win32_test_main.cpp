// Runs the window tests on the Win32 back end: every test in this one thread, whose message
// queue the driver works through, under Wine or on Windows.
#include "platform/application.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    platform::TApplication application(argc, argv);
    application.Initialize();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
