// Runs the window tests inside one Qt application on the offscreen platform.
#include "platform/application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::InitializeLookAndFeel();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
