/*
 * Turns raw Windows key messages into the modifier set and key press that the input rules work
 * with. KeyPressOf draws on both CurrentShift for the modifiers and IsAutoRepeat for the repeat
 * flag, while AsksFor stands apart and serves WM_GETDLGCODE. Nothing is stored between calls.
 */
#include "platform/win32/keys.h"

namespace platform::win32 {
namespace {
bool Held(int key) {
    // The high bit means the key is down; the low bit is only the toggle state, so a plain
    // non-zero test would be wrong.
    return (GetKeyState(key) & 0x8000) != 0;
}
} // namespace

TShiftState CurrentShift() {
    TShiftState shift = 0;
    if (Held(VK_SHIFT)) {
        shift |= static_cast<std::uint8_t>(TShiftFlag::ssShift);
    }
    if (Held(VK_MENU)) {
        shift |= static_cast<std::uint8_t>(TShiftFlag::ssAlt);
    }
    if (Held(VK_CONTROL)) {
        shift |= static_cast<std::uint8_t>(TShiftFlag::ssCtrl);
    }
    return shift;
}

bool IsAutoRepeat(LPARAM keyFlags) {
    // Bit 30 holds the key's previous state: 0x40000001 is a repeat, 0x00000001 a first press.
    return (keyFlags & (LPARAM{1} << 30)) != 0;
}

KeyPress KeyPressOf(const MSG& message) {
    const TShiftState shift = CurrentShift();
    const auto held = [shift](TShiftFlag flag) {
        return (shift & static_cast<std::uint8_t>(flag)) != 0;
    };
    KeyPress key;
    switch (message.wParam) {
    case VK_BACK:
        key.stroke.kind = KeyStroke::Kind::Backspace;
        break;
    case VK_RETURN:
        key.stroke.kind = KeyStroke::Kind::Enter;
        break;
    case VK_ESCAPE:
        key.stroke.kind = KeyStroke::Kind::Escape;
        break;
    case VK_TAB:
        key.stroke.kind = KeyStroke::Kind::Tab;
        break;
    case VK_DELETE:
        key.stroke.kind = KeyStroke::Kind::Delete;
        break;
    case VK_LEFT:
        key.arrow = Arrow::Left;
        break;
    case VK_RIGHT:
        key.arrow = Arrow::Right;
        break;
    case VK_UP:
        key.arrow = Arrow::Up;
        break;
    case VK_DOWN:
        key.arrow = Arrow::Down;
        break;
    case VK_INSERT:
        key.insert = true;
        break;
    default:
        break;
    }
    // Letter key codes equal the capital ASCII letters whatever Shift is, so Ctrl+C gives 'C'
    // here.
    if (message.wParam >= 'A' && message.wParam <= 'Z') {
        key.stroke.letter = static_cast<char>(message.wParam);
    }
    key.stroke.ctrl = held(TShiftFlag::ssCtrl);
    key.stroke.alt = held(TShiftFlag::ssAlt);
    key.shift = held(TShiftFlag::ssShift);
    key.repeat = IsAutoRepeat(message.lParam);
    key.characterFollows = true;
    return key;
}

bool AsksFor(LPARAM dialogCodeMessage, WPARAM virtualKey, wchar_t character) {
    const auto* message = reinterpret_cast<const MSG*>(dialogCodeMessage);
    // Windows passes null when it asks in general rather than about one key.
    if (message == nullptr) {
        return false;
    }
    switch (message->message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        return message->wParam == virtualKey;
    case WM_CHAR:
        // WM_CHAR carries a character, not a key code: '.' is 0x2E, the same number as VK_DELETE.
        return message->wParam == static_cast<WPARAM>(character);
    default:
        return false;
    }
}

} // namespace platform::win32
