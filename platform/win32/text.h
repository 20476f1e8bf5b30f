// The one place where the program's code page 1252 texts meet the wide (UTF-16) strings of the
// Windows API. The ANSI API would read the bytes in the system's code page, which shows wrong
// letters wherever that is not 1252; the project's own table converts them on every system.
#pragma once

#include "platform/rules.h"
#include "rtl/sysutils.h"

#include <string>
#include <string_view>

namespace platform::win32 {

// Code page 1252 bytes to UTF-16. A line break stays the single character 13.
std::wstring Widen(std::string_view text);

// UTF-16 to code page 1252; a character the code page lacks becomes '?'.
rtl::AnsiString Narrow(std::wstring_view text);

// As Widen, with each line break made CR LF, which every Windows text box breaks lines at.
std::wstring WidenLines(std::string_view text);

// The accelerator letter of a caption in upper case (the one after a lone ampersand), or 0,
// for captions Windows hands over, such as a menu's.
wchar_t AcceleratorOf(std::wstring_view caption);

// The language of the platform's own words: the user's interface language, the one Windows'
// own dialogs speak (under Wine, the one LANG names).
Language UserLanguage();

} // namespace platform::win32
