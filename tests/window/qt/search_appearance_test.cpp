#include "platform/qt/native.h"
#include "recording_display.h"
#include "window_fixture.h"
#include "wizard/delayed_search_display.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <QtTest/qtestspontaneevent.h>
#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;
using platform::WidgetOf;
using testing_support::RecordingDisplay;
using testing_support::WindowTest;
using wizard::DelayedSearchDisplay;

namespace {

constexpr engine::ButtonMap kIdentity = {1, 2, 3, 4, 5, 6};

// A clock that moves on by a fixed step each time it is read, so a search seems to last as
// long as the test wants without any real waiting.
class SteppingClock {
public:
    explicit SteppingClock(std::chrono::milliseconds perReading) : step(perReading) {}

    DelayedSearchDisplay::Clock Reader() {
        return [this] {
            const auto reading = now;
            now += step;
            return reading;
        };
    }

private:
    std::chrono::milliseconds step;
    std::chrono::steady_clock::time_point now{};
};

// Writes down every caption and window-state change of the window, with the flags it had.
class AppearanceRecorder : public QObject {
public:
    explicit AppearanceRecorder(wizard::TForm1* watched) : form(watched) {
        WidgetOf(*form)->installEventFilter(this);
    }
    ~AppearanceRecorder() override { WidgetOf(*form)->removeEventFilter(this); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
        case QEvent::WindowStateChange:
        case QEvent::WindowTitleChange:
        case QEvent::Hide:
        case QEvent::Show:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            windowEvents.push_back(event->type());
            break;
        default:
            break;
        }
        if (event->type() == QEvent::WindowTitleChange) {
            captions.push_back(form->Caption());
            if (form->Caption().rfind("Progress: ", 0) == 0) {
                searchingSeen = searchingSeen || IsSearching();
                searchingMissing = searchingMissing || !IsSearching();
            }
        }
        return false;
    }

    // As the wizard asked for it and as the window shows it.
    bool IsSearching() const {
        const QWidget& window = *WidgetOf(*form);
        return form->WindowState() == platform::wsMinimized &&
               form->FormStyle() == platform::fsStayOnTop &&
               form->BorderIcons() == platform::TBorderIcons{platform::biSystemMenu} &&
               window.windowState().testFlag(Qt::WindowMinimized) &&
               window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
               !window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
    }

    wizard::TForm1* form;
    std::vector<QEvent::Type>
        windowEvents; // every event by which the window system showed a change
    std::vector<std::string> captions;
    bool searchingSeen = false;
    bool searchingMissing = false;
};

