// Runs the soak test on Qt, offscreen unless another platform is asked for, such as a real
// display to watch it on.
#include "platform/qt/native.h"
#include "soak.h"

#include <QApplication>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

QtMessageHandler qtMessages = nullptr;

// The offscreen platform says this each time a search changes the window's flags; thousands of
// such lines would bury a failure.
void DropFlagsNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text != QLatin1String("This plugin does not support propagateSizeHints()")) {
        qtMessages(type, context, text);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qtMessages = qInstallMessageHandler(DropFlagsNotice);
#if defined(__SANITIZE_ADDRESS__)
    // A crash that the sanitizer reports names the events that led to it too.
    __sanitizer_set_death_callback([] { soak::ReportAbruptEnd("the program crashed"); });
#endif
    QApplication application(argc, argv);
    platform::InitializeLookAndFeel();
    return soak::Main();
}
