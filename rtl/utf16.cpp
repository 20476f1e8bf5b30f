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

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char byte : text) {
        // Every code point of the code page lies in the basic plane.
        out.push_back(static_cast<char16_t>(cp1252::ToUnicode(static_cast<unsigned char>(byte))));
    }
    return out;
}

AnsiString FromUtf16(std::u16string_view text) {
    AnsiString out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ++i; // a character beyond the basic plane, which the code page never has
            out.push_back('?');
            continue;
        }
        const int byte = cp1252::FromUnicode(static_cast<char32_t>(unit));
        out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return out;
}

} // namespace rtl
