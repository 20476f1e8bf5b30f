#include "platform/win32/keys.h"

namespace platform::win32 {
namespace {
bool Held(int key) {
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
    return (keyFlags & (LPARAM{1} << 30)) != 0;
}

bool AsksFor(LPARAM dialogCodeMessage, WPARAM virtualKey, wchar_t character) {
    const auto* message = reinterpret_cast<const MSG*>(dialogCodeMessage);
    if (message == nullptr) {
        return false;
    }
    switch (message->message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        return message->wParam == virtualKey;
    case WM_CHAR:
        return message->wParam == static_cast<WPARAM>(character);
    default:
        return false;
    }
}

} // namespace platform::win32
