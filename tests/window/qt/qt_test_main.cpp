// Runs the window tests inside one Qt application on the offscreen platform. With
// ROVIDEX_WINDOW_TEST_CHILD set, runs that one child routine instead (see child_process.h).
#include "child_process.h"
#include "platform/qt/native.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // Always without a display; a copy may be given the offscreen platform with screens of its
    // own (a configuration file naming their sizes and scales).
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen"))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    platform::InitializeLookAndFeel();
    if (const QByteArray routine = qgetenv(testing_support::kChildRoutineVariable);
        !routine.isEmpty()) {
        return testing_support::RunChildRoutine(routine.toStdString());
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
