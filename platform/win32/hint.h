// The form's hint as Windows shows it: a tooltip with one tool for the form's client area and
// one for each control's window that carries it.
#pragma once

#include "platform/forms.h"

#include <windows.h>

namespace platform::win32 {

// The form's tooltip, with the hint's timing and a tool for the form's client area.
HWND MakeHint(HWND form);

// The form's tool covers the client area, and lines are as wide as the density allows.
void FitHint(const TForm::Native& form);

// Answers the tooltip's request for the text (WM_NOTIFY); false for any other notification.
bool AnswerHint(TForm::Native& form, LPARAM notification);

// Hands the tooltip a mouse message that the message loop took for the form's window or a
// window that carries the hint, before it is dispatched.
void RelayToHint(const MSG& message);

// The form's hint (TForm::Hint) is what the tooltip shows from now on.
void ApplyHint(TForm& form);

// A control's window shows the form's hint, or stops showing it.
void AddHint(const TForm::Native& form, HWND window);
void RemoveHint(const TForm::Native& form, HWND window);

} // namespace platform::win32
