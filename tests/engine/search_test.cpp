/*
 * Tests the press search from the outside: how a candidate number unfolds into button presses, how
 * many candidates a maximum allows, and what a whole search returns, stores and shows. A
 * worked-example table feeds one parameterized test, which compares the returned code with the
 * state the search filled in and with the events a recording display collected. The remaining
 * tests cover refused arguments, texts that are no board number, a start that already is the
 * target, and reuse of one state across searches. The state's arrays are read from index 1, while
 * the button map passed in starts at index 0.
 */
#include "case_name.h"
#include "engine/search.h"
#include "identity_map.h"
#include "recording_display.h"

#include <gtest/gtest.h>
#include <string>

using engine::ButtonMap;
using engine::PuzzleState;
using testing_support::RecordingDisplay;

namespace {

using testing_support::kIdentity;

// Reads slots 1 to 9 whatever PressCount says, so presses left beyond the end of a sequence show
// up in the comparison. Each value has to be a single digit, since it is added to '0'.
std::string PressesOf(const PuzzleState& s) {
    std::string text;
    for (int p = 1; p <= 9; ++p) {
        text += static_cast<char>('0' + s.Presses[p]);
    }
    return text;
}

} // namespace

// Each base-6 digit plus one is a button: 7 is 1 + 1*6, giving buttons 2, 2 and then 1s for the
// zero digits. Nine digits hold at most 6^9 - 1 = 10077695, so 10077696 wraps round to all 1s.
TEST(DecodeCandidate, WritesTheCandidateInBaseSixFirstPressLowest) {
    const struct {
        std::int32_t candidate;
        const char* presses;
    } cases[] = {{0, "111111111"},        {1, "211111111"},       {2, "311111111"},
                 {5, "611111111"},        {6, "121111111"},       {7, "221111111"},
                 {36, "112111111"},       {215, "666111111"},     {216, "111211111"},
                 {10077696, "111111111"}, {10077695, "666666666"}};
    for (const auto& c : cases) {
        PuzzleState s;
        s.Candidate = c.candidate;
        engine::DecodeCandidate(s);
        EXPECT_EQ(PressesOf(s), c.presses) << c.candidate;
    }
}

TEST(CandidateLimit, IsSixToThePowerOfTheMaximum) {
    const std::int32_t limits[] = {216, 1296, 7776, 46656, 279936, 1679616, 10077696};
    for (int n = 3; n <= 9; ++n) {
        EXPECT_EQ(engine::CandidateLimitFor(static_cast<std::uint8_t>(n)), limits[n - 3]);
    }
    // A maximum outside 3 to 9 has the limit 0; 2 and 10 are the nearest values on either side.
    for (int n : {0, 1, 2, 10, 255}) {
        EXPECT_EQ(engine::CandidateLimitFor(static_cast<std::uint8_t>(n)), 0);
    }
}

struct SearchCase {
    const char* name;
    ButtonMap map;
    std::uint8_t maxPresses;
    const char* start;
    const char* target;
    // The buttons pressed as decimal digits, first press leftmost, or 0 when the target was not
    // reached. Candidate 76 is 4 + 0*6 + 2*36, so its four presses are 5, 1, 3, 1 and the code is
    // 5131.
    std::int32_t result;
    std::int32_t pressCount;
    std::int32_t candidate;
    // All nine slots after the search. A found sequence has zeros after its last press, whereas a
    // failed one keeps the full decoding of the last candidate: 216 leaves 111211111 although only
    // three presses were allowed.
    const char* presses;
    // The candidate reached as a share of the limit, rounded down: 76 of 1296 is 5.86 percent, so
    // 5.
    int lastPercent;
};

class FindPressSequenceCases : public ::testing::TestWithParam<SearchCase> {};

