// The listing and the hint: the list's line height and what its copy holds, and the hint's
// timing.
// Plain values only, as every rule under platform/rules/: a back end delivers events, these
// decide.
#pragma once

#include "platform/rules/keys.h"
#include "rtl/sysutils.h"

#include <vector>

namespace platform {

// ---- The listing, the hint ------------------------------------------------------------------

// A list's line height in pixels of a 96 dpi screen until the program sets one.
inline constexpr int kListItemHeight = 13;

// What Ctrl+C puts on the clipboard from a list: every line, broken at kLineBreak.
rtl::AnsiString CopyText(const std::vector<rtl::AnsiString>& lines);

} // namespace platform
