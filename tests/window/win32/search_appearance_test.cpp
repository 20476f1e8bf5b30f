// The searching appearance as Windows shows it: the window minimised, on top of the others,
// with only the system menu in its frame and the progress in its caption, and afterwards
// restored with the keyboard where the player left it; a search too short to notice leaves the
// window alone.
#include "platform/win32/native.h"
#include "platform/win32/text.h"
#include "window_fixture.h"
#include "wizard/delayed_search_display.h"

#include <chrono>
#include <commctrl.h>
#include <string>
#include <vector>
#include <windows.h>

using testing_support::WindowTest;

namespace {

// A clock that moves on by a fixed step each time it is read, so a search seems to last as
// long as the test wants without any real waiting.
wizard::DelayedSearchDisplay::Clock SteppingClock(std::chrono::milliseconds step) {
    return [step, now = std::chrono::steady_clock::time_point{}]() mutable {
        const auto reading = now;
        now += step;
        return reading;
    };
}

// Long enough per reading that every search lasts past the delay.
constexpr std::chrono::milliseconds kSlowStep{300};

constexpr engine::ButtonMap kIdentity = {1, 2, 3, 4, 5, 6};
const std::string kTitle = "Ardumar Rovidex II Pre release";

// What the window was when its caption changed.
struct CaptionChange {
    std::string caption;
    bool minimised;
    bool onTop;
    bool minimiseBox;
};

// Writes down every caption the window is given, with the window's state at that moment.
class CaptionRecorder {
public:
    explicit CaptionRecorder(HWND watched) : window(watched) {
        SetWindowSubclass(window, Record, 0, reinterpret_cast<DWORD_PTR>(this));
    }
    ~CaptionRecorder() { RemoveWindowSubclass(window, Record, 0); }
    CaptionRecorder(const CaptionRecorder&) = delete;
    CaptionRecorder& operator=(const CaptionRecorder&) = delete;

    std::vector<CaptionChange> changes;

private:
    static LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR /*id*/, DWORD_PTR data) {
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        if (message == WM_SETTEXT) {
            auto& recorder = *reinterpret_cast<CaptionRecorder*>(data);
            recorder.changes.push_back(
                {platform::win32::Narrow(reinterpret_cast<const wchar_t*>(lParam)),
                 IsIconic(window) != FALSE,
                 (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0,
                 (GetWindowLongPtrW(window, GWL_STYLE) & WS_MINIMIZEBOX) != 0});
        }
        return result;
    }

    HWND window;
};

} // namespace

class SearchAppearance : public WindowTest {
protected:
    HWND Window() const { return form->GetNative().window; }

    void ExpectNormalWindow() const {
        const HWND window = Window();
        EXPECT_FALSE(IsIconic(window));
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_EQ(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
        EXPECT_NE(GetWindowLongPtrW(window, GWL_STYLE) & WS_MINIMIZEBOX, 0);
        EXPECT_NE(GetWindowLongPtrW(window, GWL_STYLE) & WS_SYSMENU, 0);
        EXPECT_EQ(form->Caption(), kTitle);
    }
};

TEST_F(SearchAppearance, ProgressShowsInTheMinimisedWindowAndTheWindowComesBack) {
    TypeInto(*form->Edit2, "1111");
    ASSERT_TRUE(HasFocus(*form->Edit2));
    form->SearchClock = SteppingClock(kSlowStep);
    CaptionRecorder recorder(Window());
    EXPECT_EQ(form->FindPressSequence(kIdentity, 4, "000000", "111112"), 5131);

    // "Progress: 0%" first, then the percentages up to the candidate that was found, each in
    // the searching appearance, and the title last in the normal one.
    ASSERT_GE(recorder.changes.size(), 3u);
    EXPECT_EQ(recorder.changes.front().caption, "Progress: 0%");
    EXPECT_EQ(recorder.changes[recorder.changes.size() - 2].caption, "Progress: 5%");
    for (std::size_t i = 0; i + 1 < recorder.changes.size(); ++i) {
        const CaptionChange& change = recorder.changes[i];
        EXPECT_TRUE(change.minimised && change.onTop && !change.minimiseBox) << change.caption;
    }
    const CaptionChange& last = recorder.changes.back();
    EXPECT_EQ(last.caption, kTitle);
    EXPECT_FALSE(last.minimised || last.onTop || !last.minimiseBox);
    ExpectNormalWindow();

    // Restored, the window is active again and the keyboard is where the player left it.
    EXPECT_EQ(GetActiveWindow(), Window());
    EXPECT_TRUE(HasFocus(*form->Edit2));
    driver->Type("2");
    EXPECT_EQ(form->Edit2->Text(), "11112");
}

TEST_F(SearchAppearance, ARefusedTextLeavesTheWindowAsItWas) {
    form->SearchClock = SteppingClock(kSlowStep);
    CaptionRecorder recorder(Window());
    for (const char* start : {"", "12a", "999999", "-1"}) {
        EXPECT_THROW(form->FindPressSequence(kIdentity, 7, start, "111112"), rtl::EConvertError)
            << start;
        EXPECT_THROW(form->FindPressSequence(kIdentity, 7, "111112", start), rtl::EConvertError)
            << start;
    }
    EXPECT_TRUE(recorder.changes.empty());
    ExpectNormalWindow();
    EXPECT_TRUE(HasFocus(*form->Edit1));
}

TEST_F(SearchAppearance, AShortSearchLeavesTheWindowAlone) {
    TypeInto(*form->Edit2, "1111");
    CaptionRecorder recorder(Window());
    form->SearchClock = SteppingClock(std::chrono::milliseconds{0});
    EXPECT_EQ(form->FindPressSequence(kIdentity, 4, "000000", "111112"), 5131);
    EXPECT_TRUE(recorder.changes.empty());
    ExpectNormalWindow();
    EXPECT_EQ(GetActiveWindow(), Window());
    EXPECT_TRUE(HasFocus(*form->Edit2));
}

TEST_F(SearchAppearance, ASearchThatEndsAtOnceStillGivesTheWindowBack) {
    // The start is the target, and the clock makes the search last: the window is minimised
    // and restored straight away.
    form->SearchClock = SteppingClock(kSlowStep);
    CaptionRecorder recorder(Window());
    form->FindPressSequence(kIdentity, 3, "012345", "012345");
    ASSERT_EQ(recorder.changes.size(), 2u);
    EXPECT_TRUE(recorder.changes[0].minimised);
    ExpectNormalWindow();
    EXPECT_EQ(GetActiveWindow(), Window());
    EXPECT_TRUE(HasFocus(*form->Edit1));
}
