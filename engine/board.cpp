/*
 * Turns the board number into six digit cells and back, and carries out the button operations on
 * the cells. The operations change Digits alone, so WorkNumber is out of date after one until
 * ComposeWorkNumber runs; a press on a number is therefore split, apply, compose, as in
 * OperationKeepsBoard.
 */
#include "engine/board.h"

namespace engine {

bool IsBoardNumber(std::int32_t number) {
    if (number < 0 || number > kLargestBoardNumber) {
        return false;
    }
    // Digits are tested from the right: 126345 passes 5, 4 and 3, then fails at 6.
    for (int i = 0; i < kBoardDigits; ++i, number /= 10) {
        if (number % 10 > 5) {
            return false;
        }
    }
    return true;
}

void ComposeWorkNumber(PuzzleState& s) {
    const auto& d = s.Digits;
    s.WorkNumber = d[0] * 100000 + d[1] * 10000 + d[2] * 1000 + d[3] * 100 + d[4] * 10 + d[5];
}

void SplitWorkNumber(PuzzleState& s) {
    // Each digit comes from the remainder of the step before. Only a value outside 0 to 999999,
    // which no caller passes, could give a cell outside 0 to 9; the cast keeps it a byte.
    const std::int32_t n = s.WorkNumber;
    s.Digits[0] = static_cast<std::uint8_t>(n / 100000);
    s.Digits[1] = static_cast<std::uint8_t>((n % 100000) / 10000);
    s.Digits[2] = static_cast<std::uint8_t>((n % 10000) / 1000);
    s.Digits[3] = static_cast<std::uint8_t>((n % 1000) / 100);
    s.Digits[4] = static_cast<std::uint8_t>((n % 100) / 10);
    s.Digits[5] = static_cast<std::uint8_t>(n % 10);
    // Makes WorkNumber agree with the cells even where a cast cut one: 25600000 gives 256, stored
    // as 0, and so becomes 0.
    ComposeWorkNumber(s);
}

void Operation1(PuzzleState& s) {
    // The left triple turns right and the right triple turns left, through the scratch cell.
    auto& d = s.Digits;
    // Each triple's first overwritten cell is saved in d[6], or its digit would be lost: 123450
    // becomes 312504. Afterwards d[6] still holds the old d[3].
    d[6] = d[2];
    d[2] = d[1];
    d[1] = d[0];
    d[0] = d[6];
    d[6] = d[3];
    d[3] = d[4];
    d[4] = d[5];
    d[5] = d[6];
}

void Operation2(PuzzleState& s) {
    auto& d = s.Digits;
    d[0] = WrapAdd(d[0], 1);
    d[2] = WrapAdd(d[2], 1);
}

void Operation3(PuzzleState& s) {
    auto& d = s.Digits;
    d[0] = WrapAdd(d[0], 1);
    d[2] = WrapAdd(d[2], 1);
    d[3] = WrapAdd(d[3], 1);
}

void Operation4(PuzzleState& s) {
    auto& d = s.Digits;
    d[0] = WrapAdd(d[0], 1);
    d[2] = WrapAdd(d[2], 1);
    d[5] = WrapAdd(d[5], 1);
}

void Operation5(PuzzleState& s) {
    auto& d = s.Digits;
    d[0] = WrapAdd(d[0], 1);
    d[3] = WrapAdd(d[3], 1);
    d[4] = WrapAdd(d[4], 1);
    d[5] = WrapAdd(d[5], 1);
}

void Operation6(PuzzleState& s) {
    auto& d = s.Digits;
    d[1] = WrapAdd(d[1], 1);
    // The steps differ by cell: 000000 becomes 012130, and a 5 in d[4] wraps to 2.
    d[2] = WrapAdd(d[2], 2);
    d[3] = WrapAdd(d[3], 1);
    d[4] = WrapAdd(d[4], 3);
}

void ApplyOperation(PuzzleState& s, int k) {
    switch (k) {
    case 1:
        Operation1(s);
        break;
    case 2:
        Operation2(s);
        break;
    case 3:
        Operation3(s);
        break;
    case 4:
        Operation4(s);
        break;
    case 5:
        Operation5(s);
        break;
    case 6:
        Operation6(s);
        break;
    default:
        break;
    }
}

bool OperationKeepsBoard(int k, std::int32_t board) {
    PuzzleState s;
    s.WorkNumber = board;
    SplitWorkNumber(s);
    ApplyOperation(s, k);
    // Without this, WorkNumber would still be the number from before the press and the comparison
    // would miss every change. Operation 1 keeps 111222 but turns 123450 into 312504.
    ComposeWorkNumber(s);
    return s.WorkNumber == board;
}

} // namespace engine
