// How the program starts and ends: the shipped program shows its window and ends when the
// player closes it; the internal error ends the program at once after its message box; Alt+F4
// ends the program's own message loop. Each runs in a process of its own.
#include "child_process.h"
#include "driver.h"
#include "internal_error_text.h"
#include "message_boxes.h"
#include "platform/application.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"
#include "wizard/main_window.h"
#include "wizard/texts.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {

constexpr int kDefaultMaxPresses = 7;
constexpr char kBoxEnd[] = "-- end of message box --";
constexpr UINT kEveryMs = 10;

HWND shownForm = nullptr;

// Writes what the player sees of each message box to standard output, then presses OK.
void CALLBACK ReportAndAnswer(HWND, UINT, UINT_PTR, DWORD) {
    for (HWND box : testing_support::ShownMessageBoxes()) {
        const testing_support::SeenMessage seen = testing_support::Describe(box);
        std::string text = seen.text;
        for (char& c : text) {
            c = c == '\r' ? '\n' : c;
        }
        const std::string caption = platform::win32::Narrow(platform::win32::WindowText(shownForm));
        std::printf("icon %s, owner %s, window %s, caption %s\n%s\n%s\n",
                    seen.error ? "error" : "information",
                    GetWindow(box, GW_OWNER) == shownForm ? "the window" : "another",
                    IsIconic(shownForm) ? "minimised" : "normal", caption.c_str(), text.c_str(),
                    kBoxEnd);
        std::fflush(stdout);
        testing_support::AnswerOk(box);
    }
}

// Lands on the final notice page with an identified map the final search cannot use, clicks
// Next and reports every message box. Returns only if the click returned, which the stop must
// prevent.
int ClickNextFromFinalNoticeWith(const std::array<std::uint8_t, 7>& buttonOps, int maxPresses) {
    wizard::TForm1 window;
    window.DoCreate();
    shownForm = window.GetNative().window;
    const auto driver = testing_support::MakeDriver();
    driver->Started(window);
    window.Edit1->SetFocus();
    driver->Type("012345");
    window.Edit2->SetFocus();
    driver->Type("112345");
    window.SpinEdit1->SetValue(maxPresses);
    window.ShowFinalNoticePage();
    window.State.ButtonOp = buttonOps;

    SetTimer(nullptr, 0, kEveryMs, ReportAndAnswer);
    driver->Click(*window.Button2);
    std::printf("Next returned on step %d\n", window.State.Step);
    return 3;
}

int ZeroedMapChild() {
    return ClickNextFromFinalNoticeWith({0, 0, 0, 0, 0, 0, 0}, kDefaultMaxPresses);
}

// Every button turning the digits only: the target's digits are not the start's.
int RotationOnlyMapChild() {
    return ClickNextFromFinalNoticeWith({0, 1, 1, 1, 1, 1, 1}, 3);
}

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
    testing_support::RegisterChildRoutine("internal-error/zeroed-map", ZeroedMapChild) &&
    testing_support::RegisterChildRoutine("internal-error/rotation-only-map",
                                          RotationOnlyMapChild) &&
    testing_support::RegisterChildRoutine("close/alt-f4", CloseWithAltF4Child);

struct StopCase {
    const char* name;
    const char* routine;
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

class InternalErrorStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(InternalErrorStop, ShowsTheErrorMessageAndEndsTheProgramWithExitCodeZero) {
    const testing_support::ChildOutcome outcome =
        testing_support::RunInChildProcess(GetParam().routine);
    const std::string& out = outcome.standardOutput;
    ASSERT_TRUE(outcome.finished) << out << outcome.standardError;
    EXPECT_EQ(outcome.exitCode, 0u) << outcome.standardError;
    EXPECT_EQ(out.find("Next returned"), std::string::npos) << out;

    // One message box, owned by the window in its normal appearance, and nothing after it.
    const std::string header =
        "icon error, owner the window, window normal, caption Ardumar Rovidex II Pre release\n";
    const std::string end = std::string("\n") + kBoxEnd + "\n";
    ASSERT_EQ(out.substr(0, header.size()), header) << out;
    ASSERT_GE(out.size(), header.size() + end.size());
    ASSERT_EQ(out.substr(out.size() - end.size()), end) << out;
    EXPECT_EQ(out.substr(header.size(), out.size() - header.size() - end.size()),
              testing_support::InternalErrorText());
}

INSTANTIATE_TEST_SUITE_P(
    FinalSearch, InternalErrorStop,
    ::testing::Values(StopCase{"MapOfNoOperations", "internal-error/zeroed-map"},
                      StopCase{"MapThatCannotReachTheTarget", "internal-error/rotation-only-map"}),
    [](const auto& param) { return std::string(param.param.name); });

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
    EXPECT_EQ(outcome.exitCode, 0u) << outcome.standardError;
    EXPECT_EQ(outcome.standardOutput, "Run returned 0, window hidden\n");
}

} // namespace
