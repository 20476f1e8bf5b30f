// Finding the first candidate of a press-sequence search that reaches the target, without
// trying the candidates.
//
// On digits 0 to 5, Operation1 is a fixed permutation P of the digits (P^3 is the identity) and
// Operations 2 to 6 each add a fixed vector modulo 6. So after any presses the board is
// P^turns(start) + offset, where turns is the number of Operation1 presses modulo 3 and the
// offset does not depend on the start. Which (turns, offset) pairs a number of presses can make
// depends only on which operations the map contains, so it is worked out once per set of
// operations and kept; a search then reads the candidate off it digit by digit.
#pragma once

#include "engine/state.h"

#include <cstdint>
#include <vector>

namespace engine {

// Every (turns, offset) pair that exactly i presses make from (0, 0), for i = 0 to 9.
class ReachableStates {
public:
    static constexpr int kOffsetCount = 46656; // 6^6 offsets, one per board
    static constexpr int kStateCount = 3 * kOffsetCount;

    // operationSet: bit k-1 set for each operation k (1 to 6) that the buttons perform.
    explicit ReachableStates(unsigned operationSet);

    // The sets for the operations of a map, worked out on first use and kept for the rest of
    // the run; safe to call from several threads, which all get the same sets.
    static const ReachableStates& ForOperations(unsigned operationSet);

    // state = turns * kOffsetCount + offset, the offset's digits in base 6 leftmost first.
    bool Contains(int presses, std::int32_t state) const {
        const auto& level = levels_[static_cast<std::size_t>(presses)];
        return (level[static_cast<std::size_t>(state) / 64] >> (state % 64) & 1u) != 0;
    }

private:
    std::vector<std::vector<std::uint64_t>> levels_;
};

// The first candidate 1 to 6^maxPresses whose first maxPresses presses, made one by one from
// start, show target after one of them; 6^maxPresses (the last candidate) when none does.
// ops holds operation numbers 1 to 6, maxPresses is 3 to 9 and start and target are board
// numbers.
std::int32_t FirstReachingCandidate(const ButtonMap& ops, std::uint8_t maxPresses,
                                    std::int32_t start, std::int32_t target);

} // namespace engine
