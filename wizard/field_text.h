// What the number fields hold and which typed keys they take, shared by the fields' creation
// and their input rules. Plain values only.
#pragma once

#include "platform/rules.h"
#include "rtl/sysutils.h"

#include <algorithm>

namespace wizard {

inline constexpr int kBoardNumberLength = 6;
// The window's line break and the typed Backspace, as the window layer defines them.
using platform::kBackspace;
using platform::kLineBreak;

// What a number field may hold: up to six digits 0 to 5.
inline bool IsBoardDigits(const rtl::AnsiString& text) {
    return text.size() <= kBoardNumberLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '5'; });
}

// What the number fields' key filter lets a typed character through as: a digit 0 to 5, or
// Backspace, which keeps its effect. Every other character, the Ctrl characters and Enter
// included, is discarded (0): a Ctrl+V let through would paste past the field's text filter.
inline char FieldKey(char typed) {
    return (typed >= '0' && typed <= '5') || typed == kBackspace ? typed : 0;
}

} // namespace wizard