TEST_P(FindPressSequenceCases, GivesTheFirstCandidateThatReachesTheTarget) {
    const SearchCase& c = GetParam();
    PuzzleState s;
    RecordingDisplay display;
    const std::int32_t result =
        engine::FindPressSequence(s, display, c.map, c.maxPresses, c.start, c.target);

    EXPECT_EQ(result, c.result);
    EXPECT_EQ(s.PressCount, c.pressCount);
    EXPECT_EQ(s.Candidate, c.candidate);
    EXPECT_EQ(s.CandidateLimit, engine::CandidateLimitFor(c.maxPresses));
    EXPECT_EQ(PressesOf(s), c.presses);
    EXPECT_EQ(display.LastPercent(), c.lastPercent);
    EXPECT_EQ(s.StartNumber, rtl::StrToInt(c.start));
    EXPECT_EQ(s.TargetNumber, rtl::StrToInt(c.target));
    // Holds in both directions because no case in the table starts on its target; such a case
    // would return 0 with the two numbers equal.
    EXPECT_EQ(s.WorkNumber == s.TargetNumber, c.result != 0);
    for (int b = 1; b <= 6; ++b) {
        EXPECT_EQ(s.SearchMap[b], c.map[b - 1]);
    }
    // The window took its searching appearance, showed each percentage from 0 up to the last
    // one once, in order, and was put back last.
    ASSERT_EQ(display.events.size(), static_cast<std::size_t>(c.lastPercent) + 3);
    EXPECT_EQ(display.events.front(), "enter");
    // Event 0 is the switch to the searching appearance, so a percentage sits one place further
    // on. With a last percentage of 2 there are five events: enter, 0%, 1%, 2%, restore. The size
    // is asserted first because these indexes would otherwise run past the end.
    for (int percent = 0; percent <= c.lastPercent; ++percent) {
        EXPECT_EQ(display.events[static_cast<std::size_t>(percent) + 1],
                  "Progress: " + std::to_string(percent) + "%");
    }
    EXPECT_EQ(display.events.back(), "restore");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, FindPressSequenceCases,
    ::testing::Values(
        SearchCase{"OneTurnFoundByCandidateSix", kIdentity, 3, "012345", "201453", 1, 1, 6, "100000000", 2},
        SearchCase{"OneAdditionFoundByTheFirstCandidate", kIdentity, 3, "012345", "113345", 2, 1, 1, "200000000", 0},
        SearchCase{"PermutedMap", {3, 1, 2, 6, 4, 5}, 3, "012345", "113445", 1, 1, 6, "100000000", 2},
        SearchCase{"CandidateOrderIsNotLengthOrder", kIdentity, 4, "000000", "111112", 5131, 4, 76, "513100000", 5},
        SearchCase{"OutOfReachTriesEveryCandidate", kIdentity, 3, "000000", "555555", 0, 3, 216, "111211111", 100},
        // Ten presses away: the search ends on the last candidate, which is nine presses of
        // button 1, without reaching the target.
        SearchCase{"OutOfReachAtNinePresses", kIdentity, 9, "000000", "112102", 0, 9, 10077696, "111111111", 100},
        // Button 1 adds 101000 and every other button 012130, so only m presses of button 1
        // reach m times 101000; up to five presses that is the last candidate.
        SearchCase{"LastCandidateIsAllButtonOne", {2, 6, 6, 6, 6, 6}, 3, "000000", "303000", 111, 3, 216, "111000000", 100},
        SearchCase{"LastCandidateIsAllButtonOneOfFour", {2, 6, 6, 6, 6, 6}, 4, "000000", "404000", 1111, 4, 1296, "111100000", 100},
        SearchCase{"LastCandidateIsAllButtonOneOfFive", {2, 6, 6, 6, 6, 6}, 5, "000000", "505000", 11111, 5, 7776, "111110000", 100},
        // With more presses allowed, candidate 6^5 (five presses of button 1, then button 2)
        // comes first. Six presses of one button change nothing, so a last candidate reaches
        // its target within five presses, and from six presses on 6^m comes before it.
        SearchCase{"AllButtonOneBeforeTheLastCandidateOfSix", {2, 6, 6, 6, 6, 6}, 6, "000000", "505000", 11111, 5, 7776, "111110000", 16},
        SearchCase{"AllButtonOneBeforeTheLastCandidateOfNine", {2, 6, 6, 6, 6, 6}, 9, "000000", "505000", 11111, 5, 7776, "111110000", 0},
        SearchCase{"ShortTextIsTheBoardWithLeadingZeros", kIdentity, 3, "12345", "113345", 2, 1, 1, "200000000", 0}),
    testing_support::CaseName());
// clang-format on

