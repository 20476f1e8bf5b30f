// The frame every press-sequence search runs in: the refusals, the window's searching
// appearance, the set-up of the search cells and the result. Searches differ only in the step
// that finds the candidate, so a second way of finding it can be checked against the first.
#pragma once

#include "engine/search_display.h"
#include "engine/state.h"

#include <cstdint>
#include <string_view>

namespace engine {

// Runs candidate s.Candidate from the start number: decodes it, then presses its buttons one by
// one until the board shows the target or maxPresses presses have been made.
void TryCandidate(PuzzleState& s, std::uint8_t maxPresses);

// Finds the candidate. Called with the search cells set up, Candidate 0 and "Progress: 0%"
// shown; leaves the state, and writes the captions apart from repeats, as trying candidates
// 1, 2, ... in order until one reaches the target or the last has been tried would.
using CandidateStep = void (*)(PuzzleState& s, SearchDisplay& display, std::uint8_t maxPresses);

// The search of FindPressSequence with its candidate-finding step passed in.
std::int32_t RunPressSequenceSearch(PuzzleState& s, SearchDisplay& display, const ButtonMap& ops,
                                    std::uint8_t maxPresses, std::string_view startText,
                                    std::string_view targetText, CandidateStep findCandidate);

} // namespace engine
