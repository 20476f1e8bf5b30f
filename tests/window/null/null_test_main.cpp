// Runs the window tests on the null back end. With ROVIDEX_WINDOW_TEST_CHILD set, runs that one
// child routine instead (see child_process.h).
#include "child_process.h"
#include "platform/application.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    platform::TApplication application(argc, argv);
    application.Initialize();
    if (const char* routine = std::getenv(testing_support::kChildRoutineVariable);
        routine != nullptr && *routine != 0) {
        return testing_support::RunChildRoutine(routine);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
