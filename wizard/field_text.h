// What the number fields hold, shared by the fields' creation and their input rules.
#pragma once

#include "rtl/sysutils.h"

#include <algorithm>

namespace wizard {

inline constexpr int kBoardNumberLength = 6;
// A line break inside a text the window shows.
inline constexpr char kLineBreak = 13;

// What a number field may hold: up to six digits 0 to 5.
inline bool IsBoardDigits(const rtl::AnsiString& text) {
    return text.size() <= kBoardNumberLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '5'; });
}

} // namespace wizard
