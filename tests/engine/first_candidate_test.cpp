/*
 * Compares the table of reachable states with a plain enumeration of press sequences, and checks
 * what the candidate lookup answers when no sequence succeeds. A state pairs the number of turns
 * modulo 3 with an offset in base 6, because a turn on 000000 cannot be seen on the board itself.
 */
#include "engine/board.h"
#include "engine/first_candidate.h"
#include "engine/search.h"

#include <gtest/gtest.h>
#include <set>
#include <thread>
#include <vector>

using engine::PuzzleState;
using engine::ReachableStates;

namespace {

// The (turns, offset) state a board reached from 000000 stands for: from 000000 the board is
// the offset itself.
std::int32_t StateOf(int turns, const PuzzleState& board) {
    // The digits are read as one base 6 number, leftmost first: 101000 gives 7776 + 216 = 7992.
    std::int32_t offset = 0;
    for (int i = 0; i < engine::kBoardDigits; ++i) {
        offset = offset * 6 + board.Digits[static_cast<std::size_t>(i)];
    }
    return turns * ReachableStates::kOffsetCount + offset;
}

// Every press sequence of `presses` presses over `ops`, made on the board from 000000.
void CollectStates(const std::vector<int>& ops, int presses, int turns, const PuzzleState& board,
                   std::set<std::int32_t>& states) {
    if (presses == 0) {
        states.insert(StateOf(turns, board));
        return;
    }
    for (const int op : ops) {
        // Each operation gets its own copy, so the branches all start from the same board.
        PuzzleState next = board;
        engine::ApplyOperation(next, op);
        // Three turns cancel out, so the count wraps at 3. With operation 1 alone, presses 0 to 4
        // give turns 0, 1, 2, 0, 1, all with offset 0.
        CollectStates(ops, presses - 1, op == 1 ? (turns + 1) % 3 : turns, next, states);
    }
}

TEST(ReachableStates, HoldsExactlyTheStatesThePressSequencesMake) {
    const std::vector<int> operationSets[] = {{1, 2, 3, 4, 5, 6}, {2, 6}, {1}, {1, 5}, {3, 4}};
    for (const auto& ops : operationSets) {
        unsigned set = 0;
        for (const int op : ops) {
            // Operation n is bit n - 1, so {2, 6} becomes 0b100010.
            set |= 1u << (op - 1);
        }
        const ReachableStates reach(set);
        for (int presses = 0; presses <= 4; ++presses) {
            std::set<std::int32_t> expected;
            CollectStates(ops, presses, 0, PuzzleState{}, expected);
            std::size_t held = 0;
            for (std::int32_t state = 0; state < ReachableStates::kStateCount; ++state) {
                if (reach.Contains(presses, state)) {
                    ++held;
                    EXPECT_TRUE(expected.count(state)) << set << " " << presses << " " << state;
                }
            }
            // Each held state was expected, so equal counts mean equal sets; a state missing from
            // the table shows up only here.
            EXPECT_EQ(held, expected.size()) << set << " " << presses;
        }
    }
}

TEST(ReachableStates, AreWorkedOutOnceForAllThreads) {
    constexpr unsigned kSet = 0b100011; // operations 1, 2 and 6
    std::vector<const ReachableStates*> seen(4, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Each thread writes only its own element of a vector that never grows, so no lock is
        // needed; the results are read after the joins.
        threads.emplace_back([&seen, i] { seen[i] = &ReachableStates::ForOperations(kSet); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (const auto* reach : seen) {
        // Addresses are compared, not contents: each call must return the same object.
        EXPECT_EQ(reach, &ReachableStates::ForOperations(kSet));
    }
}

TEST(FirstReachingCandidate, IsTheLastCandidateWhenNothingReachesTheTarget) {
    // 112102 is ten presses from 000000.
    for (std::uint8_t maxPresses = 3; maxPresses <= 9; ++maxPresses) {
        // The last candidate can also be a real hit, so this answer alone does not tell a caller
        // that the target was reached.
        EXPECT_EQ(engine::FirstReachingCandidate({1, 2, 3, 4, 5, 6}, maxPresses, 0, 112102),
                  engine::CandidateLimitFor(maxPresses));
    }
}

} // namespace
