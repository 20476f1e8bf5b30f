// The keyboard as the controls' events see it.
#pragma once

#include "platform/controls.h"
#include "platform/input.h"

#include <windows.h>

namespace platform::win32 {

// The modifier keys held while the current message was sent.
TShiftState CurrentShift();

// Whether a key message (WM_KEYDOWN, WM_SYSKEYDOWN, or the WM_CHAR or WM_SYSCHAR made of one,
// which carries its flags) is the keyboard's automatic repeat of a held key: the key was down
// already.
bool IsAutoRepeat(LPARAM keyFlags);

// A key going down (WM_KEYDOWN, WM_SYSKEYDOWN) as the input rules see it: the character it
// types follows apart, as WM_CHAR or WM_SYSCHAR.
KeyPress KeyPressOf(const MSG& message);

// Whether the message that WM_GETDLGCODE asks about (its lParam) is the key virtualKey or its
// character: a control that wants such a key (Enter, Escape) gets it rather than the dialog
// manager, which would make IDOK or IDCANCEL of it.
bool AsksFor(LPARAM dialogCodeMessage, WPARAM virtualKey, wchar_t character);

} // namespace platform::win32
