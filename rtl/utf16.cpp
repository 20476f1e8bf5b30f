#include "rtl/utf16.h"

#include "rtl/cp1252.h"

namespace rtl {
namespace {

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

// Both conversions write by index into a string made once: where exceptions are emulated, a
// call per character that might throw (push_back) would each be a detour through JavaScript.
std::u16string ToUtf16(std::string_view text) {
    std::u16string out(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Every code point of the code page lies in the basic plane.
        out[i] = static_cast<char16_t>(cp1252::ToUnicode(static_cast<unsigned char>(text[i])));
    }
    return out;
}

AnsiString FromUtf16(std::u16string_view text) {
    AnsiString out(text.size(), '\0');
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ++i; // a character beyond the basic plane, which the code page never has
            out[length++] = '?';
            continue;
        }
        const int byte = cp1252::FromUnicode(static_cast<char32_t>(unit));
        out[length++] = byte < 0 ? '?' : static_cast<char>(byte);
    }
    out.resize(length);
    return out;
}

} // namespace rtl
