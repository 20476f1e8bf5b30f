// The in-game board and its six buttons, played by the window tests the way a player plays
// them: which operation each button performs stays hidden from the wizard, which learns it only
// from the numbers typed into it.
#pragma once

#include "breadth_first.h"
#include "engine/board.h"
#include "engine/state.h"
#include "identity_map.h"

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

class SimulatedGame {
public:
    SimulatedGame(const engine::ButtonMap& hidden, const std::string& board) : map(hidden) {
        Show(board);
    }

    // The six digits the board shows, leading zeros included.
    std::string Board() const {
        std::string text;
        for (int i = 0; i < engine::kBoardDigits; ++i) {
            text += static_cast<char>('0' + state.Digits[i]);
        }
        return text;
    }

    // Presses in-game button 1 to 6 the given number of times.
    void Press(int button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            engine::ApplyOperation(state, map.at(static_cast<std::size_t>(button - 1)));
        }
        engine::ComposeWorkNumber(state);
        lastPressed = button;
    }

    // What the board would show after one more press of button, the board left as it is.
    std::string BoardAfter(int button) const {
        SimulatedGame copy = *this;
        copy.Press(button);
        return copy.Board();
    }

    // Every press returns the board to where it was after five more presses of its button.
    void UndoLastPress() { Press(lastPressed, 5); }

private:
    void Show(const std::string& board) {
        state.WorkNumber = std::stoi(board);
        engine::SplitWorkNumber(state);
    }

    engine::ButtonMap map;
    engine::PuzzleState state;
    int lastPressed = 0;
};

// The fewest presses that turn start into target, or -1 when none do, by a breadth-first walk
// over every board the buttons can reach. Any map of the six operations reaches the same
// boards in the same number of presses.
inline int PressesNeeded(const std::string& start, const std::string& target) {
    return FewestPresses(std::stoi(start), std::stoi(target), std::numeric_limits<int>::max());
}

// A game to play: the map the wizard must find, the board's number at the start and the
// number to reach.
struct Puzzle {
    engine::ButtonMap hidden;
    std::string start;
    std::string target;
};

// Button maps and puzzles made from a fixed seed, so every run of the tests plays the same.
class PuzzleMaker {
public:
    explicit PuzzleMaker(std::uint32_t seed) : random(seed) {}

    // A shuffled map, a start that every button changes, and a target scramblePresses random
    // presses away from it.
    Puzzle Shuffled(int scramblePresses) {
        Puzzle puzzle;
        puzzle.hidden = ShuffledMap();
        puzzle.start = StartNumber(puzzle.hidden);
        puzzle.target = Target(puzzle.hidden, puzzle.start, scramblePresses);
        return puzzle;
    }

    // A uniformly shuffled map of the six operations.
    engine::ButtonMap ShuffledMap() {
        engine::ButtonMap ops = kIdentity;
        for (std::size_t i = ops.size() - 1; i > 0; --i) {
            std::swap(ops[i], ops[Below(i + 1)]);
        }
        return ops;
    }

    // A start number that every button changes. The rotation of the first operation leaves a
    // board with three equal digits in each half as it is; such starts are played on purpose
    // by tests of their own.
    std::string StartNumber(const engine::ButtonMap& map) {
        for (;;) {
            std::string start;
            for (int i = 0; i < engine::kBoardDigits; ++i) {
                start += static_cast<char>('0' + Below(6));
            }
            if (!AnyButtonKeeps(map, start)) {
                return start;
            }
        }
    }

    // The board after presses random presses from start, redrawn until it is a target the
    // wizard can be led to: different from the start and from every one-press result, since
    // the changed-number field refuses the target number.
    std::string Target(const engine::ButtonMap& map, const std::string& start, int presses) {
        for (;;) {
            SimulatedGame game(map, start);
            for (int i = 0; i < presses; ++i) {
                game.Press(static_cast<int>(Below(6)) + 1);
            }
            if (IsUsableTarget(map, start, game.Board())) {
                return game.Board();
            }
        }
    }

    static bool AnyButtonKeeps(const engine::ButtonMap& map, const std::string& start) {
        const SimulatedGame game(map, start);
        for (int button = 1; button <= engine::kButtonCount; ++button) {
            if (game.BoardAfter(button) == start) {
                return true;
            }
        }
        return false;
    }

    static bool IsUsableTarget(const engine::ButtonMap& map, const std::string& start,
                               const std::string& target) {
        const SimulatedGame game(map, start);
        for (int button = 1; button <= engine::kButtonCount; ++button) {
            if (game.BoardAfter(button) == target) {
                return false;
            }
        }
        return target != start;
    }

private:
    std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(random() % bound); }

    std::mt19937 random;
};

} // namespace testing_support
