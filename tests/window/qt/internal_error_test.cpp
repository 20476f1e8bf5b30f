// The internal-error stop ends the program at once, so it runs in a copy of the test program.
#include "child_process.h"
#include "internal_error_text.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"
#include "wizard/main_window.h"
#include "wizard/texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kDefaultMaxPresses = 7;
const std::string kTitle = "Ardumar Rovidex II Pre release";
constexpr char kBoxEnd[] = "-- end of message box --";

// Lands on the final notice page with an identified map the final search cannot use, clicks
// Next and writes every message box it sees to standard output before answering it. Returns
// only if the click returned, which the stop must prevent.
int ClickNextFromFinalNoticeWith(const std::array<std::uint8_t, 7>& buttonOps, int maxPresses) {
    wizard::TForm1 window;
    window.DoCreate();
    QWidget* shown = platform::WidgetOf(window);
    if (!QTest::qWaitForWindowExposed(shown)) {
        return 4;
    }
    QApplication::setActiveWindow(shown);
    QTest::keyClicks(platform::WidgetOf(*window.Edit1), "012345");
    QTest::keyClicks(platform::WidgetOf(*window.Edit2), "112345");
    window.SpinEdit1->SetValue(maxPresses);
    window.ShowFinalNoticePage();
    window.State.ButtonOp = buttonOps;

    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        std::printf("icon %d, window %s, caption %s\n%s\n%s\n", static_cast<int>(box->icon()),
                    shown->isMinimized() ? "minimised" : "normal",
                    shown->windowTitle().toUtf8().constData(), box->text().toUtf8().constData(),
                    kBoxEnd);
        std::fflush(stdout);
        box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    QTest::mouseClick(platform::WidgetOf(*window.Button2), Qt::LeftButton);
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
    const QString out = QString::fromUtf8(outcome.standardOutput);
    ASSERT_TRUE(outcome.finished) << out.toStdString() << outcome.standardError.toStdString();
    EXPECT_EQ(outcome.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("Next returned"))) << out.toStdString();

    // One message box, over the window in its normal appearance, and nothing after it.
    const QString header = QStringLiteral("icon %1, window normal, caption %2\n")
                               .arg(static_cast<int>(QMessageBox::Critical))
                               .arg(QString::fromStdString(kTitle));
    const QString end = '\n' + QString::fromLatin1(kBoxEnd) + '\n';
    ASSERT_TRUE(out.startsWith(header)) << out.toStdString();
    ASSERT_TRUE(out.endsWith(end)) << out.toStdString();
    const QString shown = out.mid(header.size(), out.size() - header.size() - end.size());
    EXPECT_EQ(platform::FromQString(shown), testing_support::InternalErrorText());
    EXPECT_EQ(shown.split('\n', Qt::SkipEmptyParts).size(), 6);
}

INSTANTIATE_TEST_SUITE_P(
    FinalSearch, InternalErrorStop,
    ::testing::Values(StopCase{"MapOfNoOperations", "internal-error/zeroed-map"},
                      StopCase{"MapThatCannotReachTheTarget", "internal-error/rotation-only-map"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
