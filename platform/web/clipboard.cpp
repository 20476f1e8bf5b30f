// The clipboard's write for the program's own copies: the browser's clipboard, whose text ends
// its lines with a line feed on every system.
#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/web/dom.h"
#include "rtl/utf16.h"

namespace platform {
namespace web {
namespace {

void SetClipboardText(const rtl::AnsiString& text) {
    const std::u16string wide = rtl::ToUtf16(text);
    web_clipboard_write(wide.data(), static_cast<int>(wide.size()));
}

} // namespace
} // namespace web

const ClipboardFunctions kClipboardFunctions{
    .setText = web::SetClipboardText,
    .lineEnd = LineEnd::LineFeed,
};

} // namespace platform
