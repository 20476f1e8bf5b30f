// Runs a routine of this test program in a fresh copy of it, for behaviour that ends the
// program or that only the program's own message loop shows: the test looks at the copy's exit
// code and at what it wrote to standard output. A forked death test would carry the parent's
// application into the child; a new process starts its own. Each back end starts the copy in
// its own way (child_process.cpp in its folder).
#pragma once

#include "child_routines.h"

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct ChildOutcome {
    bool finished = false;       // started and ended within the time allowed
    bool exitedNormally = false; // ended by returning or exiting, not by a crash
    int exitCode = -1;
    // What the copy wrote, its lines ended with the character 10 alone.
    std::string standardOutput;
    std::string standardError;
};

// An environment variable for the copy: the value to give it, or an empty value to remove it
// (a setting of the test run's own must not reach a copy that sets its own).
using EnvironmentChange = std::pair<std::string, std::string>;

// Starts this program again with the routine's name in the environment and waits for it.
ChildOutcome RunInChildProcess(const std::string& name,
                               const std::vector<EnvironmentChange>& environmentChanges = {});

} // namespace testing_support
