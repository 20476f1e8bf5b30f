// The clipboard's write for the program's own copies: the desktop's clipboard, whose text ends
// its lines with a line feed.
#include "platform/controls.h"
#include "platform/qt/text.h"

#include <QApplication>
#include <QClipboard>

namespace platform {

const LineEnd kClipboardLineEnd = LineEnd::LineFeed;

void SetClipboardText(const rtl::AnsiString& text) {
    QApplication::clipboard()->setText(ToQString(text));
}

} // namespace platform
