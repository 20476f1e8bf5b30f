// The puzzle board: the six-digit number in its two forms (the digit register and the integer
// WorkNumber), the conversions between them and the six operations of the in-game buttons.
#pragma once

#include "engine/state.h"

#include <array>
#include <cstdint>

namespace engine {

// Entry i is i mod 6: adding 1, 2 or 3 to a digit 0 to 5 looks the sum up here.
inline constexpr std::array<std::uint8_t, 10> WrapTable = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3};

inline constexpr std::int32_t kLargestBoardNumber = 555555;

// digit + amount with wrap-around modulo 6. Sums the table holds are looked up there; larger
// ones (only from a digit above 5) are reduced the same way, never read beyond the table.
constexpr std::uint8_t WrapAdd(std::uint8_t digit, int amount) {
    const unsigned sum = static_cast<unsigned>(digit) + static_cast<unsigned>(amount);
    return sum < WrapTable.size() ? WrapTable[sum] : static_cast<std::uint8_t>(sum % 6);
}

// True for the numbers a board can show: six digits 0 to 5, that is 0 to 555555 without any
// digit 6 to 9.
bool IsBoardNumber(std::int32_t number);

// WorkNumber from Digits[0..5], leftmost digit most significant.
void ComposeWorkNumber(PuzzleState& s);

// Digits[0..5] from WorkNumber by exact division and remainder, then WorkNumber composed again.
// Digits[6] is left alone.
void SplitWorkNumber(PuzzleState& s);

void Operation1(PuzzleState& s);
void Operation2(PuzzleState& s);
void Operation3(PuzzleState& s);
void Operation4(PuzzleState& s);
void Operation5(PuzzleState& s);
void Operation6(PuzzleState& s);

// Performs operation k (1 to 6) on Digits; any other k changes nothing.
void ApplyOperation(PuzzleState& s, int k);

// True when one press of a button that performs operation k (1 to 6) leaves the board number
// as it was. Only Operation1 ever does, on a board whose halves each repeat one digit.
bool OperationKeepsBoard(int k, std::int32_t board);

} // namespace engine
