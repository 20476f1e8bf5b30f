// Runs a routine of this test program in a fresh copy of it, for behaviour that ends the
// program: the test looks at the copy's exit code and at what it wrote to standard output.
// A forked death test would carry the parent's Qt application into the child; a new process
// starts its own.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <string>
#include <utility>
#include <vector>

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
