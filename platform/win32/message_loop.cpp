// The message loop's handling of one message: the accelerators of the captions and buttons,
// then the dialog manager's keyboard handling, then the ordinary translation and dispatch.
#include "platform/win32/native.h"
#include "platform/win32/text.h"

namespace platform::win32 {
namespace {

using Kind = TControl::Native::Kind;

bool IsShown(const TControl& control) {
    return (GetWindowLongPtrW(control.GetNative().window, GWL_STYLE) & WS_VISIBLE) != 0;
}

wchar_t UpperCase(wchar_t letter) {
    wchar_t text[2] = {letter, L'\0'};
    CharUpperW(text);
    return text[0];
}

// Acts on the accelerator letter as the window's captions and buttons define it. A shown
// button with that letter is clicked when enabled, without moving the focus; a shown caption
// with that letter moves the focus into its field when the field is shown and enabled, and
// otherwise the next control with the letter is tried (two captions share M). Returns whether
// the letter belongs to any control, so that the dialog manager never applies its own rule
// (the next control in the stacking order) to it.
bool ApplyAccelerator(TForm& form, wchar_t letter) {
    bool known = false;
    for (TControl* control : form.GetNative().controls) {
        const TControl::Native& peer = control->GetNative();
        if ((peer.kind != Kind::Button && peer.kind != Kind::Label) ||
            AcceleratorOf(WindowText(peer.window)) != letter) {
            continue;
        }
        known = true;
        if (!IsShown(*control)) {
            continue;
        }
        if (peer.kind == Kind::Button) {
            if (IsWindowEnabled(peer.window)) {
                SendMessageW(form.GetNative().window, WM_COMMAND,
                             MAKEWPARAM(GetDlgCtrlID(peer.window), BN_CLICKED),
                             reinterpret_cast<LPARAM>(peer.window));
            }
            return true;
        }
        TControl* field = peer.focusControl;
        if (field != nullptr && IsShown(*field) && field->Enabled()) {
            field->SetFocus();
            return true;
        }
    }
    return known;
}

// Alt and a letter anywhere on a form, or the letter alone while a button has the focus.
bool HandleAccelerator(const MSG& message) {
    const bool altLetter = message.message == WM_SYSCHAR;
    const TControl* focused = ControlOf(message.hwnd);
    const bool buttonLetter = message.message == WM_CHAR && focused != nullptr &&
                              focused->GetNative().kind == Kind::Button;
    if (!altLetter && !buttonLetter) {
        return false;
    }
    const auto key = static_cast<wchar_t>(message.wParam);
    TForm* form = FormContaining(message.hwnd);
    if (form == nullptr || !(altLetter ? IsCharAlphaNumericW(key) : IsCharAlphaW(key))) {
        return false;
    }
    const bool known = ApplyAccelerator(*form, UpperCase(key));
    // A letter typed on a button that no control claims does nothing, as on a button alone.
    return known || buttonLetter;
}

// A character typed while the form's own window has the focus, which happens only when no
// control could take it. The dialog manager would take a letter for an accelerator there; it
// does nothing instead, as a letter typed on a field does nothing but type.
bool TypedOnTheFormItself(const MSG& message) {
    return message.message == WM_CHAR && FormOf(message.hwnd) != nullptr;
}

} // namespace

void ProcessMessage(MSG& message) {
    if (HandleAccelerator(message) || TypedOnTheFormItself(message)) {
        return;
    }
    const HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root != nullptr && FormOf(root) != nullptr && IsDialogMessageW(root, &message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace platform::win32
