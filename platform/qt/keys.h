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

// Whether the key stroke that Qt is dispatching as a shortcut (Alt and a letter) is the
// keyboard's automatic repeat of a held key. A shortcut's event does not carry it; the stroke's
// does, as Qt offers it to the focused widget (ShortcutOverride) just before it looks the
// shortcuts up, which WatchShortcutStrokes starts noting for the application.
void WatchShortcutStrokes();
bool ShortcutStrokeRepeats();

} // namespace platform
