// Qt's key events as the neutral rules and the program's events see them.
#pragma once

#include "platform/controls.h"
#include "platform/input.h"
#include "platform/rules.h"

#include <QKeyEvent>
#include <optional>

namespace platform {

// The modifier keys held, as the program's key-up events report them.
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers);

// A key press as the neutral rules see it.
KeyStroke StrokeOf(const QKeyEvent& event);

// The arrow key pressed (the keypad's arrows included), or nothing.
std::optional<Arrow> ArrowOf(const QKeyEvent& event);

// A key press as the input rules take it (platform/input.h).
KeyPress KeyPressOf(const QKeyEvent& event);

// Starts watching the application's key strokes, for IsRepeatStroke and ShortcutStrokeRepeats.
void WatchKeyStrokes();

// Whether a key press is the keyboard's automatic repeat of a held key. Qt on X11 marks a
// repeat only when the repeat's press has already come in as it handles the release that the
// X server sends before it, which it often has not; the server gives both halves of a repeat
// the same time, so such a press is known by the release just before it.
bool IsRepeatStroke(const QKeyEvent& press);

// Whether the key stroke that Qt is dispatching as a shortcut (Alt and a letter) is a repeat.
// A shortcut's event does not say; the stroke is noted as Qt offers it to the focused widget
// (ShortcutOverride) just before it looks the shortcuts up.
bool ShortcutStrokeRepeats();

} // namespace platform
