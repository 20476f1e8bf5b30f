// TLabel: a STATIC window that draws its own caption, so that a caption wider than the label
// is narrowed to fit rather than cut off.
#include "platform/back_end.h"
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

void AttachLabel(TLabel& label) {
    const HWND window = CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0,
                                        0, 0, label.Owner().GetNative().window, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    ReplaceProcedure(window, LabelProcedure, Class::Original());
    label.AttachNative(std::make_unique<LabelPeer>(label, window));
    Attach(window, &label.GetNative());
}

void ApplyCaption(TLabel& label) {
    const HWND window = label.GetNative().window;
    SetWindowTextW(window, Widen(label.Caption()).c_str());
    InvalidateRect(window, nullptr, FALSE);
}

void SetAlignment(TLabel& label, TAlignment alignment) {
    PeerOf<LabelPeer>(label).alignment = alignment;
    InvalidateRect(label.GetNative().window, nullptr, FALSE);
}

// The caption shows its ampersand as the accelerator's underline from now on (PrefixFlags).
void ApplyFocusControl(TLabel& label) {
    InvalidateRect(label.GetNative().window, nullptr, FALSE);
}

double HorizontalScale(const TLabel& label) {
    const HWND window = label.GetNative().window;
    const HDC dc = GetDC(window);
    const HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    const Widths widths = Measure(label.GetNative(), window, dc);
    SelectObject(dc, oldFont);
    ReleaseDC(window, dc);
    return NarrowingFactor(widths.needed, widths.available);
}

} // namespace
} // namespace win32

const LabelFunctions kLabelFunctions{
    .attach = win32::AttachLabel,
    .applyCaption = win32::ApplyCaption,
    .setAlignment = win32::SetAlignment,
    .applyFocusControl = win32::ApplyFocusControl,
    .horizontalScale = win32::HorizontalScale,
};

} // namespace platform
