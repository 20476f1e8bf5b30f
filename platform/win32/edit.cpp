// TEdit: an EDIT window. Its keys and typed characters go through the input rules in the
// message loop (platform/input.h); a whole text pasted goes to them before the EDIT inserts
// it, and the text changed otherwise (dropping, cutting, undoing) is kept only when they take
// it.
#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/rules.h"
#include "platform/win32/keys.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"

#include <commctrl.h>
#include <ole2.h>

namespace platform {
namespace win32 {
namespace {

// The class's own procedure, under the kind's.
using Class = ClassProcedure<TEdit>;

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

// The text that a clipboard or a drag holds as Unicode, in code page 1252.
rtl::AnsiString TextIn(HGLOBAL memory) {
    std::wstring text;
    if (const auto* held = static_cast<const wchar_t*>(GlobalLock(memory))) {
        text = held;
        GlobalUnlock(memory);
    }
    return Narrow(text);
}

// The clipboard's text; empty when it holds none.
rtl::AnsiString ClipboardText(HWND owner) {
    rtl::AnsiString text;
    if (OpenClipboard(owner)) {
        if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            text = TextIn(data);
        }
        CloseClipboard();
    }
    return text;
}

// The OLE IDs of the drop target's interfaces, as Windows' headers give them; defined here, as
// the accessibility service's are, rather than with every interface ID of Windows.
constexpr IID kUnknownInterface{
    0x00000000, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID kDropTargetInterface{
    0x00000122, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

FORMATETC UnicodeText() {
    return {CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

} // namespace

// Text dragged from another program onto the field goes to the input rules whole, as a paste
// does. The EDIT takes no drop of its own, so a text that the rules leave to the toolkit is
// refused.
class FieldDropTarget final : public IDropTarget {
public:
    explicit FieldDropTarget(TEdit& field) : edit(field) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        const bool known =
            IsEqualIID(iid, kUnknownInterface) || IsEqualIID(iid, kDropTargetInterface);
        *object = known ? static_cast<IDropTarget*>(this) : nullptr;
        return known ? S_OK : E_NOINTERFACE;
    }
    // Lives as long as the field's peer, which revokes it before the window goes.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP DragEnter(IDataObject* data, DWORD /*keys*/, POINTL at, DWORD* effect) override {
        FORMATETC format = UnicodeText();
        accepts = data->QueryGetData(&format) == S_OK && edit.Enabled();
        return DragOver(0, at, effect);
    }
    STDMETHODIMP DragOver(DWORD /*keys*/, POINTL /*at*/, DWORD* effect) override {
        *effect = accepts ? DROPEFFECT_COPY : DROPEFFECT_NONE;
        return S_OK;
    }
    STDMETHODIMP DragLeave() override { return S_OK; }
    STDMETHODIMP Drop(IDataObject* data, DWORD /*keys*/, POINTL /*at*/, DWORD* effect) override {
        FORMATETC format = UnicodeText();
        STGMEDIUM medium{};
        bool taken = false;
        if (accepts && SUCCEEDED(data->GetData(&format, &medium))) {
            taken = Pasted(edit, TextIn(medium.hGlobal));
            ReleaseStgMedium(&medium);
        }
        *effect = taken ? DROPEFFECT_COPY : DROPEFFECT_NONE;
        return S_OK;
    }

private:
    TEdit& edit;
    bool accepts = false;
};

namespace {

// Handles the message, then takes a text change back when it did not come from typing and the
// new text fails the check, and tells the program of a change it keeps.
LRESULT WithTextRules(TEdit& edit, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& peer = PeerOf<EditPeer>(edit);
    if (peer.editDepth > 0 || LeavesTextAlone(message)) {
        return Class::Call(window, message, wParam, lParam);
    }
    peer.pasteTaken = false;
    const std::wstring before = WindowText(window);
    DWORD selectionStart = 0;
    DWORD selectionEnd = 0;
    SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart),
                 reinterpret_cast<LPARAM>(&selectionEnd));

    ++peer.editDepth;
    const LRESULT result = Class::Call(window, message, wParam, lParam);
    const std::wstring after = WindowText(window);
    // A paste that the input rules took has run the field's rules already.
    bool kept = after != before && !peer.pasteTaken;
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

LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* attached = AttachedTo<TEdit>(window);
    if (attached == nullptr) {
        return Class::Call(window, message, wParam, lParam);
    }
    TEdit& edit = *attached;
    switch (message) {
    case WM_GETDLGCODE: {
        // Enter and Escape type characters here, which the key filter sees, rather than
        // pressing a default or cancel button. The dialog manager leaves the text's selection
        // alone: the field selects it as the focus enters (EnterField).
        LRESULT code = Class::Call(window, message, wParam, lParam) & ~DLGC_HASSETSEL;
        if (AsksFor(lParam, VK_RETURN, kEnter) || AsksFor(lParam, VK_ESCAPE, kEscape)) {
            code |= DLGC_WANTMESSAGE;
        }
        return code;
    }
    case WM_SETFOCUS: {
        const LRESULT result = Class::Call(window, message, wParam, lParam);
        EnterField(edit);
        return result;
    }
    case WM_KILLFOCUS: {
        // A key that went down here and is released elsewhere (a held Tab's repeat) is not
        // the field's any more.
        const LRESULT result = Class::Call(window, message, wParam, lParam);
        FocusLeft(edit);
        return result;
    }
    case WM_LBUTTONDOWN: {
        // The click takes the focus once it has put the caret where it landed.
        const FocusEntering entering(FocusEntry::Pointer);
        return WithTextRules(edit, window, message, wParam, lParam);
    }
    case WM_KEYDOWN:
        // Shift+Insert pastes through WM_PASTE, as the context menu's Paste does, where the
        // EDIT might paste without it.
        if (wParam == VK_INSERT &&
            CurrentShift() == static_cast<TShiftState>(TShiftFlag::ssShift)) {
            SendMessageW(window, WM_PASTE, 0, 0);
            return 0;
        }
        break;
    case WM_PASTE:
        // Shift+Insert and the context menu's Paste: the whole text, before the field's
        // length limit cuts it.
        if (Pasted(edit, ClipboardText(window))) {
            PeerOf<EditPeer>(edit).pasteTaken = true;
            return 0;
        }
        break;
    case WM_NCDESTROY:
        return Class::Call(window, message, wParam, lParam);
    default:
        break;
    }
    return WithTextRules(edit, window, message, wParam, lParam);
}

} // namespace

void EditPeer::AcceptDrops() {
    // Drag and drop needs OLE on the thread, once.
    static const bool ole = SUCCEEDED(OleInitialize(nullptr));
    if (!ole) {
        return;
    }
    drops = std::make_unique<FieldDropTarget>(static_cast<TEdit&>(control));
    if (FAILED(RegisterDragDrop(window, drops.get()))) {
        drops.reset();
    }
}

EditPeer::~EditPeer() {
    if (drops) {
        RevokeDragDrop(window);
    }
}

namespace {

void AttachEdit(TEdit& edit) {
    const HWND window = CreateWindowExW(
        WS_EX_CLIENTEDGE, WC_EDITW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0,
        0, 0, edit.Owner().GetNative().window, nullptr, GetModuleHandleW(nullptr), nullptr);
    ReplaceProcedure(window, EditProcedure, Class::Original());
    edit.AttachNative(std::make_unique<EditPeer>(edit, window));
    PeerOf<EditPeer>(edit).AcceptDrops();
    Attach(window, &edit);
}

rtl::AnsiString Text(const TEdit& edit) {
    return Narrow(WindowText(edit.GetNative().window));
}

void SetText(TEdit& edit, const rtl::AnsiString& text) {
    SetWindowTextW(edit.GetNative().window, Widen(text).c_str());
}

void SetMaxLength(TEdit& edit, int length) {
    SendMessageW(edit.GetNative().window, EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0);
}

} // namespace
} // namespace win32

const EditFunctions kEditFunctions{
    .attach = win32::AttachEdit,
    .text = win32::Text,
    .setText = win32::SetText,
    .setMaxLength = win32::SetMaxLength,
};

} // namespace platform
