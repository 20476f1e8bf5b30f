/*
 * Converts between code page 1252 bytes and UTF-16 through the rtl functions, and builds the
 * caption and language look-ups on those conversions.
 */
#include "platform/win32/text.h"

#include "platform/rules.h"
#include "rtl/utf16.h"

#include <windows.h>

namespace platform::win32 {
namespace {
constexpr wchar_t kCarriageReturn = L'\r';
constexpr wchar_t kLineFeed = L'\n';
} // namespace

// Windows' wide characters are UTF-16 units.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring Widen(std::string_view text) {
    const std::u16string wide = rtl::ToUtf16(text);
    return {wide.begin(), wide.end()};
}

rtl::AnsiString Narrow(std::wstring_view text) {
    const std::u16string wide(text.begin(), text.end());
    return rtl::FromUtf16(wide);
}

std::wstring WidenLines(std::string_view text) {
    std::wstring out;
    out.reserve(text.size() + 4);
    for (wchar_t unit : Widen(text)) {
        out.push_back(unit);
        // The CR stays and gains an LF, so the four units of "a\rbc" become five; the reserve
        // leaves room for four breaks.
        if (unit == kCarriageReturn) {
            out.push_back(kLineFeed);
        }
    }
    return out;
}

wchar_t AcceleratorOf(std::wstring_view caption) {
    const char letter = platform::AcceleratorOf(Narrow(caption));
    // Widened through the conversion because a plain cast differs for some bytes above 0x7F: 0x8A
    // is U+0160.
    return letter == 0 ? L'\0' : Widen(std::string_view(&letter, 1)).front();
}

Language UserLanguage() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    // Zero means the call failed, and LanguageOf then decides from an empty name.
    if (LCIDToLocaleName(locale, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) {
        return LanguageOf({});
    }
    return LanguageOf(Narrow(name));
}

} // namespace platform::win32
