// TButton: a QPushButton that reports each gesture on it (a click with its click count, Space,
// its accelerator with the key's repeat flag) to TButton::Press, which decides whether it
// presses. Its accelerator (Qt's shortcut, which screen readers announce) presses without
// moving the focus. Its other keys (Enter, the arrows, the letters alone) go through the input
// rules (platform/input.h); Space keeps Qt's own press, as its key is released.
#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/qt/keys.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"
#include "platform/rules.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace platform {
namespace qt {
namespace {

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(TButton& control, QWidget* parent) : QPushButton(parent), owner(control) {
        setAutoDefault(false);
        WatchKeyStrokes();
        // Qt's own click (released inside after a press, Space released) keeps its look; the
        // gesture it stands for is the one noted as it began.
        connect(this, &QPushButton::clicked, this, [this] {
            owner.Press(clickGesture);
            focusAfterClick = QApplication::focusWidget();
        });
    }

protected:
    // The accelerator presses the button at once, without moving the focus.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Shortcut) {
            owner.Press(Gesture::Key(ShortcutStrokeRepeats()));
            return true;
        }
        return QPushButton::event(e);
    }

    // A double-click's second press reaches the button as a MouseButtonDblClick event, which
    // QWidget hands on here as a press: the click it ends is a double-click's second.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            pressClickCount = event->type() == QEvent::MouseButtonDblClick ? 2 : 1;
            // A click that will press nothing takes no focus either: Qt gave the button the
            // focus as the press arrived, away from where the first click's page had put it.
            if (!GesturePresses(Gesture::Click(pressClickCount)) && focusAfterClick &&
                focusAfterClick != this && focusAfterClick->isVisible() &&
                focusAfterClick->isEnabled() && focusAfterClick->window() == window()) {
                focusAfterClick->setFocus(Qt::MouseFocusReason);
            }
        }
        QPushButton::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        Clicking(Gesture::Click(pressClickCount), [&] { QPushButton::mouseReleaseEvent(event); });
    }

    // Space clicks as its key is released.
    void keyReleaseEvent(QKeyEvent* event) override {
        Clicking(Gesture::Key(event->isAutoRepeat()), [&] { QPushButton::keyReleaseEvent(event); });
    }

    void keyPressEvent(QKeyEvent* event) override {
        // A held Space's repeats do not take the button down again, so that it clicks once.
        if (event->key() == Qt::Key_Space && IsRepeatStroke(*event)) {
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    // Runs Qt's handling of an event that may click, with the gesture the click stands for.
    // A click from anywhere else (a screen reader's press action) is a single click.
    template <class Handling> void Clicking(const Gesture& gesture, Handling handling) {
        clickGesture = gesture;
        handling();
        clickGesture = Gesture::Click(1);
    }

    TButton& owner;
    int pressClickCount = 1;
    // Where the focus was once the last click had been handled.
    QPointer<QWidget> focusAfterClick;
    Gesture clickGesture = Gesture::Click(1);
};

void Attach(TButton& button) {
    button.AttachNative(MakeNative(button, new ButtonWidget(button, WidgetOf(button.Owner()))));
}

void ApplyCaption(TButton& button) {
    As<ButtonWidget>(button).setText(ToQString(button.Caption()));
}

} // namespace
} // namespace qt

const ButtonFunctions kButtonFunctions{
    .attach = qt::Attach,
    .applyCaption = qt::ApplyCaption,
};

} // namespace platform
