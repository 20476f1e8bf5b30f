// What the number fields hold and which typed keys they take, shared by the fields' creation
// and their input rules. Plain values only.
#pragma once

#include "platform/rules.h"
#include "rtl/sysutils.h"

#include <algorithm>
#include <string_view>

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

// What a number field makes of a text pasted or dropped whole, such as a line of the game's
// that shows the board ("A táblán ez a szám áll: 012345."): the one board number in it, a run
// of exactly six digits 0 to 5 with no digit right before or after it, is taken in place of
// what the field held. A text with two different ones is refused, for it is not known which
// one the player meant; any other goes in as pasted text does.
inline platform::PasteVerdict BoardNumberPaste(std::string_view text) {
    using Kind = platform::PasteVerdict::Kind;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    platform::PasteVerdict verdict;
    for (std::size_t i = 0; i < text.size();) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isDigit(text[end])) {
            ++end;
        }
        const rtl::AnsiString run(text.substr(i, end - i));
        if (run.size() == kBoardNumberLength && IsBoardDigits(run)) {
            if (verdict.kind == Kind::Take && verdict.text != run) {
                return {Kind::Refuse, {}};
            }
            verdict = {Kind::Take, run};
        }
        i = end;
    }
    return verdict;
}

// What the number fields' key filter lets a typed character through as: a digit 0 to 5, or
// Backspace, which keeps its effect. Every other character, the Ctrl characters and Enter
// included, is discarded (0): a Ctrl+V let through would paste past the field's text filter.
inline char FieldKey(char typed) {
    return (typed >= '0' && typed <= '5') || typed == kBackspace ? typed : 0;
}

} // namespace wizard
