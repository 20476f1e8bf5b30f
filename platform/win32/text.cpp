#include "platform/win32/text.h"

#include "rtl/cp1252.h"

#include <cwctype>

namespace platform::win32 {
namespace {
constexpr wchar_t kCarriageReturn = L'\r';
constexpr wchar_t kLineFeed = L'\n';
} // namespace

std::wstring Widen(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (char byte : text) {
        // Every code point of the code page lies in the basic plane: one UTF-16 unit each.
        out.push_back(
            static_cast<wchar_t>(rtl::cp1252::ToUnicode(static_cast<unsigned char>(byte))));
    }
    return out;
}

rtl::AnsiString Narrow(std::wstring_view text) {
    rtl::AnsiString out;
    out.reserve(text.size());
    for (wchar_t unit : text) {
        // A surrogate half is no character of the code page either, so it becomes '?' too.
        const int byte = rtl::cp1252::FromUnicode(static_cast<char32_t>(unit));
        out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return out;
}

std::wstring WidenLines(std::string_view text) {
    std::wstring out;
    out.reserve(text.size() + 4);
    for (wchar_t unit : Widen(text)) {
        out.push_back(unit);
        if (unit == kCarriageReturn) {
            out.push_back(kLineFeed);
        }
    }
    return out;
}

std::wstring WithoutAccelerator(std::wstring_view caption) {
    std::wstring out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == L'&') {
            if (i + 1 < caption.size() && caption[i + 1] == L'&') {
                out.push_back(L'&');
                ++i;
            }
            continue;
        }
        out.push_back(caption[i]);
    }
    return out;
}

wchar_t AcceleratorOf(std::wstring_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&') {
            continue;
        }
        if (caption[i + 1] == L'&') {
            ++i;
            continue;
        }
        return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(caption[i + 1])));
    }
    return 0;
}

} // namespace platform::win32
