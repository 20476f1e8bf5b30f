#include "child_process.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>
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

// Under Wine a process takes the user's language from LANG only when the host starts it: a
// child that a Windows process starts keeps its parent's language, whatever its own LANG says.
// A child that must run under another LANG is therefore started by the host's shell, which
// starts Wine anew. Such a child writes to the host's own streams rather than to handles this
// process gives it, so the shell puts its output and its exit code into files.
using WineUnixFileName = char*(CDECL*)(LPCWSTR);
using WineDosFileName = WCHAR*(CDECL*)(LPCSTR);

std::string LanguageChange(const std::vector<EnvironmentChange>& environmentChanges) {
    for (const auto& [variable, value] : environmentChanges) {
        if (variable == "LANG") {
            return value;
        }
    }
    return {};
}

std::string ReadFileText(const std::wstring& path) {
    std::string text;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return text;
    }
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
        text.append(buffer, read);
    }
    CloseHandle(file);
    return text;
}

// The child started by the host's shell under Wine with the given LANG, or nothing when this
// is not Wine.
std::optional<ChildOutcome> RunThroughHost(const std::string& name, const std::string& lang,
                                           const std::vector<EnvironmentChange>& changes) {
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto unixName = reinterpret_cast<WineUnixFileName>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "wine_get_unix_file_name")));
    const auto dosName = reinterpret_cast<WineDosFileName>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "wine_get_dos_file_name")));
    if (unixName == nullptr || dosName == nullptr) {
        return std::nullopt;
    }
    const auto unixPath = [unixName](const std::wstring& path) {
        char* converted = unixName(path.c_str());
        std::string text = converted != nullptr ? converted : "";
        HeapFree(GetProcessHeap(), 0, converted);
        return text;
    };
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring stem = std::wstring(folder) + L"rovidex-child-" +
                              std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(GetTickCount64());
    const std::wstring files[] = {stem + L".out", stem + L".err", stem + L".exit"};
    char loader[MAX_PATH] = {};
    GetEnvironmentVariableA("WINELOADER", loader, MAX_PATH);

    // What the shell needs goes in its environment, which spares quoting paths.
    std::vector<EnvironmentChange> shellChanges = changes;
    shellChanges.push_back({kChildRoutineVariable, name});
    shellChanges.push_back({"ROVIDEX_CHILD_LANG", lang});
    shellChanges.push_back({"ROVIDEX_CHILD_LOADER", loader});
    shellChanges.push_back({"ROVIDEX_CHILD_PROGRAM", unixPath(program)});
    shellChanges.push_back({"ROVIDEX_CHILD_OUT", unixPath(files[0])});
    shellChanges.push_back({"ROVIDEX_CHILD_ERR", unixPath(files[1])});
    shellChanges.push_back({"ROVIDEX_CHILD_EXIT", unixPath(files[2])});
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> previous;
    for (const auto& [variable, value] : shellChanges) {
        previous.emplace_back(variable, SetVariable(variable, value));
    }
    WCHAR* shell = dosName("/bin/sh");
    // ROVIDEX_HOST_LOCALES names a folder of the host's locales, for a host that lacks the
    // language's; the exit code file is written last, once the output is complete.
    std::wstring commandLine =
        L"\"" + std::wstring(shell != nullptr ? shell : L"") +
        L"\" -c \"env ${ROVIDEX_HOST_LOCALES:+LOCPATH=$ROVIDEX_HOST_LOCALES} "
        L"LANG=\\\"$ROVIDEX_CHILD_LANG\\\" \\\"$ROVIDEX_CHILD_LOADER\\\" "
        L"\\\"$ROVIDEX_CHILD_PROGRAM\\\" >\\\"$ROVIDEX_CHILD_OUT\\\" 2>\\\"$ROVIDEX_CHILD_ERR\\\"; "
        L"echo $? >\\\"$ROVIDEX_CHILD_EXIT\\\"\"";
    HeapFree(GetProcessHeap(), 0, shell);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0,
                                        nullptr, nullptr, &startup, &child);
    for (auto it = previous.rbegin(); it != previous.rend(); ++it) {
        SetEnvironmentVariableA(it->first.c_str(),
                                it->second.first ? it->second.second.c_str() : nullptr);
    }
    ChildOutcome outcome;
    if (!started) {
        return outcome;
    }
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    // Wine does not follow a host process to its end: the exit code's file says it has ended.
    for (DWORD waited = 0; waited < kChildTimeoutMs; waited += 100) {
        if (GetFileAttributesW(files[2].c_str()) != INVALID_FILE_ATTRIBUTES &&
            !ReadFileText(files[2]).empty()) {
            outcome.finished = true;
            break;
        }
        Sleep(100);
    }
    if (outcome.finished) {
        outcome.exitCode = std::atoi(ReadFileText(files[2]).c_str());
        // The shell reports a child ended by a signal as 128 and the signal's number.
        outcome.exitedNormally = outcome.exitCode < 128;
    }
    outcome.standardOutput = AsLines(ReadFileText(files[0]));
    outcome.standardError = AsLines(ReadFileText(files[1]));
    for (const std::wstring& file : files) {
        DeleteFileW(file.c_str());
    }
    return outcome;
}

} // namespace

ChildOutcome RunInChildProcess(const std::string& name,
                               const std::vector<EnvironmentChange>& environmentChanges) {
    const std::string lang = LanguageChange(environmentChanges);
    if (!lang.empty()) {
        if (auto outcome = RunThroughHost(name, lang, environmentChanges)) {
            return *outcome;
        }
    }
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
