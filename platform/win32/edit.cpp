// TEdit: an EDIT window. Its keys and typed characters go through the input rules in the
// message loop (platform/input.h), and the text changed otherwise (pasting, dropping,
// cutting, undoing) is kept only when they take it.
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

// Messages that only read or draw the field; the check around text changes skips them.
bool LeavesTextAlone(UINT message) {
    switch (message) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_SETTEXT: // the program's own text is not checked
    case WM_PAINT:
    case WM_NCPAINT:
    case WM_ERASEBKGND:
    case WM_PRINT:
    case WM_PRINTCLIENT:
    case WM_NCHITTEST:
    case WM_SETCURSOR:
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
    case WM_TIMER:
    case WM_GETDLGCODE:
    case WM_GETFONT:
    case WM_GETOBJECT:
    case WM_DESTROY:
    case WM_NCDESTROY:
    case EM_GETSEL:
        return true;
    default:
        return false;
    }
}

// A character that typing puts into the field; control characters such as Ctrl+V's 22 make
// the field paste, cut or undo instead.
bool IsTyping(UINT message, WPARAM wParam) {
    return message == WM_CHAR && (wParam >= 0x20 || wParam == kBackspace);
}

// Handles the message, then takes a text change back when it did not come from typing and the
// new text fails the check, and tells the program of a change it keeps.
LRESULT WithTextRules(TEdit& edit, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& peer = PeerOf<EditPeer>(edit);
    if (peer.editDepth > 0 || LeavesTextAlone(message)) {
        return DefSubclassProc(window, message, wParam, lParam);
    }
    const std::wstring before = WindowText(window);
    DWORD selectionStart = 0;
    DWORD selectionEnd = 0;
    SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart),
                 reinterpret_cast<LPARAM>(&selectionEnd));

    ++peer.editDepth;
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    const std::wstring after = WindowText(window);
    bool kept = after != before;
    if (kept && !TakesText(edit, Narrow(after), IsTyping(message, wParam))) {
        SetWindowTextW(window, before.c_str());
        SendMessageW(window, EM_SETSEL, selectionStart, static_cast<LPARAM>(selectionEnd));
        kept = false;
    }
    --peer.editDepth;

    if (kept) {
        TextChanged(edit);
    }
    return result;
}

LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                               UINT_PTR /*id*/, DWORD_PTR data) {
    auto& edit = *reinterpret_cast<TEdit*>(data);
    switch (message) {
    case WM_GETDLGCODE: {
        // Enter and Escape type characters here, which the key filter sees, rather than
        // pressing a default or cancel button. The dialog manager leaves the text's selection
        // alone: the field selects it as the focus enters (EnterField).
        LRESULT code = DefSubclassProc(window, message, wParam, lParam) & ~DLGC_HASSETSEL;
        if (AsksFor(lParam, VK_RETURN, kEnter) || AsksFor(lParam, VK_ESCAPE, kEscape)) {
            code |= DLGC_WANTMESSAGE;
        }
        return code;
    }
    case WM_SETFOCUS: {
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        EnterField(edit);
        return result;
    }
    case WM_LBUTTONDOWN: {
        // The click takes the focus once it has put the caret where it landed.
        const FocusEntering entering(FocusEntry::Pointer);
        return WithTextRules(edit, window, message, wParam, lParam);
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, EditProcedure, 0);
        return DefSubclassProc(window, message, wParam, lParam);
    default:
        break;
    }
    return WithTextRules(edit, window, message, wParam, lParam);
}

} // namespace
} // namespace win32

TEdit::TEdit(TForm* form) : TControl(form) {
    const HWND window = CreateWindowExW(
        WS_EX_CLIENTEDGE, WC_EDITW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0,
        0, 0, form->GetNative().window, nullptr, GetModuleHandleW(nullptr), nullptr);
    native = std::make_unique<win32::EditPeer>(*this, window);
    SetWindowSubclass(window, win32::EditProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

rtl::AnsiString TEdit::Text() const {
    return win32::Narrow(win32::WindowText(native->window));
}

void TEdit::SetText(const rtl::AnsiString& text) {
    SetWindowTextW(native->window, win32::Widen(text).c_str());
}

void TEdit::SetMaxLength(int length) {
    SendMessageW(native->window, EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0);
}

} // namespace platform
