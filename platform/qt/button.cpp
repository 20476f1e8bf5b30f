// TButton: a QPushButton that reports each gesture on it (a click with its click count, Space,
// Enter, its accelerator with the key's repeat flag) to TButton::Press, which decides whether
// it presses. Its accelerator presses without moving the focus, its accelerator letters work
// without Alt while it has the focus, and the arrows on it move the focus as ArrowOnButton
// says.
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

    // While a button has the focus, an accelerator's letter works without Alt too, and Enter
    // presses it, as Space does: a window that is no dialog has no default button to take it.
    // The arrows do what ArrowOnButton says.
    void keyPressEvent(QKeyEvent* event) override {
        const bool repeat = IsRepeatStroke(*event);
        const Gesture stroke = Gesture::Key(repeat);
        // A held Space's repeats do not take the button down again, so that it clicks once.
        if (event->key() == Qt::Key_Space && repeat) {
            event->accept();
            return;
        }
        if (const std::optional<Arrow> arrow = PlainArrowOf(*event)) {
            const FocusMove move = ArrowOnButton(*arrow);
            if (move != FocusMove::Stay) {
                focusNextPrevChild(move == FocusMove::Forwards);
            }
            event->accept();
            return;
        }
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            owner.Press(stroke);
            event->accept();
            return;
        }
        const QString text = event->text();
        const bool plainLetter = text.size() == 1 && text.front().isLetter() &&
                                 (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
        if (plainLetter && ApplyAccelerator(owner.Owner(), FromQString(text).front(), stroke)) {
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

} // namespace

TButton::TButton(TForm* form) : TControl(form) {
    native = MakeNative(*this, new ButtonWidget(*this, WidgetOf(*form)));
}

void TButton::ApplyCaption() {
    As<ButtonWidget>(*this).setText(ToQString(caption));
}

} // namespace platform
