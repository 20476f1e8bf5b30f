// Code page 1252 text to and from UTF-16, the strings every window toolkit takes: the one
// conversion of the program's texts, whichever toolkit shows them.
#pragma once

#include "rtl/sysutils.h"

#include <string>
#include <string_view>

namespace rtl {

// Code page 1252 bytes to UTF-16: every character of the code page is one unit. A line break
// stays the single character 13.
std::u16string ToUtf16(std::string_view text);

// UTF-16 to code page 1252. A character the code page lacks becomes '?', one for each
// character, so a pair of surrogates is one '?' and a lone surrogate half is one too.
AnsiString FromUtf16(std::u16string_view text);

} // namespace rtl