TEST(FindPressSequence, RefusesAMapOrMaximumItCannotSearchWithoutChangingAnything) {
    const struct {
        ButtonMap map;
        std::uint8_t maxPresses;
    } cases[] = {{{0, 2, 3, 4, 5, 6}, 3},
                 {{1, 2, 3, 4, 5, 7}, 3},
                 {{1, 2, 3, 4, 5, 6}, 2},
                 {{1, 2, 3, 4, 5, 6}, 10},
                 {{1, 2, 3, 4, 5, 6}, 0}};
    for (const auto& c : cases) {
        PuzzleState s;
        // Values that differ from every map tried below, so that a search which stored its
        // arguments before checking them would fail the comparison with the copy.
        s.SearchMap = {0, 6, 5, 4, 3, 2, 1};
        s.CandidateLimit = 216;
        s.Presses[1] = 4;
        s.PressCount = 1;
        const PuzzleState before = s;
        RecordingDisplay display;
        EXPECT_EQ(engine::FindPressSequence(s, display, c.map, c.maxPresses, "000000", "111112"),
                  0);
        EXPECT_EQ(s, before);
        // An unsuccessful search returns 0 as well; the absence of display events is what shows
        // that none was begun.
        EXPECT_TRUE(display.events.empty());
    }
}

// Being an integer is not enough: every digit must also be 0 to 5. 000009 converts to 9 and lies
// within the range, yet is refused for its digit, and the message quotes the text as given,
// leading zeros included.
TEST(FindPressSequence, RefusesTextsThatAreNoBoardNumberBeforeTouchingTheWindow) {
    const struct {
        const char* start;
        const char* target;
        const char* message;
    } cases[] = {
        {"", "111112", "'' is not a valid integer value"},
        {"000000", "", "'' is not a valid integer value"},
        {"12a", "111112", "'12a' is not a valid integer value"},
        {"000000", "-1", "'-1' is not a valid board number"},
        {"555556", "000000", "'555556' is not a valid board number"},
        {"000000", "600000", "'600000' is not a valid board number"},
        {"1000000", "000000", "'1000000' is not a valid board number"},
        {"000009", "000000", "'000009' is not a valid board number"},
    };
    for (const auto& c : cases) {
        PuzzleState s;
        // A recognisable earlier value, so that storing the start before both texts have been
        // accepted would be noticed.
        s.StartNumber = 42;
        const PuzzleState before = s;
        RecordingDisplay display;
        try {
            engine::FindPressSequence(s, display, kIdentity, 4, c.start, c.target);
            // Records the failure without leaving the test, so the state and display checks below
            // still run for this case.
            ADD_FAILURE() << "accepted " << c.start << " / " << c.target;
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(s, before) << c.start << " / " << c.target;
        EXPECT_TRUE(display.events.empty());
    }
}

TEST(FindPressSequence, StartEqualToTargetHasADefinedResult) {
    PuzzleState s;
    RecordingDisplay display;
    // An earlier search leaves presses behind; they must not leak into this result.
    ASSERT_EQ(engine::FindPressSequence(s, display, kIdentity, 4, "000000", "111112"), 5131);
    EXPECT_EQ(engine::FindPressSequence(s, display, kIdentity, 4, "012345", "012345"), 0);
    // Tells this 0 apart from that of an exhausted search, which ends with PressCount at the
    // maximum.
    EXPECT_EQ(s.PressCount, 0);
    EXPECT_EQ(PressesOf(s), "000000000");
    EXPECT_EQ(s.Candidate, 0);
    // The display has recorded both searches, so only its last event and its current appearance
    // speak for the second one.
    EXPECT_EQ(display.events.back(), "restore");
    EXPECT_FALSE(display.searching);
}

TEST(FindPressSequence, FoundSequencesUseOnlyButtonDigitsAndClearTheRest) {
    // Shared by all the targets, so presses from a longer sequence would show behind a shorter one
    // that follows.
    PuzzleState s;
    RecordingDisplay display;
    for (const char* target : {"201453", "113345", "024415", "111112", "350214"}) {
        const std::int32_t result =
            engine::FindPressSequence(s, display, kIdentity, 5, "012345", target);
        // A failed search leaves its last candidate's presses uncleared, so the checks below hold
        // only for found sequences.
        if (result == 0) {
            continue;
        }
        // Rebuilds the code from the stored presses, which ties the returned number to the state.
        ASSERT_EQ(engine::SolutionCodeOf(s), result);
        for (int p = 1; p <= 9; ++p) {
            if (p <= s.PressCount) {
                EXPECT_GE(s.Presses[p], 1) << target;
                EXPECT_LE(s.Presses[p], 6) << target;
            } else {
                EXPECT_EQ(s.Presses[p], 0) << target;
            }
        }
    }
}
