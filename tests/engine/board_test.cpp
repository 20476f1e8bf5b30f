/*
 * Checks the board arithmetic against worked numbers and then over every board there is. A board
 * lives in PuzzleState twice, as the decimal WorkNumber and as six cells of Digits, so the helpers
 * split a number into cells, press on the cells and compose the number again. Digits[6] is a
 * scratch cell beside the board, which the split leaves alone and Operation1 turns through.
 */
#include "engine/board.h"

#include <gtest/gtest.h>
#include <set>

using engine::PuzzleState;

namespace {

PuzzleState WithBoard(std::int32_t number) {
    PuzzleState s;
    s.WorkNumber = number;
    engine::SplitWorkNumber(s);
    return s;
}

// The number is split once; after that the presses build on each other in Digits, and WorkNumber
// follows only through ComposeWorkNumber. With times at 0 the board comes back as given.
std::int32_t Applied(std::int32_t board, int op, int times = 1) {
    PuzzleState s = WithBoard(board);
    for (int i = 0; i < times; ++i) {
        engine::ApplyOperation(s, op);
        engine::ComposeWorkNumber(s);
    }
    return s.WorkNumber;
}

// Every valid board: six digits 0 to 5.
std::vector<std::int32_t> AllBoards() {
    std::vector<std::int32_t> boards;
    // Counting through all numbers and filtering gives the boards in ascending order without
    // duplicates: after 5 comes 10, because 6 to 9 are no board digits.
    for (std::int32_t n = 0; n <= engine::kLargestBoardNumber; ++n) {
        if (engine::IsBoardNumber(n)) {
            boards.push_back(n);
        }
    }
    return boards;
}

} // namespace

