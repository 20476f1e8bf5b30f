#include "platform/web/keys.h"

#include "platform/web/text.h"

namespace platform::web {
KeyStroke StrokeOf(int kind, int character, int letter, int shift) {
    KeyStroke key;
    switch (static_cast<PageKey>(kind)) {
    case PageKey::Backspace:
        key.kind = KeyStroke::Kind::Backspace;
        break;
    case PageKey::Enter:
        key.kind = KeyStroke::Kind::Enter;
        break;
    case PageKey::Escape:
        key.kind = KeyStroke::Kind::Escape;
        break;
    case PageKey::Tab:
        key.kind = KeyStroke::Kind::Tab;
        break;
    case PageKey::Delete:
        key.kind = KeyStroke::Kind::Delete;
        break;
    case PageKey::Character:
        key.kind = KeyStroke::Kind::Character;
        break;
    case PageKey::None:
        key.kind = KeyStroke::Kind::Other;
        break;
    }
    key.ctrl = (shift & kCtrlBit) != 0;
    key.alt = (shift & kAltBit) != 0;
    // A browser reports the key's own character with Ctrl held (Ctrl+V as "v"), where a
    // desktop types the control character: the letter gives that. AltGr, which is Ctrl and Alt
    // together, types what it shows.
    if (character != 0 && !(key.ctrl && !key.alt)) {
        key.text = NarrowCharacter(character);
    }
    if (letter >= 'A' && letter <= 'Z') {
        key.letter = static_cast<char>(letter);
    }
    return key;
}

TShiftState ShiftOf(int shift) {
    TShiftState state = 0;
    if ((shift & kShiftBit) != 0) {
        state |= static_cast<std::uint8_t>(TShiftFlag::ssShift);
    }
    if ((shift & kAltBit) != 0) {
        state |= static_cast<std::uint8_t>(TShiftFlag::ssAlt);
    }
    if ((shift & kCtrlBit) != 0) {
        state |= static_cast<std::uint8_t>(TShiftFlag::ssCtrl);
    }
    return state;
}

} // namespace platform::web
