/*
 * Carries text between the program's code page and the page's UTF-16. Field writes go through
 * Widen; field reads and the browser's language tag come back through Narrow, which has no step
 * reversing Widen's line break change.
 */
#include "platform/web/text.h"

#include "platform/web/dom.h"
#include "rtl/utf16.h"

#include <algorithm>

namespace platform::web {

std::u16string Widen(std::string_view text) {
    std::u16string wide = rtl::ToUtf16(text);
    std::replace(wide.begin(), wide.end(), u'\r', u'\n');
    return wide;
}

rtl::AnsiString Narrow(std::u16string_view text) {
    return rtl::FromUtf16(text);
}

char NarrowCharacter(int utf16) {
    const char16_t character = static_cast<char16_t>(utf16);
    const rtl::AnsiString narrow = rtl::FromUtf16(std::u16string_view(&character, 1));
    return narrow.empty() ? '?' : narrow.front();
}

int WidenCharacter(char character) {
    const std::u16string wide = rtl::ToUtf16(std::string_view(&character, 1));
    return wide.empty() ? 0 : wide.front();
}

rtl::AnsiString ValueOf(int element) {
    std::u16string value(64, u'\0');
    const int length = web_get_value(element, value.data(), static_cast<int>(value.size()));
    // A length above the buffer's size means the value did not fit: one of 100 units grows the
    // buffer to 100 and is read again.
    if (length > static_cast<int>(value.size())) {
        value.resize(static_cast<std::size_t>(length));
        web_get_value(element, value.data(), length);
    }
    value.resize(static_cast<std::size_t>(length));
    return Narrow(value);
}

void SetValue(int element, std::string_view text) {
    const std::u16string wide = Widen(text);
    web_set_value(element, wide.data(), static_cast<int>(wide.size()));
}

Language UserLanguage() {
    // A language tag is a few dozen characters at most.
    char16_t tag[64] = {};
    // The reported length may exceed the buffer, so the cap keeps the view within tag's 64 units.
    const int length = std::min(web_user_language(tag, 64), 64);
    return LanguageOf(Narrow(std::u16string_view(tag, static_cast<std::size_t>(length))));
}

} // namespace platform::web
