// TButton: a QPushButton that its accelerator clicks without moving the focus, whose
// accelerator letters work without Alt while it has the focus, and which Enter presses.
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"
#include "platform/rules.h"

#include <QKeyEvent>
#include <QPushButton>

namespace platform {
namespace {

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(TButton& control, QWidget* parent) : QPushButton(parent), owner(control) {
        setAutoDefault(false);
        connect(this, &QPushButton::clicked, this, [this] {
            if (owner.OnClick) {
                RunHandler([this] { owner.OnClick(&owner); });
            }
        });
    }

protected:
    // The accelerator clicks the button at once, without moving the focus.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Shortcut) {
            if (isEnabled() && isVisible()) {
                click();
            }
            return true;
        }
        return QPushButton::event(e);
    }

    // While a button has the focus, an accelerator's letter works without Alt too, and Enter
    // presses it, as Space does: a window that is no dialog has no default button to take it.
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            event->accept();
            return;
        }
        const QString text = event->text();
        const bool plainLetter = text.size() == 1 && text.front().isLetter() &&
                                 (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
        if (plainLetter && ApplyAccelerator(owner.Owner(), FromQString(text).front())) {
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    TButton& owner;
};

} // namespace

TButton::TButton(TForm* form) : TControl(form) {
    native = MakeNative(*this, new ButtonWidget(*this, WidgetOf(*form)));
}

void TButton::ApplyCaption() {
    As<ButtonWidget>(*this).setText(ToQString(caption));
}

} // namespace platform
