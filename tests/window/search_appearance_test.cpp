// The searching appearance: while a search lasts, the window is minimised, on top of the
// others, with only the system menu in its frame and the progress in its caption; afterwards
// it is restored, active, with the keyboard where the player left it. A search too short to
// notice, or one refused for its text, leaves the window alone.
#include "identity_map.h"
#include "recording_display.h"
#include "stepping_clock.h"
#include "window_fixture.h"
#include "wizard/delayed_search_display.h"

#include <chrono>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using testing_support::kIdentity;
using testing_support::RecordingDisplay;
using testing_support::SteppingClock;
using testing_support::WindowDriver;
using testing_support::WindowTest;
using wizard::DelayedSearchDisplay;

namespace {

const std::string kTitle = "Ardumar Rovidex II Pre release";

// Long enough per reading that every search lasts past the delay.
constexpr std::chrono::milliseconds kSlowStep{300};

std::vector<std::string> Captions(WindowDriver::CaptionRecord& record) {
    std::vector<std::string> captions;
    for (const auto& change : record.Changes()) {
        captions.push_back(change.caption);
    }
    return captions;
}

bool Searching(const WindowDriver::Appearance& shown) {
    return shown.minimised && shown.onTop && !shown.minimiseBox && shown.systemMenu;
}

} // namespace

class SearchAppearance : public WindowTest {
protected:
    void ExpectNormalAppearance() {
        EXPECT_EQ(form->WindowState(), platform::wsNormal);
        EXPECT_EQ(form->FormStyle(), platform::fsNormal);
        EXPECT_TRUE((form->BorderIcons() ==
                     platform::TBorderIcons{platform::biSystemMenu, platform::biMinimize}));
        const WindowDriver::Appearance shown = driver->AppearanceOf(*form);
        EXPECT_FALSE(shown.minimised);
        EXPECT_TRUE(shown.visible);
        EXPECT_FALSE(shown.onTop);
        EXPECT_TRUE(shown.minimiseBox);
        EXPECT_TRUE(shown.systemMenu);
        EXPECT_EQ(form->Caption(), kTitle);
    }
};

TEST_F(SearchAppearance, ProgressShowsInTheMinimisedWindowAndTheWindowComesBack) {
    const struct {
        std::chrono::milliseconds step;
        std::vector<std::string> captions;
    } cases[] = {
        // Past the delay at the fourth reading, "Progress: 3%".
        {50ms, {"Progress: 3%", "Progress: 4%", "Progress: 5%", kTitle}},
        // Past it from the first.
        {kSlowStep,
         {"Progress: 0%", "Progress: 1%", "Progress: 2%", "Progress: 3%", "Progress: 4%",
          "Progress: 5%", kTitle}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step.count());
        form->Edit2->SetText("");
        TypeInto(*form->Edit2, "1111");
        ASSERT_TRUE(HasFocus(*form->Edit2));
        form->SearchClock = SteppingClock(c.step);
        const auto record = driver->RecordCaptions(*form);
        EXPECT_EQ(form->FindPressSequence(kIdentity, 4, "000000", "111112"), 5131);
        EXPECT_EQ(form->State.Candidate, 76);

        // Each percentage in the searching appearance, and the title last in the normal one.
        EXPECT_EQ(Captions(*record), c.captions);
        ASSERT_FALSE(record->Changes().empty());
        for (std::size_t i = 0; i + 1 < record->Changes().size(); ++i) {
            EXPECT_TRUE(Searching(record->Changes()[i].appearance)) << record->Changes()[i].caption;
        }
        const WindowDriver::Appearance last = record->Changes().back().appearance;
        EXPECT_FALSE(last.minimised || last.onTop || !last.minimiseBox);
        ExpectNormalAppearance();

        // Restored, the window is active again and the keyboard is where the player left it.
        EXPECT_TRUE(driver->Active(*form));
        EXPECT_TRUE(HasFocus(*form->Edit2));
        driver->Type("2");
        EXPECT_EQ(form->Edit2->Text(), "11112");
    }
}

TEST_F(SearchAppearance, AnInstantSearchLeavesTheWindowAlone) {
    TypeInto(*form->Edit2, "1111");
    // The clock never moves: every search ends before the delay, whatever the machine.
    form->SearchClock = SteppingClock(0ms);
    const auto record = driver->RecordCaptions(*form);

    // Found, not found after every candidate, and start equal to target.
    EXPECT_EQ(form->FindPressSequence(kIdentity, 4, "000000", "111112"), 5131);
    EXPECT_EQ(form->FindPressSequence(kIdentity, 3, "000000", "555555"), 0);
    EXPECT_EQ(form->FindPressSequence(kIdentity, 7, "012345", "012345"), 0);

    EXPECT_TRUE(record->Changes().empty());
    ExpectNormalAppearance();
    EXPECT_TRUE(driver->Active(*form));
    EXPECT_TRUE(HasFocus(*form->Edit2));
}

