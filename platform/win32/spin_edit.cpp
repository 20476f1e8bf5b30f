// TSpinEdit: an EDIT with UP-DOWN arrows beside it. The arrows step the number within its
// bounds; the Up and Down keys and the typed characters go through the input rules in the
// message loop (platform/input.h), and so does the field losing the focus, after which it shows
// the number its text is read as.
#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/rules.h"
#include "platform/win32/keys.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"

#include <commctrl.h>

namespace platform {
namespace win32 {
namespace {

// The class's own procedure, under the kind's.
using Class = ClassProcedure<TSpinEdit>;

LRESULT CALLBACK SpinFieldProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* attached = AttachedTo<TSpinEdit>(window);
    if (attached == nullptr) {
        return Class::Call(window, message, wParam, lParam);
    }
    TSpinEdit& spin = *attached;
    switch (message) {
    case WM_GETDLGCODE: {
        // Enter comes here, to be refused with a beep, rather than to the dialog manager. The
        // dialog manager leaves the text's selection alone: the field selects it as the focus
        // enters (EnterField).
        LRESULT code = Class::Call(window, message, wParam, lParam) & ~DLGC_HASSETSEL;
        if (AsksFor(lParam, VK_RETURN, kEnter)) {
            code |= DLGC_WANTMESSAGE;
        }
        return code;
    }
    case WM_SETFOCUS: {
        const LRESULT result = Class::Call(window, message, wParam, lParam);
        EnterField(spin);
        return result;
    }
    case WM_LBUTTONDOWN: {
        // The click takes the focus once it has put the caret where it landed.
        const FocusEntering entering(FocusEntry::Pointer);
        return Class::Call(window, message, wParam, lParam);
    }
    case WM_KILLFOCUS: {
        // Also when the field loses the focus because it is hidden: a page that an accelerator
        // changed while the field had the focus.
        const LRESULT result = Class::Call(window, message, wParam, lParam);
        FocusLeft(spin);
        return result;
    }
    default:
        break;
    }
    return Class::Call(window, message, wParam, lParam);
}

void ApplyRange(TSpinEdit& spin) {
    SendMessageW(PeerOf<SpinEditPeer>(spin).arrows, UDM_SETRANGE32,
                 static_cast<WPARAM>(spin.MinValue()), spin.MaxValue());
}

void AttachSpinEdit(TSpinEdit& spin) {
    const HWND parent = spin.Owner().GetNative().window;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const HWND field = CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, L"",
                                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0,
                                       0, parent, nullptr, instance, nullptr);
    // The arrows write the number into the field themselves; they are placed beside it by the
    // layout rather than aligned by the control, so the pair keeps the spin field's bounds.
    const HWND arrows = CreateWindowExW(0, UPDOWN_CLASSW, L"",
                                        WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_NOTHOUSANDS,
                                        0, 0, 0, 0, parent, nullptr, instance, nullptr);
    ReplaceProcedure(field, SpinFieldProcedure, Class::Original());
    spin.AttachNative(std::make_unique<SpinEditPeer>(spin, field, arrows));
    SendMessageW(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(field), 0);
    ApplyRange(spin);
    Attach(field, &spin);
}

void SetMaxLength(TSpinEdit& spin, int length) {
    SendMessageW(spin.GetNative().window, EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0);
}

void ShowValue(TSpinEdit& spin, int value) {
    // The arrows keep their own position and write it into the field.
    SendMessageW(PeerOf<SpinEditPeer>(spin).arrows, UDM_SETPOS32, 0, value);
    SetWindowTextW(spin.GetNative().window, Widen(rtl::IntToStr(value)).c_str());
}

rtl::AnsiString Text(const TSpinEdit& spin) {
    return Narrow(WindowText(spin.GetNative().window));
}

} // namespace
} // namespace win32

const SpinEditFunctions kSpinEditFunctions{
    .attach = win32::AttachSpinEdit,
    .applyRange = win32::ApplyRange,
    .setMaxLength = win32::SetMaxLength,
    .showValue = win32::ShowValue,
    .text = win32::Text,
};

} // namespace platform
