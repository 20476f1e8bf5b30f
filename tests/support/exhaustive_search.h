// The press-sequence search done the plain way: every candidate tried in order, one progress
// caption per candidate. Far too slow for the program at nine presses, it is the reference the
// program's search is checked and timed against.
#pragma once

#include "engine/search_display.h"
#include "engine/state.h"

#include <cstdint>
#include <string_view>

namespace testing_support {

// Same contract as engine::FindPressSequence, apart from writing a caption for every candidate.
std::int32_t FindPressSequenceExhaustive(engine::PuzzleState& s, engine::SearchDisplay& display,
                                         const engine::ButtonMap& ops, std::uint8_t maxPresses,
                                         std::string_view startText, std::string_view targetText);

} // namespace testing_support
