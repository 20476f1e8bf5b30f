// What every control shares: its widget on the form, which control a widget belongs to, its
// states, the focus, its place and its accessible name.
#include "platform/controls.h"

#include "platform/back_end.h"
#include "platform/input.h"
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
    RouteKeys(control.Owner(), *widget);
    return std::make_unique<TControl::Native>(widget);
}

TControl* ControlOf(const QWidget* widget) {
    return widget == nullptr
               ? nullptr
               : static_cast<TControl*>(widget->property(kControlProperty).value<void*>());
}

TControl* ControlContaining(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        if (TControl* control = ControlOf(w)) {
            return control;
        }
    }
    return nullptr;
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

void SelectText(QWidget& widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        edit->selectAll();
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget)) {
        spin->selectAll();
    }
}

namespace {

// The focus reason that Qt's widgets, and EntryOf, read as the entry.
Qt::FocusReason ReasonOf(FocusEntry entry) {
    switch (entry) {
    case FocusEntry::Keyboard:
        return Qt::TabFocusReason;
    case FocusEntry::Program:
        return Qt::OtherFocusReason;
    case FocusEntry::Pointer:
        return Qt::MouseFocusReason;
    case FocusEntry::Return:
        break;
    }
    return Qt::ActiveWindowFocusReason;
}

} // namespace

namespace qt {
namespace {

// Qt keeps a focus widget for each window, shown or not, minimised or not, and gives it the
// focus when the window is active again: that is the form's kept focus on Qt.
void GiveFocus(TControl& control, FocusEntry entry) {
    control.Owner().Kept().Keep(&control);
    QWidget& widget = *WidgetOf(control);
    // A widget that has the focus already, or on a window that is not active, gets no focus
    // event now (the window's own, when it is active again, selects nothing): the entry's
    // selection is made here.
    const bool focusEventFollows = widget.isActiveWindow() && !widget.hasFocus();
    if (!focusEventFollows && FocusEntered(control, entry)) {
        SelectText(widget);
    }
    widget.setFocus(ReasonOf(entry));
}

TControl* FocusedControl(const TForm& form) {
    // The window's own focus, which it keeps while another window is active.
    return ControlContaining(WidgetOf(form)->focusWidget());
}

void FocusFormItself(TForm& form) {
    QWidget& window = *WidgetOf(form);
    if (QWidget* focused = window.focusWidget(); focused != nullptr && focused != &window) {
        focused->clearFocus();
    }
    window.setFocus(Qt::OtherFocusReason);
}

bool FormTakesFocus(const TForm& /*form*/) {
    // Qt gives the focus widget of a window that is hidden or minimised the focus once the
    // window is shown and active.
    return true;
}

// ---- What every control shares --------------------------------------------------------------

bool Enabled(const TControl& control) {
    return WidgetOf(control)->isEnabled();
}
void SetEnabled(TControl& control, bool enabled) {
    const FocusHandOver handOver(control, !enabled && control.Enabled());
    WidgetOf(control)->setEnabled(enabled);
}
bool Visible(const TControl& control) {
    return !WidgetOf(control)->isHidden();
}
void SetVisible(TControl& control, bool visible) {
    const FocusHandOver handOver(control, !visible && control.Visible());
    WidgetOf(control)->setVisible(visible);
}
void SetBounds(TControl& control, int left, int top, int width, int height) {
    WidgetOf(control)->setGeometry(left, top, width, height);
}
void SetAccessibleName(TControl& control, const rtl::AnsiString& name) {
    WidgetOf(control)->setAccessibleName(ToQString(name));
}

void SetAccessibleDescription(TControl& control, const rtl::AnsiString& description) {
    QWidget& widget = *WidgetOf(control);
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

} // namespace
} // namespace qt

const ControlFunctions kControlFunctions{
    .release = DeleteNative<TControl::Native>,
    .enabled = qt::Enabled,
    .setEnabled = qt::SetEnabled,
    .visible = qt::Visible,
    .setVisible = qt::SetVisible,
    .setBounds = qt::SetBounds,
    .setAccessibleName = qt::SetAccessibleName,
    .setAccessibleDescription = qt::SetAccessibleDescription,
};

const InputServices kInputServices{
    .giveFocus = qt::GiveFocus,
    .focusedControl = qt::FocusedControl,
    .focusFormItself = qt::FocusFormItself,
    .formTakesFocus = qt::FormTakesFocus,
    .beep = qt::Beep,
    .decimalSeparator = qt::DecimalSeparator,
};

} // namespace platform