TEST_F(SearchAppearance, ASearchThatEndsAtOnceStillGivesTheWindowBack) {
    // The start is the target, and the clock makes the search last: the window is minimised
    // and restored straight away.
    form->SearchClock = SteppingClock(kSlowStep);
    const auto record = driver->RecordCaptions(*form);
    form->FindPressSequence(kIdentity, 3, "012345", "012345");
    ASSERT_EQ(record->Changes().size(), 2u);
    EXPECT_TRUE(record->Changes()[0].appearance.minimised);
    ExpectNormalAppearance();
    EXPECT_TRUE(driver->Active(*form));
    EXPECT_TRUE(HasFocus(*form->Edit1));
}

TEST_F(SearchAppearance, ARefusedTextLeavesTheWindowAsItWas) {
    form->SearchClock = SteppingClock(kSlowStep);
    const auto record = driver->RecordCaptions(*form);
    for (const char* start : {"", "12a", "999999", "-1"}) {
        EXPECT_THROW(form->FindPressSequence(kIdentity, 7, start, "111112"), rtl::EConvertError)
            << start;
        EXPECT_THROW(form->FindPressSequence(kIdentity, 7, "111112", start), rtl::EConvertError)
            << start;
    }
    EXPECT_TRUE(record->Changes().empty());
    ExpectNormalAppearance();
    EXPECT_TRUE(HasFocus(*form->Edit1));
}

TEST_F(SearchAppearance, ARefusedFieldOnNextShowsTheMessageAndKeepsThePage) {
    // Typing cannot put such text into a field; the program could, so the search checks.
    form->Edit1->SetText("999999");
    form->Edit2->SetText("111112");
    form->Button2->SetEnabled(true);
    ClickNext();
    ClickNext();
    ASSERT_EQ(form->State.Step, 2);
    const auto messages = AnsweringMessages([this] { ClickNext(); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].error);
    EXPECT_EQ(messages[0].text, "'999999' is not a valid board number.");
    EXPECT_EQ(form->State.Step, 3);
    EXPECT_EQ(form->Label4->Caption(), "Ez id\xF4ig\xE9nyes feladat.");
    EXPECT_TRUE(form->Button1->Enabled());
    ExpectNormalAppearance();
}

// The delay on its own, against a display that writes down what reaches it.
TEST(DelayedSearchDisplay, PassesOnlyWhatASearchAsksForOnceItHasLasted) {
    using Steps = std::vector<std::pair<std::chrono::milliseconds, std::string>>;
    const struct {
        const char* name;
        Steps steps; // the clock's reading and the request; "enter", "restore" or a caption
        std::vector<std::string> reaching;
    } cases[] = {
        {"over before the delay",
         {{0ms, "enter"}, {0ms, "Progress: 0%"}, {150ms, "Progress: 1%"}, {199ms, "restore"}},
         {}},
        {"no progress reported after the delay",
         {{0ms, "enter"}, {0ms, "Progress: 0%"}, {199ms, "Progress: 1%"}, {900ms, "restore"}},
         {}},
        {"reaches the delay at a caption",
         {{0ms, "enter"},
          {0ms, "Progress: 0%"},
          {150ms, "Progress: 1%"},
          {200ms, "Progress: 2%"},
          {210ms, "Progress: 3%"},
          {220ms, "restore"}},
         {"enter", "Progress: 2%", "Progress: 3%", "restore"}},
        {"a second search starts hidden again",
         {{0ms, "enter"},
          {300ms, "Progress: 1%"},
          {310ms, "restore"},
          {1000ms, "enter"},
          {1100ms, "Progress: 7%"},
          {1150ms, "restore"}},
         {"enter", "Progress: 1%", "restore"}},
    };
    for (const auto& c : cases) {
        RecordingDisplay window;
        std::chrono::steady_clock::time_point now{};
        DelayedSearchDisplay delayed(window, [&now] { return now; });
        for (const auto& [at, request] : c.steps) {
            now = std::chrono::steady_clock::time_point{} + at;
            if (request == "enter") {
                delayed.EnterSearchingAppearance();
            } else if (request == "restore") {
                delayed.RestoreNormalAppearance();
            } else {
                delayed.ShowProgressCaption(request);
            }
        }
        EXPECT_EQ(window.events, c.reaching) << c.name;
        EXPECT_FALSE(window.searching) << c.name;
    }
}
