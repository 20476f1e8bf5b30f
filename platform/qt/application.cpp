/*
 * Starts, runs and reports errors for the program on Qt, through the table at the end. Attaching
 * builds the QApplication, which must exist before initialising, since the screen, font and icon
 * calls rely on it. Initialising installs the translations, then the look, and running blocks in
 * Qt's event loop until it exits.
 */
#include "platform/application.h"

#include "platform/back_end.h"
#include "platform/qt/fonts.h"
#include "platform/qt/hint.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"
#include "platform/qt/translations.h"
#include "platform/qt/window_system.h"
#include "platform/rules.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QResource>
#include <QScreen>
#include <cstring>

namespace platform {
namespace {

// The icon at each size the build drew it (platform/qt/CMakeLists.txt), from its bare pixels.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QByteArray pixels =
            QResource(QStringLiteral(":/rovidex/icons/rovidex-%1.argb32").arg(size))
                .uncompressedData();
        // A missing resource gives no bytes and its size is left out of the icon. At 16 pixels the
        // data must be 16 * 16 * 4 = 1024 bytes, exactly what the copy below fills, as 32-bit rows
        // have no padding.
        if (pixels.size() != qsizetype{size} * size * 4) {
            continue;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        std::memcpy(image.bits(), pixels.constData(), static_cast<std::size_t>(pixels.size()));
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

} // namespace

// Only the first call has an effect; later ones return at once.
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

struct TApplication::Native {
    // QApplication needs argc and argv valid for its whole life, so the caller's argc is passed on
    // by reference.
    Native(int& argc, char** argv) : application(ConnectToWindowSystem(argc, argv)) {}
    std::unique_ptr<QApplication> application;
};

namespace qt {
namespace {

void Connect(TApplication& application, int& argc, char** argv) {
    application.AttachNative(std::make_unique<TApplication::Native>(argc, argv));
}

void Initialize(TApplication& /*application*/) {
    InstallToolkitTranslations();
    InitializeLookAndFeel();
}

int Run(TApplication& /*application*/) {
    return QApplication::exec();
}

void ShowException(const rtl::Exception& error) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    ToDisplayLines(ExceptionText(error)), QMessageBox::Ok,
                    QApplication::activeWindow());
    // Left to detect the format, Qt would render an error text that resembles HTML as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace
} // namespace qt

const ApplicationFunctions kApplicationFunctions{
    .attach = qt::Connect,
    .release = DeleteNative<TApplication::Native>,
    .initialize = qt::Initialize,
    .run = qt::Run,
    .showException = qt::ShowException,
};

} // namespace platform
