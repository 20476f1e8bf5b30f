/*
 * Finds the dialog boxes showing on the calling thread, reads one's title, text and icon into a
 * SeenMessage, and clicks its OK button. The list is a snapshot, so a handle from it serves only
 * while its box stays open.
 */
#include "message_boxes.h"

#include "platform/win32/native.h"
#include "platform/win32/text.h"

#include <string_view>

namespace testing_support {
namespace {

// The window class of dialog boxes, message boxes among them.
constexpr std::wstring_view kDialogClass = L"#32770";

std::wstring ClassOf(HWND window) {
    // Zeroed, so a failed call yields an empty name, which matches no class.
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

BOOL CALLBACK CollectShownBox(HWND window, LPARAM boxes) {
    if (ClassOf(window) == kDialogClass && IsWindowVisible(window)) {
        reinterpret_cast<std::vector<HWND>*>(boxes)->push_back(window);
    }
    return TRUE;
}

} // namespace

std::vector<HWND> ShownMessageBoxes() {
    std::vector<HWND> boxes;
    // The callback runs before this call returns, so it can fill the local vector through the
    // pointer.
    EnumThreadWindows(GetCurrentThreadId(), CollectShownBox, reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

SeenMessage Describe(HWND box) {
    SeenMessage message;
    message.title = platform::win32::Narrow(platform::win32::WindowText(box));
    // Message boxes take their icons from the shared system icons.
    const HICON error = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_ERROR));
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (CompareStringOrdinal(ClassOf(child).c_str(), -1, L"Static", -1, TRUE) != CSTR_EQUAL) {
            continue;
        }
        // The type is a number, not a flag: SS_RIGHT (2) shares a bit with SS_ICON (3), so the
        // whole masked value is compared.
        if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            message.error =
                reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == error;
            continue;
        }
        // Lines come as CR LF; the program's texts break them with CR alone.
        std::wstring text;
        for (wchar_t c : platform::win32::WindowText(child)) {
            if (c != L'\n') {
                text.push_back(c);
            }
        }
        // An empty static must not wipe text already found; among several with text, the last
        // wins.
        if (!text.empty()) {
            message.text = platform::win32::Narrow(text);
        }
    }
    return message;
}

void AnswerOk(HWND box) {
    SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
}

} // namespace testing_support
