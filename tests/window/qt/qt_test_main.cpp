// Runs the window tests inside one Qt application on the offscreen platform. With
// ROVIDEX_WINDOW_TEST_CHILD set, runs that one child routine instead (see child_process.h).
#include "child_process.h"
#include "platform/qt/native.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::InitializeLookAndFeel();
    if (const QByteArray routine = qgetenv(testing_support::kChildRoutineVariable);
        !routine.isEmpty()) {
        return testing_support::RunChildRoutine(routine.toStdString());
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
