// TLabel: a STATIC window that draws its own caption, so that a caption wider than the label
// is narrowed to fit rather than cut off.
#include "platform/controls.h"
#include "platform/rules.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"

#include <commctrl.h>

namespace platform {
namespace win32 {
namespace {

// The class's own procedure, under the kind's.
using Class = ClassProcedure<TLabel>;

// A label with a focus control shows its ampersand as the accelerator's underline; any other
// label shows the caption as it stands.
UINT PrefixFlags(const TControl::Native& peer, HWND window) {
    if (static_cast<const TLabel&>(peer.control).FocusControl() == nullptr) {
        return DT_NOPREFIX;
    }
    const auto state = static_cast<UINT>(SendMessageW(window, WM_QUERYUISTATE, 0, 0));
    return (state & UISF_HIDEACCEL) != 0 ? DT_HIDEPREFIX : 0;
}

// The caption's width as drawn, and the width it has at most.
struct Widths {
    int needed = 0;
    int available = 0;
};

Widths Measure(const TControl::Native& peer, HWND window, HDC dc) {
    RECT client{};
    GetClientRect(window, &client);
    RECT text{0, 0, 0, 0};
    const std::wstring caption = WindowText(window);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_SINGLELINE | DT_CALCRECT | PrefixFlags(peer, window));
    return {text.right - text.left, client.right - client.left};
}

void Paint(const LabelPeer& peer, HWND window, HDC dc) {
    RECT client{};
    GetClientRect(window, &client);
    const HWND parent = GetParent(window);
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window)));
    FillRect(dc, &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));

    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    const HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled(window)) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    const std::wstring caption = WindowText(window);
    const UINT flags = DT_SINGLELINE | DT_TOP | DT_NOCLIP | PrefixFlags(peer, window) |
                       (peer.alignment == TAlignment::taCenter ? DT_CENTER : DT_LEFT);
    const Widths widths = Measure(peer, window, dc);
    if (widths.needed <= widths.available || widths.needed == 0) {
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &client, flags);
    } else {
        // The caption is drawn at its natural width and the picture narrowed to the label's
        // width, which works for every kind of font, outline or bitmap.
        const int height = client.bottom - client.top;
        const HDC line = CreateCompatibleDC(dc);
        const HBITMAP picture = CreateCompatibleBitmap(dc, widths.needed, height);
        const HGDIOBJ oldPicture = SelectObject(line, picture);
        RECT natural{0, 0, widths.needed, height};
        FillRect(line, &natural, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
        const HGDIOBJ oldLineFont = SelectObject(line, font);
        SetBkMode(line, TRANSPARENT);
        SetTextColor(line, GetTextColor(dc));
        DrawTextW(line, caption.c_str(), static_cast<int>(caption.size()), &natural,
                  (flags & ~static_cast<UINT>(DT_CENTER)) | DT_LEFT);
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, client.left, client.top, widths.available, height, line, 0, 0, widths.needed,
                   height, SRCCOPY);
        SelectObject(line, oldLineFont);
        SelectObject(line, oldPicture);
        DeleteObject(picture);
        DeleteDC(line);
    }
    SelectObject(dc, oldFont);
}

LRESULT CALLBACK LabelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* attached = AttachedTo<const LabelPeer>(window);
    if (attached == nullptr) {
        return Class::Call(window, message, wParam, lParam);
    }
    const LabelPeer& peer = *attached;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(window, &paint);
        Paint(peer, window, dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(peer, window, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_UPDATEUISTATE:
        // Alt shows the accelerators' underlines.
        InvalidateRect(window, nullptr, FALSE);
        break;
    default:
        break;
    }
    return Class::Call(window, message, wParam, lParam);
}

} // namespace
} // namespace win32

TLabel::TLabel(TForm* form) : TControl(form) {
    const HWND window =
        CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 0, 0,
                        form->GetNative().window, nullptr, GetModuleHandleW(nullptr), nullptr);
    win32::ReplaceProcedure(window, win32::LabelProcedure, win32::Class::Original());
    native = std::make_unique<win32::LabelPeer>(*this, window);
    win32::Attach(window, native.get());
}

void TLabel::ApplyCaption() {
    SetWindowTextW(native->window, win32::Widen(caption).c_str());
    InvalidateRect(native->window, nullptr, FALSE);
}

void TLabel::SetAlignment(TAlignment alignment) {
    win32::PeerOf<win32::LabelPeer>(*this).alignment = alignment;
    InvalidateRect(native->window, nullptr, FALSE);
}

void TLabel::SetFocusControl(TControl* control) {
    focusControl = control;
    // Screen readers name the field after its caption.
    control->SetAccessibleName(
        WithoutAccelerator(win32::Narrow(win32::WindowText(native->window))));
    InvalidateRect(native->window, nullptr, FALSE);
}

double TLabel::HorizontalScale() const {
    const HWND window = native->window;
    const HDC dc = GetDC(window);
    const HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    const win32::Widths widths = win32::Measure(*native, window, dc);
    SelectObject(dc, oldFont);
    ReleaseDC(window, dc);
    return NarrowingFactor(widths.needed, widths.available);
}

} // namespace platform