TEST(Board, SplitAndComposeRoundTripEveryNumber) {
    PuzzleState s;
    for (std::int32_t n = 0; n <= 999999; ++n) {
        s.WorkNumber = n;
        engine::SplitWorkNumber(s);
        ASSERT_EQ(s.WorkNumber, n);
        // Cell 0 is the leftmost digit and cell 5 the units, so a short number fills the left
        // cells with zeros: 12345 becomes 0, 1, 2, 3, 4, 5.
        ASSERT_EQ(s.Digits[5], n % 10);
        ASSERT_EQ(s.Digits[0], n / 100000);
    }
    const PuzzleState zero = WithBoard(0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(zero.Digits[i], 0);
    }
    const PuzzleState small = WithBoard(12345);
    EXPECT_EQ((std::vector<int>(small.Digits.begin(), small.Digits.begin() + 6)),
              (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(Board, SplitLeavesTheScratchCellAlone) {
    PuzzleState s;
    s.Digits[6] = 4;
    s.WorkNumber = 123;
    engine::SplitWorkNumber(s);
    EXPECT_EQ(s.Digits[6], 4);
}

TEST(Board, EachOperationOnTheWorkedExample) {
    // Board 012345 is written 12345, since a leading zero would make the literal octal; likewise
    // 24415 is the board 024415. Operation 1 turns 012 into 201 and 345 into 453; operation 2 adds
    // 1 to digits 0 and 2, giving 113345.
    const std::int32_t expected[] = {201453, 113345, 113445, 113340, 112450, 24415};
    for (int op = 1; op <= 6; ++op) {
        EXPECT_EQ(Applied(12345, op), expected[op - 1]) << "operation " << op;
    }
}

TEST(Board, OperationOneTurnsThroughTheScratchCell) {
    PuzzleState s = WithBoard(12345);
    engine::Operation1(s);
    EXPECT_EQ(s.Digits[6], 3); // the previous Digits[3]
}

TEST(Board, AddingWrapsAroundSix) {
    // Digits 0 and 2 go from 5 to 0 and the others stay, so the board is 050555; no carry reaches
    // a neighbouring digit.
    EXPECT_EQ(Applied(555555, 2), 50555);
    // Operation6 adds 3 to digit 4 and 2 to digit 2: 4 + 3 and 5 + 2 both wrap to 1.
    EXPECT_EQ(Applied(5040, 6), 11110);
    PuzzleState s = WithBoard(5040);
    engine::Operation6(s);
    EXPECT_EQ(s.Digits[2], 1);
    EXPECT_EQ(s.Digits[4], 1);
}

TEST(Board, OperationNumbersOutsideOneToSixChangeNothing) {
    for (int op : {0, 7, -1, 255}) {
        PuzzleState s = WithBoard(12345);
        // Comparing the whole state also catches a change to the scratch cell or a counter, which
        // the board number would not show.
        const PuzzleState before = s;
        engine::ApplyOperation(s, op);
        EXPECT_EQ(s, before) << op;
    }
}

TEST(Board, DigitsAboveFiveStayWithinTheTable) {
    // Only pasted text could bring such digits; they wrap like their value modulo 6.
    for (int digit : {6, 7, 8, 9, 200, 255}) {
        for (int amount : {1, 2, 3}) {
            EXPECT_EQ(engine::WrapAdd(static_cast<std::uint8_t>(digit), amount),
                      (digit + amount) % 6)
                << digit << "+" << amount;
        }
    }
    // For valid digits the sum is at most 5 + 3 = 8, and the table's entry at that index must be
    // the wrapped digit.
    for (int digit : {0, 1, 2, 3, 4, 5}) {
        for (int amount : {1, 2, 3}) {
            EXPECT_EQ(engine::WrapAdd(static_cast<std::uint8_t>(digit), amount),
                      engine::WrapTable[digit + amount]);
        }
    }
    PuzzleState s;
    // Only digits that are added to wrap: cells 1 to 4 get 1, 2, 1 and 3 and become 1, 2, 1, 3,
    // while cells 0 and 5 keep their 6.
    s.Digits = {6, 6, 6, 6, 6, 6, 0};
    engine::Operation6(s);
    EXPECT_EQ((std::vector<int>(s.Digits.begin(), s.Digits.begin() + 6)),
              (std::vector<int>{6, 1, 2, 1, 3, 6}));
}

TEST(Board, BoardNumbers) {
    for (std::int32_t n : {0, 5, 12345, 555555, 505050}) {
        EXPECT_TRUE(engine::IsBoardNumber(n)) << n;
    }
    // One digit above 5 is enough to refuse a number, wherever it stands: 12346 fails on its last
    // digit, 600000 on its first.
    for (std::int32_t n : {-1, 6, 555556, 600000, 999999, 1000000, 12346, -555555}) {
        EXPECT_FALSE(engine::IsBoardNumber(n)) << n;
    }
    // Six choices for each of six digits: 6 to the power of 6 is 46656.
    EXPECT_EQ(AllBoards().size(), 46656u);
}

TEST(Board, PropertiesOverEveryBoard) {
    int unchangedByOperation1 = 0;
    for (std::int32_t board : AllBoards()) {
        std::set<std::int32_t> results;
        for (int op = 1; op <= 6; ++op) {
            const std::int32_t once = Applied(board, op);
            ASSERT_TRUE(engine::IsBoardNumber(once));
            results.insert(once);
            ASSERT_EQ(engine::OperationKeepsBoard(op, board), once == board)
                << board << " op " << op;
            const int order = op == 1 ? 3 : 6;
            // Operation 2 on 000000, for example, runs through 101000, 202000 and so on to 505000,
            // and the sixth press gives 000000 again.
            ASSERT_EQ(Applied(board, op, order), board) << board << " op " << op;
            if (op != 1) {
                ASSERT_NE(once, board) << board << " op " << op;
            }
        }
        // The six operations must give six different boards from any start, so a single observed
        // press is enough to tell which operation a button has.
        ASSERT_EQ(results.size(), 6u) << board;
        if (Applied(board, 1) == board) {
            ++unchangedByOperation1;
            EXPECT_EQ(board / 100000, board / 10000 % 10) << board;
            EXPECT_EQ(board % 10, board / 10 % 10) << board;
        }
    }
    // A turn keeps a board only if its first three digits are equal and its last three are too: 6
    // times 6 choices.
    EXPECT_EQ(unchangedByOperation1, 36);
    EXPECT_EQ(Applied(222555, 1), 222555);
}

TEST(Board, OperationOrdersAreExact) {
    // Three turns bring every board back for Operation1, six additions for the others; no
    // smaller number of presses does it for all boards.
    EXPECT_NE(Applied(12345, 1, 1), 12345);
    EXPECT_NE(Applied(12345, 1, 2), 12345);
    // Each of these operations adds 1 to at least one digit, and that digit needs six presses to
    // come back.
    for (int op = 2; op <= 6; ++op) {
        for (int times = 1; times < 6; ++times) {
            EXPECT_NE(Applied(12345, op, times), 12345) << op << " x" << times;
        }
    }
}
