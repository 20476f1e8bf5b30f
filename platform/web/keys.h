// Keys as the page reports them (page.js's stroke), in the program's terms.
#pragma once

#include "platform/controls.h"
#include "platform/rules.h"
#include "platform/web/page_codes.h"

namespace platform::web {

// kind, the typed UTF-16 character (or 0), the letter or digit key ('A' to 'Z', '0' to '9',
// or 0) and the page's modifier bits (1 Shift, 2 Alt, 4 Ctrl).
KeyStroke StrokeOf(int kind, int character, int letter, int shift);

TShiftState ShiftOf(int shift);

} // namespace platform::web
