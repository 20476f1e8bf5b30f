// Qt's key events as the neutral rules and the program's events see them.
#pragma once

#include "platform/controls.h"
#include "platform/rules.h"

#include <QKeyEvent>

namespace platform {

// The modifier keys held, as the program's key-up events report them.
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers);

// A key press as the neutral rules see it.
KeyStroke StrokeOf(const QKeyEvent& event);

// Alt with a key, without Ctrl (which together are AltGr): an accelerator, never typing.
bool IsAcceleratorKey(const QKeyEvent& event);

} // namespace platform
