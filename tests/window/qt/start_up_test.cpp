// The built program started where its window cannot be shown: it says so in one line and ends
// with exit code 1, instead of Qt's abort.
#include "case_name.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// An X display number that no server on this machine holds, from 99 up: neither its socket nor
// its lock file exists.
QString UnusedDisplay() {
    for (int n = 99;; ++n) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
            return QStringLiteral(":%1").arg(n);
        }
    }
}

struct StartCase {
    const char* name;
    // Variables set for the program; every display variable not named here is removed.
    std::vector<std::pair<QString, QString>> set;
    QString reason; // what the line must say after the common beginning
};

void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

class StartWithoutWindow : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartWithoutWindow, SaysWhyInOneLineAndEndsWithExitCodeOne) {
    const StartCase& c = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const auto& [name, value] : c.set) {
        environment.insert(name, value);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ROVIDEX_PROGRAM_PATH), {});
    ASSERT_TRUE(program.waitForStarted(60'000));
    ASSERT_TRUE(program.waitForFinished(60'000)) << "the program should end by itself";

    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << error.toStdString();
    EXPECT_EQ(program.exitCode(), 1) << error.toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    EXPECT_EQ(error.toStdString(),
              ("rovidex: the window cannot be shown: " + c.reason + "\n").toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Displays, StartWithoutWindow,
    ::testing::Values(
        StartCase{"UnreachableDisplay",
                  {{"DISPLAY", UnusedDisplay()}},
                  "could not connect to display " + UnusedDisplay()},
        StartCase{"NoDisplaySet", {}, "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)"},
        StartCase{"EmptyDisplay",
                  {{"DISPLAY", ""}},
                  "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)"},
        StartCase{"UnknownWindowSystem",
                  {{"QT_QPA_PLATFORM", "nosuchsystem"}},
                  "Could not find the Qt platform plugin \"nosuchsystem\" in \"\""}),
    testing_support::CaseName());

} // namespace
