#include "platform/application.h"

#include "platform/forms.h"
#include "platform/qt/fonts.h"
#include "platform/qt/hint.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"
#include "platform/qt/translations.h"
#include "platform/qt/window_system.h"
#include "platform/rules.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>

namespace platform {
namespace {

// The icon at each size the build drew it (platform/qt/CMakeLists.txt).
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/rovidex/icons/rovidex-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace

void InitializeLookAndFeel() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    InstallHintTiming();
    // Until a window shows on a screen of its own, the primary screen's scale chooses the face.
    const QScreen* screen = QGuiApplication::primaryScreen();
    QApplication::setFont(WindowFont(screen != nullptr ? screen->devicePixelRatio() : 1.0));
    QApplication::setWindowIcon(ProgramIcon());
}

void ShowException(const rtl::Exception& error) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    ToDisplayLines(ExceptionText(error)), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

struct TApplication::Native {
    Native(int& argc, char** argv) : application(ConnectToWindowSystem(argc, argv)) {}
    std::unique_ptr<QApplication> application;
};

TApplication::TApplication(int& argc, char** argv) : native(std::make_unique<Native>(argc, argv)) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
    InstallToolkitTranslations();
    InitializeLookAndFeel();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    mainForm = std::move(form);
}

int TApplication::Run() {
    return QApplication::exec();
}

} // namespace platform