void ExpectNormalAppearance(wizard::TForm1& form) {
    EXPECT_EQ(form.WindowState(), platform::wsNormal);
    EXPECT_EQ(form.FormStyle(), platform::fsNormal);
    EXPECT_TRUE((form.BorderIcons() ==
                 platform::TBorderIcons{platform::biSystemMenu, platform::biMinimize}));
    EXPECT_FALSE(WidgetOf(form)->isMinimized());
    EXPECT_FALSE(WidgetOf(form)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(WidgetOf(form)->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(form.Caption(), "Ardumar Rovidex II Pre release");
}

} // namespace

class SearchAppearance : public WindowTest {};

TEST_F(SearchAppearance, ASearchThatLastsShowsItsProgressInTheMinimisedWindow) {
    // 50 ms a reading: the search is past the delay at its fourth caption, "Progress: 3%".
    SteppingClock clock(50ms);
    form->SearchClock = clock.Reader();
    AppearanceRecorder recorder(form.get());
    EXPECT_EQ(form->FindPressSequence(kIdentity, 4, "000000", "111112"), 5131);

    EXPECT_TRUE(recorder.searchingSeen);
    EXPECT_FALSE(recorder.searchingMissing);
    EXPECT_EQ(recorder.captions,
              (std::vector<std::string>{"Progress: 3%", "Progress: 4%", "Progress: 5%",
                                        "Ardumar Rovidex II Pre release"}));
    EXPECT_EQ(std::count(recorder.windowEvents.begin(), recorder.windowEvents.end(),
                         QEvent::WindowStateChange),
              2)
        << "minimised once and restored once";
    ExpectNormalAppearance(*form);
    EXPECT_EQ(form->State.Candidate, 76);
}

TEST_F(SearchAppearance, AnInstantSearchLeavesTheWindowAsItWas) {
    // The clock never moves: every search ends before the delay, whatever the machine.
    form->SearchClock = [] { return std::chrono::steady_clock::time_point{}; };
    const Qt::WindowFlags flags = WidgetOf(*form)->windowFlags();
    const Qt::WindowFlags nativeFlags = WidgetOf(*form)->windowHandle()->flags();
    const Qt::WindowStates states = WidgetOf(*form)->windowState();
    AppearanceRecorder recorder(form.get());

    // Found, not found after every candidate, and start equal to target.
    EXPECT_EQ(form->FindPressSequence(kIdentity, 4, "000000", "111112"), 5131);
    EXPECT_EQ(form->FindPressSequence(kIdentity, 3, "000000", "555555"), 0);
    EXPECT_EQ(form->FindPressSequence(kIdentity, 7, "012345", "012345"), 0);
    QApplication::processEvents();

    EXPECT_TRUE(recorder.windowEvents.empty());
    EXPECT_TRUE(recorder.captions.empty());
    EXPECT_EQ(WidgetOf(*form)->windowFlags(), flags);
    EXPECT_EQ(WidgetOf(*form)->windowHandle()->flags(), nativeFlags);
    EXPECT_EQ(WidgetOf(*form)->windowState(), states);
    ExpectNormalAppearance(*form);
}

// What a window manager reports in its own time: the window was minimised. Sent as the window
// system sends it, after the window's state has changed.
void ReportMinimisedByWindowManager(QWidget& window) {
    window.QWidget::setWindowState(Qt::WindowMinimized);
    QWindowStateChangeEvent report(Qt::WindowNoState);
    QSpontaneKeyEvent::setSpontaneous(&report);
    QApplication::instance()->notify(&window, &report);
}

TEST_F(SearchAppearance, AMinimiseReportedAfterTheRestoreDoesNotKeepTheWindowMinimised) {
    // The window manager had not handled the minimise when the search ended and restored the
    // window; it reports it afterwards.
    form->SetWindowState(platform::wsMinimized);
    form->SetWindowState(platform::wsNormal);
    ReportMinimisedByWindowManager(*WidgetOf(*form));
    QApplication::processEvents();
    EXPECT_FALSE(WidgetOf(*form)->isMinimized());
    EXPECT_EQ(form->WindowState(), platform::wsNormal);

    // Minimising by the player later on is left alone.
    ReportMinimisedByWindowManager(*WidgetOf(*form));
    QApplication::processEvents();
    EXPECT_TRUE(WidgetOf(*form)->isMinimized());
    form->SetWindowState(platform::wsNormal);
}

TEST_F(SearchAppearance, AMinimiseReportedInTimeIsNotRestoredTwice) {
    form->SetWindowState(platform::wsMinimized);
    ReportMinimisedByWindowManager(*WidgetOf(*form));
    form->SetWindowState(platform::wsNormal);
    QApplication::processEvents();
    EXPECT_FALSE(WidgetOf(*form)->isMinimized());

    // So a minimise by the player right after the search stays.
    ReportMinimisedByWindowManager(*WidgetOf(*form));
    QApplication::processEvents();
    EXPECT_TRUE(WidgetOf(*form)->isMinimized());
    form->SetWindowState(platform::wsNormal);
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
                delayed.SetCaption(request);
            }
        }
        EXPECT_EQ(window.events, c.reaching) << c.name;
        EXPECT_FALSE(window.searching) << c.name;
    }
}

TEST_F(SearchAppearance, ARefusedTextLeavesTheWindowAsItWas) {
    AppearanceRecorder recorder(form.get());
    for (const char* start : {"", "12a", "999999", "-1"}) {
        EXPECT_THROW(form->FindPressSequence(kIdentity, 7, start, "111112"), rtl::EConvertError)
            << start;
        EXPECT_THROW(form->FindPressSequence(kIdentity, 7, "111112", start), rtl::EConvertError)
            << start;
    }
    EXPECT_TRUE(recorder.captions.empty());
    ExpectNormalAppearance(*form);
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
    ExpectNormalAppearance(*form);
}
