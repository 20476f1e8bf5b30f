// The one place where the program's code page 1252 texts meet Qt's Unicode strings.
#pragma once

#include "rtl/sysutils.h"

#include <QString>
#include <string_view>

namespace platform {

// Code page 1252 bytes to Unicode. A line break stays the single character 13 here; controls
// that show several lines turn it into a line feed themselves (see ToDisplayLines).
QString ToQString(std::string_view text);

// Unicode to code page 1252; a character the code page lacks becomes '?'.
rtl::AnsiString FromQString(const QString& text);

// As ToQString, with each carriage return made a line feed, for boxes that break lines.
QString ToDisplayLines(std::string_view text);

} // namespace platform
