// TListBox: a LISTBOX of lines. Ctrl+C (and Ctrl+Insert) copies every line through the input
// rules (platform/input.h), so the player can paste the whole listing beside the game; the
// context menu offers that copy and the copy of the form's commands.
#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/rules.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"

#include <algorithm>
#include <commctrl.h>
#include <windowsx.h>

namespace platform {
namespace win32 {
namespace {

// The class's own procedure, under the kind's.
using Class = ClassProcedure<TListBox>;

std::wstring LineAt(HWND list, int index) {
    const auto length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR) {
        return {};
    }
    std::wstring line(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index),
                                     reinterpret_cast<LPARAM>(line.data()));
    line.resize(copied == LB_ERR ? 0 : static_cast<std::size_t>(copied));
    return line;
}

int LineCount(HWND list) {
    const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    return count == LB_ERR ? 0 : static_cast<int>(count);
}

// The context menu at the point of a right click, or under the list's top left corner when a
// key (Shift+F10, the menu key) asked for it.
void ShowMenu(HWND list, TListBox& control, LPARAM at) {
    enum Entry : UINT_PTR { kCopyLines = 1, kCopyCommands = 2 };
    POINT point{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    if (at == -1) {
        point = {0, 0};
        ClientToScreen(list, &point);
    }
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, kCopyLines, Widen(control.CopyLinesCaption()).c_str());
    AppendMenuW(menu, MF_STRING, kCopyCommands, Widen(control.CopyCommandsCaption()).c_str());
    const auto chosen = static_cast<UINT_PTR>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0, list, nullptr));
    DestroyMenu(menu);
    if (chosen == kCopyLines) {
        CopyLines(control);
    } else if (chosen == kCopyCommands) {
        CopyCommands(control.Owner());
    }
}

// The room beside a line's text: the list draws it a pixel in from its left edge, so a line
// one pixel narrower than the list fits.
constexpr LONG kTextIndent = 1;

LONG WidestLine(HWND list) {
    const HDC dc = GetDC(list);
    const HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    for (int i = 0; i < LineCount(list); ++i) {
        const std::wstring line = LineAt(list, i);
        SIZE extent{};
        if (GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &extent)) {
            widest = std::max(widest, extent.cx);
        }
    }
    SelectObject(dc, oldFont);
    ReleaseDC(list, dc);
    return widest;
}

// The list scrolls sideways only when a line is wider than the list shows, and then as far as
// that line's end. Measured anew when the lines, the font or the list's width change: the
// vertical bar narrows the list once the lines outgrow its height, and a new density brings a
// new font.
void FitSideways(HWND list) {
    RECT client{};
    GetClientRect(list, &client);
    const LONG needed = WidestLine(list) + kTextIndent;
    const LRESULT extent = needed > client.right ? needed : 0;
    if (SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0) != extent) {
        SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent), 0);
    }
}

LRESULT CALLBACK ListProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* list = AttachedTo<TListBox>(window);
    if (list == nullptr) {
        return Class::Call(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_CONTEXTMENU:
        if (!(list->CopyLinesCaption().empty() && list->CopyCommandsCaption().empty())) {
            ShowMenu(window, *list, lParam);
            return 0;
        }
        break;
    case WM_SETFONT:
    case WM_SIZE: {
        const LRESULT result = Class::Call(window, message, wParam, lParam);
        FitSideways(window);
        return result;
    }
    default:
        break;
    }
    return Class::Call(window, message, wParam, lParam);
}

void AttachListBox(TListBox& list) {
    const HWND window = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTBOXW, L"",
                                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL |
                                            WS_HSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY,
                                        0, 0, 0, 0, list.Owner().GetNative().window, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    ReplaceProcedure(window, ListProcedure, Class::Original());
    list.AttachNative(std::make_unique<TControl::Native>(list, window));
    Attach(window, &list);
}

void ApplyItemHeight(TListBox& list) {
    Layout(list);
}

void ApplyLines(TListBox& list) {
    const HWND window = list.GetNative().window;
    SendMessageW(window, LB_RESETCONTENT, 0, 0);
    for (const rtl::AnsiString& line : list.Items().Lines()) {
        const std::wstring text = Widen(line);
        SendMessageW(window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    FitSideways(window);
}

} // namespace
} // namespace win32

const ListBoxFunctions kListBoxFunctions{
    .attach = win32::AttachListBox,
    .applyItemHeight = win32::ApplyItemHeight,
    .applyLines = win32::ApplyLines,
};

} // namespace platform
