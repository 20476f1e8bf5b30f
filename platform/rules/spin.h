// The spin field: what it takes, the number its text is read as, and what it shows once left.
// Plain values only, as every rule under platform/rules/: a back end delivers events, these
// decide.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

// ---- The spin field ------------------------------------------------------------------------

// Whether the spin field takes a typed character: a digit, a sign, the decimal separator, or
// a control character other than Enter (Backspace and the Ctrl characters keep their effect).
// Anything else is refused with a beep.
bool SpinTakes(char typed, std::string_view decimalSeparator);

// The number the field's text stands for, kept within the bounds; a text that is no number
// reads as the lower bound.
int SpinValue(std::string_view text, int minValue, int maxValue);

// What the field shows once it loses the focus: the number its text is read as (SpinValue),
// so that a value outside the bounds becomes the nearest bound and a text that is no number
// (an emptied field, a lone sign) the lower bound the program will use. Nothing when the text
// already shows that number.
std::optional<int> SpinCorrection(std::string_view text, int minValue, int maxValue);

} // namespace platform
