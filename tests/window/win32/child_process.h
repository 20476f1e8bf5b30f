// Runs a routine of this test program in a fresh copy of it, for behaviour that ends the
// program or that only the program's own message loop shows: the test looks at the copy's exit
// code and at what it wrote to standard output.
#pragma once

#include "child_routines.h"

#include <string>

namespace testing_support {

struct ChildOutcome {
    bool finished = false; // started and ended within the time allowed
    unsigned long exitCode = 0;
    std::string standardOutput;
    std::string standardError;
};

// Starts this program again with the routine's name in the environment and waits for it.
ChildOutcome RunInChildProcess(const std::string& name);

} // namespace testing_support
