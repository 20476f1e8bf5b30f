// The press-sequence search: the first sequence of at most MaxPresses button presses, in the
// order of the candidates, that turns the start number into the target number.
#pragma once

#include "engine/search_display.h"
#include "engine/state.h"
#include "rtl/sysutils.h"

#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr std::uint8_t kFewestMaxPresses = 3;
inline constexpr std::uint8_t kMostMaxPresses = 9;

// 6 to the power of maxPresses for 3 to 9; 0 for a value the search does not take.
std::int32_t CandidateLimitFor(std::uint8_t maxPresses);

// Presses[1..9] from Candidate written in base 6, the least significant digit the first press:
// Presses[p] = ((Candidate div 6^(p-1)) mod 6) + 1.
void DecodeCandidate(PuzzleState& s);

// "Progress: <percent>%".
rtl::AnsiString ProgressCaption(std::int32_t percent);

// Presses[1..PressCount] as a decimal number, the first press the most significant digit.
std::int32_t SolutionCodeOf(const PuzzleState& s);

// Searches the candidates 1 to 6^maxPresses for the first one that reaches the target and
// returns its solution code, or 0 when none does. The candidate is worked out, not tried one by
// one (first_candidate.h); the state ends as trying them would leave it, and the caption shows
// each percentage of progress once, from 0 up to the candidate's.
//
// Refused without any change of state or window: an operation number outside 1 to 6 or a
// maxPresses outside 3 to 9 (result 0); a text that is no integer or no board number (throws
// rtl::EConvertError before the window takes its searching appearance). A start equal to the
// target gives 0 with PressCount 0 and all Presses 0.
std::int32_t FindPressSequence(PuzzleState& s, SearchDisplay& display, const ButtonMap& ops,
                               std::uint8_t maxPresses, std::string_view startText,
                               std::string_view targetText);

} // namespace engine
