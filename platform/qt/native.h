// The Qt widgets behind the neutral form and controls. Only the Qt back end and the tests that
// drive it with Qt's events include this.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

#include <QKeyEvent>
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
// The control whose widget is this one or holds it (the spin field's own line edit), or nullptr.
TControl* ControlContaining(const QWidget* widget);

// How the focus came into a widget, as the neutral rules name it.
FocusEntry EntryOf(Qt::FocusReason reason);

// Selects the whole text of a line edit or a spin box.
void SelectText(QWidget& widget);

// The text field takes a key's character as typed, the key filter having passed it: typed is
// the key's own character or the one the filter put in its place. False when control is no
// text field.
bool TypeIntoField(TControl& control, QKeyEvent& event, char typed);

// Every key that the widget or a widget of its own gets goes to the input rules first.
void RouteKeys(const TForm& form, QWidget& widget);

// Makes the native control of control, remembering which control the widget belongs to, and
// routes its keys.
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

namespace qt {

// The refusal's tone and the player's decimal separator, for the input rules
// (kInputServices).
void Beep();
rtl::AnsiString DecimalSeparator();

} // namespace qt

} // namespace platform
