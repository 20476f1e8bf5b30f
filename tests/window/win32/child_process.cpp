#include "child_process.h"

#include <cstdio>
#include <thread>
#include <windows.h>

namespace testing_support {
namespace {

// Generous: under Wine a new process starts in a second or two.
constexpr DWORD kChildTimeoutMs = 120'000;

// Reads a pipe to its end on a thread of its own, so that a child writing much never waits.
class PipeReader {
public:
    explicit PipeReader(HANDLE pipe)
        : reader([this, pipe] {
              char buffer[4096];
              DWORD read = 0;
              while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0) {
                  text.append(buffer, read);
              }
              CloseHandle(pipe);
          }) {}
    std::string Finish() {
        reader.join();
        return text;
    }

private:
    std::string text;
    std::thread reader;
};

// A Windows program's text output ends its lines with CR LF.
std::string AsLines(const std::string& output) {
    std::string lines;
    for (std::size_t i = 0; i < output.size(); ++i) {
        if (output[i] != '\r' || i + 1 >= output.size() || output[i + 1] != '\n') {
            lines.push_back(output[i]);
        }
    }
    return lines;
}

} // namespace

ChildOutcome RunInChildProcess(const std::string& name) {
    SECURITY_ATTRIBUTES inherited{};
    inherited.nLength = sizeof inherited;
    inherited.bInheritHandle = TRUE;
    HANDLE outRead = nullptr;
    HANDLE outWrite = nullptr;
    HANDLE errRead = nullptr;
    HANDLE errWrite = nullptr;
    ChildOutcome outcome;
    if (!CreatePipe(&outRead, &outWrite, &inherited, 0) ||
        !CreatePipe(&errRead, &errWrite, &inherited, 0)) {
        return outcome;
    }
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);

    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION child{};
    // The child inherits the environment with the routine's name in it.
    SetEnvironmentVariableA(kChildRoutineVariable, name.c_str());
    const BOOL started = CreateProcessW(program, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &child);
    SetEnvironmentVariableA(kChildRoutineVariable, nullptr);
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    PipeReader out(outRead);
    PipeReader err(errRead);
    if (started) {
        outcome.finished = WaitForSingleObject(child.hProcess, kChildTimeoutMs) == WAIT_OBJECT_0;
        if (!outcome.finished) {
            TerminateProcess(child.hProcess, 124);
            WaitForSingleObject(child.hProcess, kChildTimeoutMs);
        }
        GetExitCodeProcess(child.hProcess, &outcome.exitCode);
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);
    }
    outcome.standardOutput = AsLines(out.Finish());
    outcome.standardError = AsLines(err.Finish());
    return outcome;
}

} // namespace testing_support
