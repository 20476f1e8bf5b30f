/*
 * Relaunches the running test executable with an adjusted environment, waits for it within time
 * limits, and gathers its exit state and output for the calling test.
 */
#include "child_process.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>

namespace testing_support {
namespace {

// Generous: the copy starts a Qt application under the sanitizers.
constexpr int kChildTimeoutMs = 120'000;

} // namespace

ChildOutcome RunInChildProcess(const std::string& name,
                               const std::vector<EnvironmentChange>& environmentChanges) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildRoutineVariable), QString::fromStdString(name));
    // Applied in order after the routine name is set, so a later entry for the same variable wins.
    for (const auto& [variable, value] : environmentChanges) {
        if (value.empty()) {
            environment.remove(QString::fromStdString(variable));
        } else {
            environment.insert(QString::fromStdString(variable), QString::fromStdString(value));
        }
    }
    child.setProcessEnvironment(environment);
    // No arguments are passed on: the parent's command-line flags don't reach the copy, only its
    // environment does.
    child.start(QCoreApplication::applicationFilePath(), {});

    ChildOutcome outcome;
    // Each wait has its own limit, and a copy that fails to start skips the second.
    outcome.finished =
        child.waitForStarted(kChildTimeoutMs) && child.waitForFinished(kChildTimeoutMs);
    if (!outcome.finished) {
        child.kill();
        // Lets the killed process end before its remaining output is read and child is destroyed.
        child.waitForFinished(kChildTimeoutMs);
    }
    outcome.exitedNormally = outcome.finished && child.exitStatus() == QProcess::NormalExit;
    outcome.exitCode = child.exitCode();
    outcome.standardOutput = child.readAllStandardOutput().toStdString();
    outcome.standardError = child.readAllStandardError().toStdString();
    return outcome;
}

} // namespace testing_support
