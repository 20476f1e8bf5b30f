/*
 * Keeps a table of routines by name and starts the running executable again with one of those
 * names in its environment. The parent waits for the copy to start and to end, then gathers how it
 * ended and both of its output streams. The two processes share no memory, so the name goes in
 * through the environment and the result comes back as an exit code and text.
 */
#include "child_process.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <cstdio>
#include <map>

namespace testing_support {
namespace {

// Generous: the copy starts a Qt application under the sanitizers.
constexpr int kChildTimeoutMs = 120'000;

std::map<std::string, ChildRoutine>& Routines() {
    static std::map<std::string, ChildRoutine> routines;
    return routines;
}

} // namespace

bool RegisterChildRoutine(const std::string& name, ChildRoutine routine) {
    Routines()[name] = routine;
    return true;
}

int RunChildRoutine(const std::string& name) {
    const auto found = Routines().find(name);
    if (found == Routines().end()) {
        std::fprintf(stderr, "no child routine named '%s'\n", name.c_str());
        return 125;
    }
    return found->second();
}

ChildOutcome RunInChildProcess(const std::string& name,
                               const std::vector<std::pair<QString, QString>>& changes) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [variable, value] : changes) {
        if (value.isEmpty()) {
            environment.remove(variable);
        } else {
            environment.insert(variable, value);
        }
    }
    // Set after the caller's changes, so that none of them can remove or replace the routine's
    // name.
    environment.insert(QString::fromLatin1(kChildRoutineVariable), QString::fromStdString(name));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});

    ChildOutcome outcome;
    // Each wait has its own limit, so a slow copy can take up to 240 seconds; a failed start skips
    // the second wait.
    outcome.finished =
        child.waitForStarted(kChildTimeoutMs) && child.waitForFinished(kChildTimeoutMs);
    if (!outcome.finished) {
        child.kill();
        child.waitForFinished(kChildTimeoutMs);
    }
    outcome.exitStatus = child.exitStatus();
    outcome.exitCode = child.exitCode();
    outcome.standardOutput = child.readAllStandardOutput();
    outcome.standardError = child.readAllStandardError();
    return outcome;
}

} // namespace testing_support
