// The copy of the test program is this program again (/proc/self/exe), started with the
// routine's name in its environment; what it writes comes back through two pipes.
#include "child_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace {

// Generous: only a copy that hangs takes this long.
constexpr auto kChildTimeout = std::chrono::seconds(120);

} // namespace

// An empty value in environmentChanges removes the variable. If the pipes or the fork fail, the
// outcome goes back as it was constructed.
ChildOutcome RunInChildProcess(const std::string& name,
                               const std::vector<EnvironmentChange>& environmentChanges) {
    ChildOutcome outcome;
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        return outcome;
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        for (int fd : {out[0], out[1], err[0], err[1]}) {
            close(fd);
        }
        // Set after the fork, so the test program's own environment stays as it was.
        setenv(kChildRoutineVariable, name.c_str(), 1);
        for (const auto& [variable, value] : environmentChanges) {
            if (value.empty()) {
                unsetenv(variable.c_str());
            } else {
                setenv(variable.c_str(), value.c_str(), 1);
            }
        }
        char* const arguments[] = {const_cast<char*>("window_tests"), nullptr};
        execv("/proc/self/exe", arguments);
        // Reached only if execv failed. _exit leaves the stdio buffers copied from the parent
        // unflushed, so their text does not come out twice.
        _exit(127);
    }
    // While the parent held a write end open, read would never report the end of input and the
    // loop would run to its deadline.
    close(out[1]);
    close(err[1]);
    if (child < 0) {
        close(out[0]);
        close(err[0]);
        return outcome;
    }
    const auto deadline = std::chrono::steady_clock::now() + kChildTimeout;
    // Both pipes are watched together: reading one to its end first could leave the copy blocked
    // on the other once that is full.
    pollfd fds[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* into[] = {&outcome.standardOutput, &outcome.standardError};
    int open = 2;
    bool late = false;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            late = true;
            break;
        }
        if (poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(got));
            } else {
                // End of input or a read error. poll skips negative descriptors, so the other pipe
                // can carry on alone.
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    // Has to come before waitpid, which would otherwise wait for a hung copy.
    if (late) {
        kill(child, SIGKILL);
    }
    for (const pollfd& fd : fds) {
        if (fd.fd >= 0) {
            close(fd.fd);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    outcome.finished = !late;
    outcome.exitedNormally = outcome.finished && WIFEXITED(status);
    // A copy ended by a signal has no exit status and gets -1.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

} // namespace testing_support
