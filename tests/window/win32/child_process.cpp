#include "child_process.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>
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

// Sets the variable, or removes it for an empty value, and gives back what it was.
std::pair<bool, std::string> SetVariable(const std::string& variable, const std::string& value) {
    std::pair<bool, std::string> was{false, {}};
    const DWORD size = GetEnvironmentVariableA(variable.c_str(), nullptr, 0);
    if (size > 0) {
        std::string old(size, '\0');
        const DWORD length = GetEnvironmentVariableA(variable.c_str(), old.data(), size);
        old.resize(length);
        was = {true, old};
    }
    SetEnvironmentVariableA(variable.c_str(), value.empty() ? nullptr : value.c_str());
    return was;
}

} // namespace

ChildOutcome RunInChildProcess(const std::string& name,
                               const std::vector<EnvironmentChange>& environmentChanges) {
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
    // The child inherits the environment with the routine's name and the changes in it; this
    // process's own is put back afterwards.
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> previous;
    previous.emplace_back(kChildRoutineVariable, SetVariable(kChildRoutineVariable, name));
    for (const auto& [variable, value] : environmentChanges) {
        previous.emplace_back(variable, SetVariable(variable, value));
    }
    const BOOL started = CreateProcessW(program, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &child);
    for (auto it = previous.rbegin(); it != previous.rend(); ++it) {
        SetEnvironmentVariableA(it->first.c_str(),
                                it->second.first ? it->second.second.c_str() : nullptr);
    }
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
        DWORD exitCode = 0;
        GetExitCodeProcess(child.hProcess, &exitCode);
        outcome.exitCode = static_cast<int>(exitCode);
        // A crash ends a process with the code of its exception, whose two top bits are set.
        outcome.exitedNormally = outcome.finished && (exitCode & 0xC0000000u) != 0xC0000000u;
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);
    }
    outcome.standardOutput = AsLines(out.Finish());
    outcome.standardError = AsLines(err.Finish());
    return outcome;
}

} // namespace testing_support
