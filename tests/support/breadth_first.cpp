/*
 * Boards leave a first-in, first-out queue in order of presses, with a table of counts by board
 * number, so the target's count is the smallest when it comes out.
 */
#include "breadth_first.h"

#include "engine/board.h"

#include <queue>
#include <vector>

namespace testing_support {

int FewestPresses(std::int32_t start, std::int32_t target, int maxPresses) {
    // -1 marks a board not reached yet; the extra element makes the largest board number a valid
    // index.
    std::vector<int> presses(static_cast<std::size_t>(engine::kLargestBoardNumber) + 1, -1);
    std::queue<std::int32_t> boards;
    presses[static_cast<std::size_t>(start)] = 0;
    boards.push(start);
    while (!boards.empty()) {
        const std::int32_t board = boards.front();
        boards.pop();
        const int pressed = presses[static_cast<std::size_t>(board)];
        if (board == target) {
            return pressed;
        }
        // Tested after the target, so a board exactly at the limit still counts; with maxPresses 0
        // only start itself can match.
        if (pressed == maxPresses) {
            continue;
        }
        for (int op = 1; op <= engine::kButtonCount; ++op) {
            engine::PuzzleState s;
            s.WorkNumber = board;
            engine::SplitWorkNumber(s);
            engine::ApplyOperation(s, op);
            engine::ComposeWorkNumber(s);
            int& seen = presses[static_cast<std::size_t>(s.WorkNumber)];
            // The first count is never beaten later, and queueing a board once ends the walk
            // despite presses that lead back.
            if (seen < 0) {
                seen = pressed + 1;
                boards.push(s.WorkNumber);
            }
        }
    }
    return -1;
}

} // namespace testing_support
