// Runs a routine of this test program in a fresh copy of it, for behaviour that ends the
// program or that only the program's own message loop shows: the test looks at the copy's exit
// code and at what it wrote to standard output.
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

struct ChildOutcome {
    bool finished = false; // started and ended within the time allowed
    unsigned long exitCode = 0;
    std::string standardOutput;
    std::string standardError;
};

// Starts this program again with the routine's name in the environment and waits for it.
ChildOutcome RunInChildProcess(const std::string& name);

} // namespace testing_support
