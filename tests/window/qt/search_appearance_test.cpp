// The searching appearance as Qt shows it: the window system's own events and flags, and the
// window manager's reports that come late or in time.
#include "identity_map.h"
#include "platform/qt/native.h"
#include "stepping_clock.h"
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
using testing_support::kIdentity;
using testing_support::SteppingClock;
using testing_support::WindowTest;
using wizard::DelayedSearchDisplay;

namespace {

// Writes down every event by which the window system showed a change of the window.
class WindowEventRecorder : public QObject {
public:
    explicit WindowEventRecorder(QWidget* watched) : window(watched) {
        window->installEventFilter(this);
    }
    ~WindowEventRecorder() override { window->removeEventFilter(this); }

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
        return false;
    }

    QWidget* window;
    std::vector<QEvent::Type> windowEvents;
};

// What a window manager reports in its own time: the window was minimised. Sent as the window
// system sends it, after the window's state has changed.
void ReportMinimisedByWindowManager(QWidget& window) {
    window.QWidget::setWindowState(Qt::WindowMinimized);
    QWindowStateChangeEvent report(Qt::WindowNoState);
    QSpontaneKeyEvent::setSpontaneous(&report);
    QApplication::instance()->notify(&window, &report);
}

} // namespace

class QtSearchAppearance : public WindowTest {};

TEST_F(QtSearchAppearance, ASearchThatLastsMinimisesOnceAndRestoresOnce) {
    form->SearchClock = SteppingClock(50ms);
    WindowEventRecorder recorder(WidgetOf(*form));
    EXPECT_EQ(form->FindPressSequence(kIdentity, 4, "000000", "111112"), 5131);
    EXPECT_EQ(std::count(recorder.windowEvents.begin(), recorder.windowEvents.end(),
                         QEvent::WindowStateChange),
              2)
        << "minimised once and restored once";
}

TEST_F(QtSearchAppearance, AnInstantSearchChangesNoFlagOrStateOfTheWindow) {
    // The clock never moves: every search ends before the delay, whatever the machine.
    form->SearchClock = SteppingClock(0ms);
    const Qt::WindowFlags flags = WidgetOf(*form)->windowFlags();
    const Qt::WindowFlags nativeFlags = WidgetOf(*form)->windowHandle()->flags();
    const Qt::WindowStates states = WidgetOf(*form)->windowState();
    WindowEventRecorder recorder(WidgetOf(*form));

    EXPECT_EQ(form->FindPressSequence(kIdentity, 4, "000000", "111112"), 5131);
    EXPECT_EQ(form->FindPressSequence(kIdentity, 3, "000000", "555555"), 0);
    EXPECT_EQ(form->FindPressSequence(kIdentity, 7, "012345", "012345"), 0);
    QApplication::processEvents();

    EXPECT_TRUE(recorder.windowEvents.empty());
    EXPECT_EQ(WidgetOf(*form)->windowFlags(), flags);
    EXPECT_EQ(WidgetOf(*form)->windowHandle()->flags(), nativeFlags);
    EXPECT_EQ(WidgetOf(*form)->windowState(), states);
}

TEST_F(QtSearchAppearance, AMinimiseReportedAfterTheRestoreDoesNotKeepTheWindowMinimised) {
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

TEST_F(QtSearchAppearance, AMinimiseReportedInTimeIsNotRestoredTwice) {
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
