// The clipboard's write for the program's own copies: the browser's clipboard, whose text ends
// its lines with a line feed on every system.
#include "platform/controls.h"
#include "platform/web/dom.h"
#include "rtl/utf16.h"

namespace platform {

const LineEnd kClipboardLineEnd = LineEnd::LineFeed;

void SetClipboardText(const rtl::AnsiString& text) {
    const std::u16string wide = rtl::ToUtf16(text);
    web_clipboard_write(wide.data(), static_cast<int>(wide.size()));
}

} // namespace platform
