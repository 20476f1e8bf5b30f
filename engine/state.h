// What the search and the identification work on: the board register, the solver's cells and
// the identified buttons. One plain aggregate that starts at zero, so that every test can begin
// from a fresh instance; the window keeps it inside its own state (wizard/state.h).
#pragma once

#include <array>
#include <cstdint>

namespace engine {

inline constexpr int kButtonCount = 6;
inline constexpr int kBoardDigits = 6;
inline constexpr int kMaxPressLimit = 9;

// A button map for buttons 1 to 6, as the six operation numbers in button order.
using ButtonMap = std::array<std::uint8_t, kButtonCount>;

struct PuzzleState {
    // The board register: cells 0 to 5 are the digits, leftmost first; cell 6 is the scratch
    // cell that Operation1 turns the digits through.
    std::array<std::uint8_t, kBoardDigits + 1> Digits{};
    std::int32_t WorkNumber = 0;

    std::int32_t StartNumber = 0;
    std::int32_t TargetNumber = 0;
    std::int32_t ObservedNumber = 0;

    // Maps and press lists are indexed from 1, like the buttons and presses they describe;
    // cell 0 is never used.
    std::array<std::uint8_t, kButtonCount + 1> ButtonOp{};
    std::array<std::uint8_t, kButtonCount + 1> SearchMap{};
    std::array<std::uint8_t, kMaxPressLimit + 1> Presses{};

    std::int32_t PressCount = 0;
    std::int32_t Candidate = 0;
    std::int32_t CandidateLimit = 0;
    std::int32_t SolutionCode = 0;

    bool operator==(const PuzzleState&) const = default;
};

} // namespace engine
