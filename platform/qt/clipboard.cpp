// The clipboard's write for the program's own copies: the desktop's clipboard, whose text ends
// its lines with a line feed, and on X the primary selection as well, which is what a
// terminal's Shift+Insert and middle click paste: a game client in a terminal gets the same
// lines whichever way it is pasted into.
#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/qt/text.h"

#include <QApplication>
#include <QClipboard>

namespace platform {
namespace qt {
namespace {

void SetClipboardText(const rtl::AnsiString& text) {
    QClipboard* clipboard = QApplication::clipboard();
    const QString lines = ToQString(text);
    clipboard->setText(lines);
    if (clipboard->supportsSelection()) {
        clipboard->setText(lines, QClipboard::Selection);
    }
}

} // namespace
} // namespace qt

const ClipboardFunctions kClipboardFunctions{
    .setText = qt::SetClipboardText,
    .lineEnd = LineEnd::LineFeed,
};

} // namespace platform
