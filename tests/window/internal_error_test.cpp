// The internal-error stop ends the program at once after its message box, so it runs in a copy
// of the test program, which writes down what the player saw.
#include "case_name.h"
#include "child_process.h"
#include "driver.h"
#include "game_window.h"
#include "internal_error_text.h"
#include "wizard/main_window.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kDefaultMaxPresses = 7;
constexpr char kBoxEnd[] = "-- end of message box --";

// Lands on the final notice page with an identified map the final search cannot use, clicks
// Next and writes every message box it sees to standard output before answering it. Returns
// only if the click returned, which the stop must prevent.
int ClickNextFromFinalNoticeWith(const std::array<std::uint8_t, 7>& buttonOps, int maxPresses) {
    wizard::TForm1 window;
    const auto driver = testing_support::MakeDriver();
    testing_support::StartWindow(*driver, window);
    window.Edit1->SetFocus();
    driver->Type("012345");
    window.Edit2->SetFocus();
    driver->Type("112345");
    window.SpinEdit1->SetValue(maxPresses);
    window.ShowFinalNoticePage();
    window.State.ButtonOp = buttonOps;

    driver->AnsweringMessagesAsTheyOpen(
        window, [&] { driver->Click(*window.Button2); },
        [](const testing_support::WindowDriver::OpenedMessage& opened) {
            std::string text = opened.message.text;
            std::replace(text.begin(), text.end(), '\r', '\n');
            std::printf("icon %s, owner %s, window %s, caption %s\n%s\n%s\n",
                        opened.message.error ? "error" : "information",
                        opened.ownedByForm ? "the window" : "another",
                        opened.formMinimised ? "minimised" : "normal",
                        std::string(opened.formCaption).c_str(), text.c_str(), kBoxEnd);
            std::fflush(stdout);
        });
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

[[maybe_unused]] const bool kChildrenRegistered =
    testing_support::RegisterChildRoutine("internal-error/zeroed-map", ZeroedMapChild) &&
    testing_support::RegisterChildRoutine("internal-error/rotation-only-map", RotationOnlyMapChild);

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
    EXPECT_TRUE(outcome.exitedNormally);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError;
    EXPECT_EQ(out.find("Next returned"), std::string::npos) << out;

    // One message box, owned by the window in its normal appearance, and nothing after it.
    const std::string header =
        "icon error, owner the window, window normal, caption Ardumar Rovidex II Pre release\n";
    const std::string end = std::string("\n") + kBoxEnd + "\n";
    ASSERT_EQ(out.substr(0, header.size()), header) << out;
    ASSERT_GE(out.size(), header.size() + end.size());
    ASSERT_EQ(out.substr(out.size() - end.size()), end) << out;
    const std::string shown = out.substr(header.size(), out.size() - header.size() - end.size());
    EXPECT_EQ(shown, testing_support::InternalErrorText());
    std::size_t lines = 0;
    for (std::size_t at = 0; at < shown.size();) {
        const std::size_t next = std::min(shown.find('\n', at), shown.size());
        lines += next > at ? 1 : 0;
        at = next + 1;
    }
    EXPECT_EQ(lines, 6u);
}

INSTANTIATE_TEST_SUITE_P(
    FinalSearch, InternalErrorStop,
    ::testing::Values(StopCase{"MapOfNoOperations", "internal-error/zeroed-map"},
                      StopCase{"MapThatCannotReachTheTarget", "internal-error/rotation-only-map"}),
    testing_support::CaseName());

} // namespace
