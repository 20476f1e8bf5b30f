// The message loop's handling of one message: the accelerators of the captions and buttons,
// then the dialog manager's keyboard handling, then the ordinary translation and dispatch.
#include "platform/rules.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"

namespace platform::win32 {
namespace {

using Kind = TControl::Native::Kind;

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
    const wchar_t typed[1] = {key};
    // A letter that belongs to a control is never left to the dialog manager, whose own rule
    // (the next control in the stacking order) would apply.
    const bool known = ApplyAccelerator(*form, Narrow(std::wstring_view(typed, 1)).front());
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
