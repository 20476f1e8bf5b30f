// The clipboard's write for the program's own copies: Windows' clipboard, whose text ends its
// lines with CR LF.
#include "platform/win32/clipboard.h"

#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"

#include <cstring>

namespace platform {
namespace win32 {

void PutOnClipboard(HWND owner, const std::wstring& text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) {
        return;
    }
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (OpenClipboard(owner)) {
        EmptyClipboard();
        if (SetClipboardData(CF_UNICODETEXT, memory) != nullptr) {
            CloseClipboard();
            return; // the clipboard owns the memory now
        }
        CloseClipboard();
    }
    GlobalFree(memory);
}

namespace {

// The clipboard takes text only from a window that owns it: the program's main window, or the
// form that is active.
void SetClipboardText(const rtl::AnsiString& text) {
    PutOnClipboard(MessageOwner(), Widen(text));
}

} // namespace
} // namespace win32

const ClipboardFunctions kClipboardFunctions{
    .setText = win32::SetClipboardText,
    .lineEnd = LineEnd::CarriageReturnLineFeed,
};

} // namespace platform
