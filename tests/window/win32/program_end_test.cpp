// How the program starts and ends on Windows: the shipped program shows its window and ends when
// the player closes it; Alt+F4 ends the program's own message loop. Each runs in a process of
// its own.
#include "child_process.h"
#include "platform/application.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"
#include "wizard/main_window.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {

constexpr UINT kEveryMs = 10;

// Alt+F4 in the start number's field, as the keyboard sends it, once the loop runs.
void CALLBACK PressAltF4(HWND, UINT timer, UINT_PTR, DWORD) {
    KillTimer(nullptr, timer);
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_MENU] = keys[VK_LMENU] = 0x80;
    SetKeyboardState(keys);
    const HWND focus = GetFocus();
    const LPARAM altHeld = LPARAM{1} << 29;
    const auto scan = [](UINT key) {
        return static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    };
    PostMessageW(focus, WM_SYSKEYDOWN, VK_MENU, 1 | scan(VK_MENU) | altHeld);
    PostMessageW(focus, WM_SYSKEYDOWN, VK_F4, 1 | scan(VK_F4) | altHeld);
}

// The program's start-up as its main() does it; the player closes the window at once.
int CloseWithAltF4Child() {
    int argc = 0;
    char* argv[] = {nullptr};
    platform::TApplication application(argc, argv);
    application.Initialize();
    application.CreateForm(wizard::Form1);
    const HWND window = wizard::Form1->GetNative().window;
    SetTimer(nullptr, 0, kEveryMs, PressAltF4);
    const int code = application.Run();
    std::printf("Run returned %d, window %s\n", code, IsWindowVisible(window) ? "shown" : "hidden");
    return code;
}

[[maybe_unused]] const bool kChildrenRegistered =
    testing_support::RegisterChildRoutine("close/alt-f4", CloseWithAltF4Child);

// The shipped program, from the build beside the tests: it shows its window, centred and of
// the layout's size, and ends with exit code 0 when the window is closed.
TEST(ShippedProgram, ShowsItsWindowAndEndsWhenItIsClosed) {
    wchar_t tests[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, tests, MAX_PATH);
    std::wstring program = tests;
    program = program.substr(0, program.find_last_of(L'\\'));
    program = program.substr(0, program.find_last_of(L'\\')) + L"\\app\\rovidex.exe";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    std::wstring commandLine = L"\"" + program + L"\"";
    ASSERT_TRUE(CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                               nullptr, nullptr, &startup, &started))
        << platform::win32::Narrow(program);

    // The window exists a little before the program shows it.
    HWND window = nullptr;
    for (int tries = 0; tries < 600; ++tries) {
        if (WaitForSingleObject(started.hProcess, 100) == WAIT_OBJECT_0) {
            break;
        }
        window = FindWindowW(L"RovidexForm", L"Ardumar Rovidex II Pre release");
        if (window != nullptr && IsWindowVisible(window)) {
            break;
        }
    }
    ASSERT_NE(window, nullptr) << "the program made no window";
    EXPECT_TRUE(IsWindowVisible(window));
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    EXPECT_EQ(owner, started.dwProcessId);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 292);
    EXPECT_EQ(client.bottom, 233);

    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(started.hProcess, 60'000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(started.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
}

TEST(ClosingTheWindow, AltF4EndsTheMessageLoopAndTheProgram) {
    const testing_support::ChildOutcome outcome =
        testing_support::RunInChildProcess("close/alt-f4");
    ASSERT_TRUE(outcome.finished) << outcome.standardOutput << outcome.standardError;
    EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError;
    EXPECT_EQ(outcome.standardOutput, "Run returned 0, window hidden\n");
}

} // namespace
