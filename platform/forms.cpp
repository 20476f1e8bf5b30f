#include "platform/forms.h"

#include "platform/fonts.h"
#include "platform/text.h"

#include <QScreen>
#include <QWindow>

namespace platform {
namespace {
constexpr int kHintDisplayMs = 2500;
}

TForm::TForm(int clientWidth, int clientHeight)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    setFixedSize(clientWidth, clientHeight);
    setToolTipDuration(kHintDisplayMs);
}

rtl::AnsiString TForm::Caption() const {
    return FromQString(windowTitle());
}

void TForm::SetCaption(const rtl::AnsiString& caption) {
    setWindowTitle(ToQString(caption));
}

rtl::AnsiString TForm::Hint() const {
    return hintText;
}

void TForm::SetHint(const rtl::AnsiString& text) {
    hintText = text;
    // Controls have no tooltip of their own, so Qt passes their tooltip requests up to here.
    setToolTip(ToDisplayLines(text));
}

void TForm::Show() {
    if (!centred) {
        centred = true;
        if (const QScreen* screen = QWidget::screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    show();
}

TWindowState TForm::WindowState() const {
    return windowState().testFlag(Qt::WindowMinimized) ? wsMinimized : wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
    if (state == wsMinimized) {
        setWindowState(windowState() | Qt::WindowMinimized);
        minimiseUnreported = isVisible();
        restoredBeforeReport = false;
    } else if (windowState().testFlag(Qt::WindowMinimized)) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        // A restored window takes the keyboard again, so the player can type at once.
        if (isVisible()) {
            activateWindow();
        }
        restoredBeforeReport = minimiseUnreported;
    }
}

void TForm::changeEvent(QEvent* event) {
    // Only the window system's own reports are spontaneous; the program's requests are not.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous() && isMinimized() &&
        minimiseUnreported) {
        minimiseUnreported = false;
        if (restoredBeforeReport) {
            restoredBeforeReport = false;
            SetWindowState(wsNormal);
        }
    }
    QWidget::changeEvent(event);
}

TBorderIcons TForm::BorderIcons() const {
    if (windowFlags().testFlag(Qt::WindowMinimizeButtonHint)) {
        return {biSystemMenu, biMinimize};
    }
    return {biSystemMenu};
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    SetFlag(Qt::WindowMinimizeButtonHint, icons.Contains(biMinimize));
}

TFormStyle TForm::FormStyle() const {
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? fsStayOnTop : fsNormal;
}

void TForm::SetFormStyle(TFormStyle style) {
    SetFlag(Qt::WindowStaysOnTopHint, style == fsStayOnTop);
}

bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::Polish || event->type() == QEvent::ScreenChangeInternal) {
        FollowDisplayScale(*this);
    }
    return QWidget::event(event);
}

void TForm::SetFlag(Qt::WindowType flag, bool on) {
    Qt::WindowFlags flags = windowFlags();
    if (flags.testFlag(flag) == on) {
        return;
    }
    flags.setFlag(flag, on);
    // QWidget::setWindowFlags would recreate the native window, hiding it and losing its
    // activation; the window system takes the new flags on the live window instead.
    overrideWindowFlags(flags);
    if (QWindow* window = windowHandle()) {
        window->setFlags(flags);
    }
}

} // namespace platform
