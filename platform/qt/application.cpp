#include "platform/application.h"

#include "platform/forms.h"
#include "platform/qt/fonts.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

constexpr int kHintPauseMs = 500;

// The platform's hint timing: a hint appears after the pointer rests for half a second.
class HintTimingStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) {
            return kHintPauseMs;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QIcon ProgramIcon() {
    QSvgRenderer renderer(QStringLiteral(":/rovidex/icons/rovidex.svg"));
    QIcon icon;
    if (!renderer.isValid()) {
        return icon;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Without a display Qt would stop with a plugin error that tells a player nothing.
bool HasDisplay() {
#if defined(__linux__) || defined(__FreeBSD__)
    return std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("DISPLAY") != nullptr ||
           std::getenv("WAYLAND_DISPLAY") != nullptr;
#else
    return true;
#endif
}

// Passes argc on to the Qt application once there is a display for it.
int& RequireDisplay(int& argc) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "rovidex: no display to show the window on (DISPLAY and "
                             "WAYLAND_DISPLAY are not set)\n");
        std::exit(1);
    }
    return argc;
}

} // namespace

void InitializeLookAndFeel() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    QApplication::setStyle(new HintTimingStyle);
    // Until a window shows on a screen of its own, the primary screen's scale chooses the face.
    const QScreen* screen = QGuiApplication::primaryScreen();
    QApplication::setFont(WindowFont(screen != nullptr ? screen->devicePixelRatio() : 1.0));
    QApplication::setWindowIcon(ProgramIcon());
}

void ShowException(const rtl::Exception& error) {
    rtl::AnsiString message = error.Message();
    if (!message.empty() && message.back() != '.') {
        message += '.';
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    ToDisplayLines(message), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

struct TApplication::Native {
    Native(int& argc, char** argv) : application(RequireDisplay(argc), argv) {}
    QApplication application;
};

TApplication::TApplication(int& argc, char** argv) : native(std::make_unique<Native>(argc, argv)) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
    InitializeLookAndFeel();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    mainForm = std::move(form);
}

int TApplication::Run() {
    return QApplication::exec();
}

} // namespace platform
