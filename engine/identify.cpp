/*
 * Replays each operation on the start number and compares the recomposed board with the observed
 * number, leaving Digits and WorkNumber as the last trial made them.
 */
#include "engine/identify.h"

#include "engine/board.h"
#include "rtl/sysutils.h"

#include <algorithm>

namespace engine {

bool IdentifyButtonOperation(PuzzleState& s, int k, std::string_view observedText) {
    if (k < 1 || k > kButtonCount) {
        return false;
    }
    s.ButtonOp[k] = 0;
    s.PressCount = 0;
    s.ObservedNumber = rtl::StrToInt(observedText);
    while (s.ButtonOp[k] == 0 && s.PressCount != kButtonCount) {
        ++s.PressCount;
        s.WorkNumber = s.StartNumber;
        SplitWorkNumber(s);
        ApplyOperation(s, s.PressCount);
        ComposeWorkNumber(s);
        if (s.WorkNumber == s.ObservedNumber) {
            s.ButtonOp[k] = static_cast<std::uint8_t>(s.PressCount);
        }
    }
    // For k = 3 the search covers ButtonOp[1] and ButtonOp[2]; for k = 1 the range is empty, so a
    // match alone suffices.
    const auto lower = s.ButtonOp.begin() + 1;
    return s.ButtonOp[k] != 0 &&
           std::find(lower, lower + (k - 1), s.ButtonOp[k]) == lower + (k - 1);
}

} // namespace engine
