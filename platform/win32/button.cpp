// TButton: a push button. Its click reaches the form as BN_CLICKED, whether by the mouse, by
// Space or Enter while it has the focus, or by its accelerator.
#include "platform/controls.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"

#include <commctrl.h>

namespace platform {

TButton::TButton(TForm* form) : TControl(form) {
    const HWND window = CreateWindowExW(
        0, WC_BUTTONW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
        form->GetNative().window, nullptr, GetModuleHandleW(nullptr), nullptr);
    native = std::make_unique<Native>(*this, Native::Kind::Button, window);
}

rtl::AnsiString TButton::Caption() const {
    return win32::Narrow(win32::WindowText(native->window));
}

void TButton::SetCaption(const rtl::AnsiString& caption) {
    SetWindowTextW(native->window, win32::Widen(caption).c_str());
}

} // namespace platform
