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

// Starts this program again with the routine's name in the environment and waits for it.
// changes sets variables of the copy's environment; a variable set to an empty value is
// removed.
ChildOutcome RunInChildProcess(const std::string& name,
                               const std::vector<std::pair<QString, QString>>& changes = {});

} // namespace testing_support
