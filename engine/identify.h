// Button identification: which operation an in-game button performs, told from the number the
// board shows after one press of it from the start number.
#pragma once

#include "engine/state.h"

#include <string_view>

namespace engine {

// Clears ButtonOp[k] and PressCount, reads ObservedNumber from observedText (throws
// rtl::EConvertError for a text that is no integer), then tries the operations 1 to 6 on
// StartNumber, each trial starting afresh; the first whose result equals ObservedNumber goes
// into ButtonOp[k]. Returns true when an operation was found that no lower-numbered button
// holds. A k outside 1 to 6 changes nothing and returns false.
bool IdentifyButtonOperation(PuzzleState& s, int k, std::string_view observedText);

} // namespace engine
