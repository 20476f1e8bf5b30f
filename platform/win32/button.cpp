// TButton: a push button. Each press is judged once, as the gesture that began it
// (TButton::Press): the mouse's press ends in BN_CLICKED, the second click of a double-click
// too (the BUTTON class turns it into a press of its own); Space presses on its release, which
// a held key sends once however often it repeats. Enter, the arrows and the letters on it go
// through the input rules (platform/input.h) before the button or the dialog manager sees
// them.
#include "platform/application.h"
#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/win32/keys.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"

#include <commctrl.h>
#include <optional>
#include <utility>

namespace platform {
namespace win32 {
namespace {

// The class's own procedure, under the kind's.
using Class = ClassProcedure<TButton>;

bool IsPushed(HWND window) {
    return (SendMessageW(window, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

LRESULT CALLBACK ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* attached = AttachedTo<TButton>(window);
    if (attached == nullptr) {
        return Class::Call(window, message, wParam, lParam);
    }
    TButton& button = *attached;
    switch (message) {
    case WM_GETDLGCODE: {
        // The arrows that the input rules leave to the toolkit (with a modifier) do nothing on
        // a button: the dialog manager's own arrow rule would walk the stacking order, labels
        // included, and leave the focus on a label.
        LRESULT code = Class::Call(window, message, wParam, lParam);
        const auto* pending = reinterpret_cast<const MSG*>(lParam);
        if (pending != nullptr && pending->message == WM_KEYDOWN && pending->wParam >= VK_LEFT &&
            pending->wParam <= VK_DOWN) {
            code |= DLGC_WANTARROWS;
        }
        return code;
    }
    case WM_LBUTTONDOWN:
        PeerOf<ButtonPeer>(button).pressing = Gesture::Click(1);
        break;
    case WM_LBUTTONDBLCLK: {
        PeerOf<ButtonPeer>(button).pressing = Gesture::Click(2);
        // A click that will press nothing takes no focus either: the button takes it as it
        // goes down, away from where the first click's page had put it.
        const HWND before = GetFocus();
        const LRESULT result = Class::Call(window, message, wParam, lParam);
        if (!GesturePresses(Gesture::Click(2)) && before != nullptr && before != window &&
            IsWindowVisible(before) && IsWindowEnabled(before)) {
            SetFocus(before);
        }
        return result;
    }
    case WM_KEYDOWN:
        // The press that Space's release ends began with the key's first stroke here; the
        // repeats of a held key only keep it pushed. One that began as a repeat (the key was
        // already held when the focus came) presses nothing.
        if (wParam == VK_SPACE && !IsPushed(window)) {
            PeerOf<ButtonPeer>(button).pressing = Gesture::Key(IsAutoRepeat(lParam));
        }
        break;
    default:
        break;
    }
    return Class::Call(window, message, wParam, lParam);
}

} // namespace

void Clicked(TButton& button) {
    const Gesture began = std::exchange(PeerOf<ButtonPeer>(button).pressing, Gesture::Click(1));
    button.Press(began);
}

namespace {

void AttachButton(TButton& button) {
    const HWND window = CreateWindowExW(
        0, WC_BUTTONW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
        button.Owner().GetNative().window, nullptr, GetModuleHandleW(nullptr), nullptr);
    ReplaceProcedure(window, ButtonProcedure, Class::Original());
    button.AttachNative(std::make_unique<ButtonPeer>(button, window));
    Attach(window, &button);
}

void ApplyCaption(TButton& button) {
    SetWindowTextW(button.GetNative().window, Widen(button.Caption()).c_str());
}

} // namespace
} // namespace win32

const ButtonFunctions kButtonFunctions{
    .attach = win32::AttachButton,
    .applyCaption = win32::ApplyCaption,
};

} // namespace platform
