#include "platform/qt/window_system.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace platform {
namespace {

// A message Qt logged while it started, kept until it is known whether start-up failed. The
// context's strings are Qt's own literals and categories, which live for the whole run.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> held;

[[noreturn]] void CannotShowWindow(const QString& why) {
    std::fprintf(stderr, "rovidex: the window cannot be shown: %s\n",
                 why.toLocal8Bit().constData());
    std::fflush(stderr);
    // Nothing was made that needs taking down, and Qt is half started.
    std::_Exit(1);
}

// The reason for a failed start: what the window system plugins said first, for example
// "could not connect to display :99", or else the first line of Qt's fatal message.
QString ReasonOfFailure(const QString& fatal) {
    for (const HeldMessage& message : held) {
        if (message.category != nullptr && QByteArray(message.category).startsWith("qt.qpa")) {
            return message.text.section(QChar('\n'), 0, 0);
        }
    }
    return fatal.section(QChar('\n'), 0, 0);
}

// Qt ends the program with abort() when no window system plugin starts; a player should read
// why instead. Everything else Qt says while starting is held and passed on once it started.
void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(heldMutex);
    if (type == QtFatalMsg) {
        CannotShowWindow(ReasonOfFailure(text));
    }
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

bool DisplayIsSet() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

std::unique_ptr<QApplication> ConnectToWindowSystem(int& argc, char** argv) {
    if (!DisplayIsSet()) {
        CannotShowWindow(
            QStringLiteral("no display is set (DISPLAY and WAYLAND_DISPLAY are empty)"));
    }
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartupMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);

    const std::lock_guard lock(heldMutex);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        previous(message.type, context, message.text);
    }
    held.clear();
    return application;
}

} // namespace platform
