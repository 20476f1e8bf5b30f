// The program's code page 1252 texts as the page's UTF-16 strings, through the project's own
// table, and the calls that hand them over.
#pragma once

#include "platform/rules.h"
#include "rtl/sysutils.h"

#include <string>
#include <string_view>

namespace platform::web {

// Code page 1252 to UTF-16, each line break (the character 13) made the page's 10.
std::u16string Widen(std::string_view text);
// UTF-16 to code page 1252; a character the code page lacks becomes '?'.
rtl::AnsiString Narrow(std::u16string_view text);
// One UTF-16 character as a typed code page 1252 character, and back.
char NarrowCharacter(int utf16);
int WidenCharacter(char character);

// The text a field shows.
rtl::AnsiString ValueOf(int element);
void SetValue(int element, std::string_view text);

// The language of the platform's own words: the browser's first preferred language.
Language UserLanguage();

} // namespace platform::web
