// Runs the window tests in the page, with the page set up as the program sets it up. The page's
// controller (tests/web/window_tests.test.mjs) hands over the arguments and reads the result,
// which the page keeps: the tests wait for their input with the call stack suspended, so main
// returns to the browser long before they end. A copy of the program for one routine
// (child_process.cpp) is this page again, given the routine's name.
#include "child_routines.h"
#include "platform/application.h"

#include <cstdio>
#include <cstdlib>
#include <emscripten.h>
#include <gtest/gtest.h>
#include <string>

EM_JS(void, web_tests_ended, (int result), { window.rovidexTestsResult = result; });
EM_JS(char*, web_child_routine, (), {
    const name = window.rovidexChildRoutine || "";
    const length = lengthBytesUTF8(name) + 1;
    const copy = _malloc(length);
    stringToUTF8(name, copy, length);
    return copy;
});

int main(int argc, char* argv[]) {
    platform::TApplication application(argc, argv);
    application.Initialize();
    char* routine = web_child_routine();
    const std::string name(routine);
    std::free(routine);
    if (!name.empty()) {
        const int result = testing_support::RunChildRoutine(name);
        std::fflush(stdout);
        web_tests_ended(result);
        return result;
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    web_tests_ended(result);
    return result;
}
