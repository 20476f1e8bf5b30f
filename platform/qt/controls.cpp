// What every control shares: its widget on the form, which control a widget belongs to, its
// states, the focus, its place and its accessible name.
#include "platform/controls.h"

#include "platform/qt/native.h"
#include "platform/qt/text.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QVariant>

namespace platform {
namespace {

constexpr const char* kControlProperty = "rovidexControl";

} // namespace

std::unique_ptr<TControl::Native> MakeNative(TControl& control, QWidget* widget) {
    widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(&control)));
    return std::make_unique<TControl::Native>(widget);
}

TControl* ControlOf(const QWidget* widget) {
    return widget == nullptr
               ? nullptr
               : static_cast<TControl*>(widget->property(kControlProperty).value<void*>());
}

FocusEntry EntryOf(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return FocusEntry::Keyboard;
    case Qt::OtherFocusReason:
        return FocusEntry::Program;
    case Qt::MouseFocusReason:
        return FocusEntry::Pointer;
    default: // the window active again, back from a menu or a popup
        return FocusEntry::Return;
    }
}

void EnterField(QWidget& widget, FocusEntry entry) {
    if (!EntrySelectsText(entry)) {
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        edit->selectAll();
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget)) {
        spin->selectAll();
    }
}

// ---- TControl -----------------------------------------------------------------------------

TControl::TControl(TForm* form) : owner(*form) {
    form->controls.Add(this);
}

TControl::~TControl() = default;

bool TControl::Enabled() const {
    return native->widget->isEnabled();
}
void TControl::SetEnabled(bool enabled) {
    native->widget->setEnabled(enabled);
}
bool TControl::Visible() const {
    return !native->widget->isHidden();
}
void TControl::SetVisible(bool visible) {
    native->widget->setVisible(visible);
}
void TControl::SetFocus() {
    QWidget& widget = *native->widget;
    // A widget that has the focus already gets no focus event; the program's focus enters it
    // afresh all the same.
    if (widget.hasFocus()) {
        EnterField(widget, FocusEntry::Program);
    }
    widget.setFocus(Qt::OtherFocusReason);
}
void TControl::SetBounds(int left, int top, int width, int height) {
    native->widget->setGeometry(left, top, width, height);
}
void TControl::SetAccessibleName(const rtl::AnsiString& name) {
    native->widget->setAccessibleName(ToQString(name));
}

void TControl::SetAccessibleDescription(const rtl::AnsiString& description) {
    QWidget& widget = *native->widget;
    const QString text = ToQString(description);
    if (text == widget.accessibleDescription()) {
        return;
    }
    widget.setAccessibleDescription(text);
    // Readers speak a new description of the focused control, but Qt 6.4 hands the change
    // over without its text, which they cannot speak: the control that keeps the focus says
    // it through the form instead.
    if (widget.hasFocus() && !text.isEmpty()) {
        Announce(*widget.window(), text);
    }
}

} // namespace platform
