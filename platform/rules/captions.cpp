#include "platform/rules/captions.h"

#include <optional>
#include <string>

namespace platform {
namespace {

// Upper case in code page 1252: the ASCII letters and the accented small letters of Latin-1
// (the division sign and the y with diaeresis have no capital there).
char UpperCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
        return static_cast<char>(byte - 0x20);
    }
    return c;
}

// Where a caption's accelerator letter stands: in the caption, and in the caption as shown.
struct AcceleratorPlace {
    std::size_t inCaption;
    int shown;
};

// The letter after the first lone ampersand; "&&" is one ampersand shown.
std::optional<AcceleratorPlace> FindAccelerator(std::string_view caption) {
    int shown = 0;
    for (std::size_t i = 0; i + 1 < caption.size(); ++i, ++shown) {
        if (caption[i] != '&') {
            continue;
        }
        if (caption[i + 1] != '&') {
            return AcceleratorPlace{i + 1, shown};
        }
        ++i;
    }
    return std::nullopt;
}

} // namespace

rtl::AnsiString WithoutAccelerator(std::string_view caption) {
    // Written by index into a string made once: a call that may throw per character would each
    // be a detour through JavaScript in the page.
    rtl::AnsiString out(caption.size(), '\0');
    std::size_t length = 0;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out[length++] = '&';
                ++i;
            }
            continue;
        }
        out[length++] = caption[i];
    }
    out.resize(length);
    return out;
}

char AcceleratorOf(std::string_view caption) {
    const std::optional<AcceleratorPlace> place = FindAccelerator(caption);
    return place ? UpperCase(caption[place->inCaption]) : 0;
}

int AcceleratorIndex(std::string_view caption) {
    const std::optional<AcceleratorPlace> place = FindAccelerator(caption);
    return place ? place->shown : -1;
}

bool IsAcceleratorOf(std::string_view caption, char typed) {
    const char accelerator = AcceleratorOf(caption);
    return accelerator != 0 && accelerator == UpperCase(typed);
}

double NarrowingFactor(double needed, double available) {
    if (needed <= available || needed <= 0 || available <= 0) {
        return 1.0;
    }
    return available / needed;
}

} // namespace platform
