// The Qt widgets behind the neutral form and controls. Only the Qt back end and the tests that
// drive it with Qt's events include this.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

#include <QWidget>
#include <memory>

namespace platform {

struct TForm::Native {
    explicit Native(QWidget* window) : widget(window) {}
    ~Native() { delete widget; }
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    QWidget* widget;
    bool centred = false;
};

// A control's widget lives on its form's window; deleting it takes it off the window.
struct TControl::Native {
    explicit Native(QWidget* control) : widget(control) {}
    ~Native() { delete widget; }
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    QWidget* widget;
};

inline QWidget* WidgetOf(const TForm& form) {
    return form.GetNative().widget;
}
inline QWidget* WidgetOf(const TControl& control) {
    return control.GetNative().widget;
}

// The neutral control whose widget this is, or nullptr for a widget of no control.
TControl* ControlOf(const QWidget* widget);

// How the focus came into a widget, as the neutral rules name it.
FocusEntry EntryOf(Qt::FocusReason reason);

// The focus has come into the widget: a line edit or a spin box selects its whole text when
// EntrySelectsText says so for the entry.
void EnterField(QWidget& widget, FocusEntry entry);

// Makes the native control of control, remembering which control the widget belongs to.
std::unique_ptr<TControl::Native> MakeNative(TControl& control, QWidget* widget);

// The control's widget as the class the back end made it of.
template <class Widget> Widget& As(const TControl& control) {
    return *static_cast<Widget*>(WidgetOf(control));
}

// Has a screen reader say the text once, now, over the form's window.
void Announce(QWidget& window, const QString& text);

// Prepares a Qt application for the program's windows: the window font for the display's
// scale (see fonts.h), the icon, and the hint's timing (kHintPauseMs, kHintShownMs in
// rules.h). TApplication::Initialize calls it; tests call it too.
void InitializeLookAndFeel();

} // namespace platform
