/*
 * Turns key strokes into characters for the key filter and joins lines for the clipboard, keeping
 * no state between calls. TypedCharacter rules out accelerators first, then goes by the key's
 * kind, then its text, and last its letter.
 */
#include "platform/rules/keys.h"

namespace platform {

bool IsAcceleratorStroke(const KeyStroke& key) {
    return key.alt && !key.ctrl;
}

char TypedCharacter(const KeyStroke& key) {
    if (IsAcceleratorStroke(key)) {
        return 0;
    }
    switch (key.kind) {
    case KeyStroke::Kind::Backspace:
        return kBackspace;
    case KeyStroke::Kind::Enter:
        return kEnter;
    case KeyStroke::Kind::Escape:
        return kEscape;
    case KeyStroke::Kind::Tab:
    case KeyStroke::Kind::Delete:
        return 0;
    case KeyStroke::Kind::Character:
    case KeyStroke::Kind::Other:
        break;
    }
    // Where char is signed, code page 1252's upper half is negative and would fail the 0x20 test
    // without this cast.
    const auto text = static_cast<unsigned char>(key.text);
    if (text >= 0x20 && text != 0x7F) {
        return key.text;
    }
    // Reached only when text is 0, a control character or 0x7F: Ctrl with 'V' gives 86 - 65 + 1 =
    // 22.
    if (key.ctrl && key.letter >= 'A' && key.letter <= 'Z') {
        return static_cast<char>(key.letter - 'A' + 1);
    }
    return 0;
}

bool IsCopyCommandsKey(char letter, bool ctrl, bool shift, bool alt) {
    return letter == 'C' && ctrl && shift && !alt;
}

rtl::AnsiString ClipboardLines(const std::vector<rtl::AnsiString>& lines, LineEnd end) {
    const std::string_view lineEnd = end == LineEnd::CarriageReturnLineFeed ? "\r\n" : "\n";
    rtl::AnsiString text;
    for (const rtl::AnsiString& line : lines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

} // namespace platform
