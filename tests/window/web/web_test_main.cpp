// Runs the window tests in the page, with the page set up as the program sets it up. The page's
// controller (tests/web/window_tests.test.mjs) hands over the arguments and reads the result,
// which the page keeps: the tests wait for their input with the call stack suspended, so main
// returns to the browser long before they end.
#include "platform/application.h"

#include <emscripten.h>
#include <gtest/gtest.h>

EM_JS(void, web_tests_ended, (int result), { window.rovidexTestsResult = result; });

int main(int argc, char* argv[]) {
    platform::TApplication application(argc, argv);
    application.Initialize();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    web_tests_ended(result);
    return result;
}
