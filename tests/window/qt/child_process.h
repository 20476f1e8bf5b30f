// Runs a routine of this test program in a fresh copy of it, for behaviour that ends the
// program: the test looks at the copy's exit code and at what it wrote to standard output.
// A forked death test would carry the parent's Qt application into the child; a new process
// starts its own.
#pragma once

#include "child_routines.h"

#include <QByteArray>
#include <QProcess>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct ChildOutcome {
    bool finished = false; // started and ended within the time allowed
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

// An environment variable for the copy: the value to give it, or an empty value to remove it
// (a scale factor or font dpi of the test run's own must not reach a copy that sets its own).
using EnvironmentChange = std::pair<std::string, std::string>;

// Starts this program again with the routine's name in the environment and waits for it.
ChildOutcome RunInChildProcess(const std::string& name,
                               const std::vector<EnvironmentChange>& environmentChanges = {});

} // namespace testing_support
