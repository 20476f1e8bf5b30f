// TButton: a push button. Its click reaches the form as BN_CLICKED, whether by the mouse, by
// Space or Enter while it has the focus, or by its accelerator. The arrow keys on it act as
// on the other back end's buttons: Left and Right move the focus through the tab order as
// Shift+Tab and Tab do, Up and Down do nothing. The dialog manager's own arrow rule would walk
// the stacking order, labels included, and leave the focus on a label.
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"

#include <commctrl.h>

namespace platform {
namespace win32 {
namespace {

bool IsArrow(WPARAM key) {
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

LRESULT CALLBACK ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                 UINT_PTR /*id*/, DWORD_PTR /*data*/) {
    switch (message) {
    case WM_GETDLGCODE: {
        LRESULT code = DefSubclassProc(window, message, wParam, lParam);
        const auto* pending = reinterpret_cast<const MSG*>(lParam);
        if (pending != nullptr && pending->message == WM_KEYDOWN && IsArrow(pending->wParam)) {
            code |= DLGC_WANTARROWS;
        }
        return code;
    }
    case WM_KEYDOWN:
        if (wParam == VK_LEFT || wParam == VK_RIGHT) {
            // To the previous control for Left, the next for Right, as the dialog manager's
            // Tab does: shown and enabled ones only, wrapping around.
            SendMessageW(GetParent(window), WM_NEXTDLGCTL, wParam == VK_LEFT ? 1 : 0, FALSE);
            return 0;
        }
        if (wParam == VK_UP || wParam == VK_DOWN) {
            return 0;
        }
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, ButtonProcedure, 0);
        break;
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

void Clicked(TButton& button) {
    if (button.OnClick) {
        RunHandler([&button] { button.OnClick(&button); });
    }
}

} // namespace win32

TButton::TButton(TForm* form) : TControl(form) {
    const HWND window = CreateWindowExW(
        0, WC_BUTTONW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
        form->GetNative().window, nullptr, GetModuleHandleW(nullptr), nullptr);
    native = std::make_unique<Native>(*this, window);
    SetWindowSubclass(window, win32::ButtonProcedure, 0, 0);
}

void TButton::ApplyCaption() {
    SetWindowTextW(native->window, win32::Widen(caption).c_str());
}

} // namespace platform
