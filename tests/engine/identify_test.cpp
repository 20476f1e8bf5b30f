/*
 * Feeds typed numbers to the button identification and checks both the answer and what it leaves
 * in PuzzleState. The call tries operations 1 to 6 on the start number until one gives the typed
 * number, stores it in ButtonOp under the button's number and counts the trials in PressCount.
 * Buttons go in ascending order, since each is checked against the lower ones.
 */
#include "engine/identify.h"
#include "rtl/sysutils.h"

#include <gtest/gtest.h>

using engine::PuzzleState;

namespace {

PuzzleState StartingFrom(std::int32_t start) {
    PuzzleState s;
    s.StartNumber = start;
    return s;
}

} // namespace

TEST(IdentifyButton, MatchesTheOperationThatGivesTheTypedNumber) {
    // Each operation applied once to 012345.
    const char* observed[] = {"201453", "113345", "113445", "113340", "112450", "024415"};
    for (int op = 1; op <= 6; ++op) {
        PuzzleState s = StartingFrom(12345);
        EXPECT_TRUE(engine::IdentifyButtonOperation(s, 1, observed[op - 1]));
        EXPECT_EQ(s.ButtonOp[1], op);
        EXPECT_EQ(s.PressCount, op); // the trials stop at the first match
        EXPECT_EQ(s.ObservedNumber, rtl::StrToInt(observed[op - 1]));
    }
}

TEST(IdentifyButton, RejectsANumberNoOperationGives) {
    PuzzleState s = StartingFrom(12345);
    s.ButtonOp[2] = 3; // a stale value from an earlier pass
    EXPECT_FALSE(engine::IdentifyButtonOperation(s, 2, "000000"));
    // The zero marks a button without an operation, so the old 3 must not survive a failed pass.
    EXPECT_EQ(s.ButtonOp[2], 0);
    EXPECT_EQ(s.PressCount, 6);
}

TEST(IdentifyButton, RejectsAnOperationALowerButtonHolds) {
    PuzzleState s = StartingFrom(12345);
    s.ButtonOp = {0, 2, 5, 0, 0, 0, 4};
    EXPECT_FALSE(engine::IdentifyButtonOperation(s, 3, "113345")); // operation 2, button 1's
    // The refused operation stays stored, which tells this failure from a number that matches
    // nothing, where the cell is 0. The next call for the button overwrites it.
    EXPECT_EQ(s.ButtonOp[3], 2);
    EXPECT_EQ(s.ButtonOp[6], 4); // higher buttons are neither read nor cleared
    // A higher button holding the operation does not count against it.
    EXPECT_TRUE(engine::IdentifyButtonOperation(s, 3, "113340"));
    EXPECT_EQ(s.ButtonOp[3], 4);
}

TEST(IdentifyButton, EveryTrialStartsFromTheStartNumber) {
    PuzzleState s = StartingFrom(12345);
    ASSERT_TRUE(engine::IdentifyButtonOperation(s, 1, "201453"));
    // The second button is judged against 012345 again, not against 201453.
    EXPECT_TRUE(engine::IdentifyButtonOperation(s, 2, "113345"));
    // Had the trials gone on from 201453, operation 2 would have given 302453 and the typed number
    // would not have matched it.
    EXPECT_EQ(s.ButtonOp[2], 2);
}

TEST(IdentifyButton, AllSixButtonsGiveAPermutation) {
    PuzzleState s = StartingFrom(12345);
    const char* observed[] = {"024415", "113340", "201453", "112450", "113345", "113445"};
    const int expected[] = {6, 4, 1, 5, 2, 3};
    for (int k = 1; k <= 6; ++k) {
        ASSERT_TRUE(engine::IdentifyButtonOperation(s, k, observed[k - 1])) << k;
        EXPECT_EQ(s.ButtonOp[k], expected[k - 1]);
    }
}

TEST(IdentifyButton, ATextThatIsNoNumberStopsBeforeTheFirstTrial) {
    PuzzleState s = StartingFrom(12345);
    s.ButtonOp[1] = 5;
    s.PressCount = 4;
    EXPECT_THROW(engine::IdentifyButtonOperation(s, 1, "12x"), rtl::EConvertError);
    // The cell and the counter are reset before the text is converted, so an exception leaves the
    // button unidentified rather than holding its old 5.
    EXPECT_EQ(s.ButtonOp[1], 0);
    EXPECT_EQ(s.PressCount, 0);
}

TEST(IdentifyButton, AButtonNumberOutsideOneToSixChangesNothing) {
    for (int k : {0, 7}) {
        PuzzleState s = StartingFrom(12345);
        const PuzzleState before = s;
        // The text itself would match operation 1, so only the button number can cause the
        // refusal.
        EXPECT_FALSE(engine::IdentifyButtonOperation(s, k, "201453"));
        EXPECT_EQ(s, before);
    }
}
