// The plain way to tell whether a target can be reached at all: a breadth-first walk over the
// boards from the start, one press at a time with the board's own operations. It is what the
// program's search is timed against: the search also says in which candidate the target is
// reached, and should still take no longer than this walk.
#pragma once

#include <cstdint>

namespace testing_support {

// The fewest presses of the six operations that turn start into target, or -1 when more than
// maxPresses are needed. start and target are board numbers.
int FewestPresses(std::int32_t start, std::int32_t target, int maxPresses);

} // namespace testing_support
