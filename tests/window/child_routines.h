// Routines that a copy of a window test program runs instead of its tests, for behaviour that
// ends the program: each back end's child_process.h starts the copy and collects what it did.
#pragma once

#include <string>

namespace testing_support {

// Names the routine that a copy of the program runs instead of the tests.
inline constexpr char kChildRoutineVariable[] = "ROVIDEX_WINDOW_TEST_CHILD";

using ChildRoutine = int (*)();

// Makes routine runnable by name; returns true so that it can initialise a namespace-scope
// constant.
bool RegisterChildRoutine(const std::string& name, ChildRoutine routine);

// Runs the routine registered under name and returns its exit code; an unknown name writes a
// line to standard error and returns 125.
int RunChildRoutine(const std::string& name);

} // namespace testing_support
