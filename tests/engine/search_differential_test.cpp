// The program's search against the plain walk over every candidate: the same result, the same
// state to the last cell and the same captions once repeats are left out.
#include "case_name.h"
#include "engine/board.h"
#include "engine/search.h"
#include "exhaustive_search.h"
#include "identity_map.h"
#include "recording_display.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using engine::ButtonMap;
using engine::kBoardDigits;
using engine::PuzzleState;
using testing_support::RecordingDisplay;

namespace {

using testing_support::kIdentity;
constexpr ButtonMap kPermutation = {3, 1, 2, 6, 4, 5};
// Repeats, and Operation1 on two buttons, so the scratch cell matters.
constexpr ButtonMap kRepeats = {5, 1, 5, 1, 6, 6};

// Writes down what the walk does to the window, a caption only when it differs from the one
// before: ten million equal captions would not fit in a test.
class CollapsingDisplay : public engine::SearchDisplay {
public:
    void EnterSearchingAppearance() override { events.push_back("enter"); }
    void ShowProgressCaption(const rtl::AnsiString& caption) override {
        if (caption != lastCaption) {
            events.push_back(caption);
            lastCaption = caption;
        }
    }
    void RestoreNormalAppearance() override { events.push_back("restore"); }

    std::vector<std::string> events;

private:
    std::string lastCaption;
};

// Keeps nothing; for sweeps where only the state is checked.
class NullDisplay : public engine::SearchDisplay {
public:
    void EnterSearchingAppearance() override {}
    void ShowProgressCaption(const rtl::AnsiString&) override {}
    void RestoreNormalAppearance() override {}
};

std::string BoardText(std::int32_t number) {
    std::string text = std::to_string(number);
    return std::string(6 - text.size(), '0') + text;
}

std::string MapText(const ButtonMap& map) {
    std::string text;
    for (const std::uint8_t op : map) {
        text += static_cast<char>('0' + op);
    }
    return text;
}

std::string Describe(const PuzzleState& s, std::int32_t result) {
    std::ostringstream out;
    out << "result=" << result << " candidate=" << s.Candidate << " presscount=" << s.PressCount
        << " work=" << s.WorkNumber << " presses=";
    for (int p = 1; p <= engine::kMaxPressLimit; ++p) {
        out << int{s.Presses[static_cast<std::size_t>(p)]};
    }
    out << " digits=";
    for (const std::uint8_t d : s.Digits) {
        out << int{d};
    }
    return out.str();
}

// Leftovers of an earlier run in every cell, so that a cell one search writes and the other
// leaves alone shows up; the scratch cell holds a value no press can put there.
PuzzleState UsedState() {
    PuzzleState s;
    s.Digits = {4, 4, 4, 4, 4, 4, 9};
    s.WorkNumber = 444444;
    s.StartNumber = 123;
    s.TargetNumber = 321;
    s.ObservedNumber = 55;
    s.ButtonOp = {0, 6, 5, 4, 3, 2, 1};
    s.SearchMap = {0, 2, 2, 2, 2, 2, 2};
    s.Presses = {0, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    s.PressCount = 7;
    s.Candidate = 99;
    s.CandidateLimit = 216;
    s.SolutionCode = 5131;
    return s;
}

::testing::AssertionResult SearchesAgree(const ButtonMap& map, std::uint8_t maxPresses,
                                         const std::string& start, const std::string& target) {
    PuzzleState fast = UsedState();
    PuzzleState plain = UsedState();
    RecordingDisplay fastDisplay;
    CollapsingDisplay plainDisplay;
    const std::int32_t fastResult =
        engine::FindPressSequence(fast, fastDisplay, map, maxPresses, start, target);
    const std::int32_t plainResult = testing_support::FindPressSequenceExhaustive(
        plain, plainDisplay, map, maxPresses, start, target);

    std::ostringstream where;
    where << "map " << MapText(map) << ", " << int{maxPresses} << " presses, " << start << " -> "
          << target << ": ";
    if (fastResult != plainResult || fast != plain) {
        return ::testing::AssertionFailure()
               << where.str() << "search " << Describe(fast, fastResult) << ", plain walk "
               << Describe(plain, plainResult);
    }
    if (fastDisplay.events != plainDisplay.events) {
        return ::testing::AssertionFailure()
               << where.str() << fastDisplay.events.size() << " window events, plain walk "
               << plainDisplay.events.size() << " once repeats are left out";
    }
    return ::testing::AssertionSuccess();
}

// One walk over the candidates in order that notes, for every board, the first candidate that
// shows it after one of its presses: the plain search's candidate for every target at once.
// 0 for a board no candidate shows.
std::vector<std::int32_t> FirstCandidateShowing(const ButtonMap& map, std::uint8_t maxPresses,
                                                std::int32_t start) {
    std::vector<std::int32_t> first(engine::kLargestBoardNumber + 1, 0);
    const std::int32_t limit = engine::CandidateLimitFor(maxPresses);
    for (std::int32_t candidate = 1; candidate <= limit; ++candidate) {
        PuzzleState s;
        s.WorkNumber = start;
        engine::SplitWorkNumber(s);
        std::int32_t rest = candidate;
        for (int press = 1; press <= maxPresses; ++press, rest /= 6) {
            engine::ApplyOperation(s, map[static_cast<std::size_t>(rest % 6)]);
            engine::ComposeWorkNumber(s);
            auto& seen = first[static_cast<std::size_t>(s.WorkNumber)];
            if (seen == 0) {
                seen = candidate;
            }
        }
    }
    return first;
}

struct MapCase {
    const char* name;
    ButtonMap map;
};

class EveryTarget : public ::testing::TestWithParam<MapCase> {};

// Of the targets out of reach, the sweep searches every one, or every n-th where the build makes
// each search slow; those it searches must still end on the last candidate.
#ifdef ROVIDEX_OUT_OF_REACH_STRIDE
constexpr int kOutOfReachStride = ROVIDEX_OUT_OF_REACH_STRIDE;
#else
constexpr int kOutOfReachStride = 1;
#endif

// Every board as the target, from two starts, at three and four presses. The plain walk takes
// all candidates for each target out of reach, far too long under the sanitizers for all of
// them, so every target's candidate is checked against one walk for all targets, and the whole
// outcome against the plain search for each target some candidate reaches and for every 499th
// of the others.
TEST_P(EveryTarget, GivesThePlainSearchsCandidate) {
    const ButtonMap& map = GetParam().map;
    for (const std::uint8_t maxPresses : {std::uint8_t{3}, std::uint8_t{4}}) {
        const std::int32_t limit = engine::CandidateLimitFor(maxPresses);
        for (const std::int32_t start : {0, 531204}) {
            const std::vector<std::int32_t> first = FirstCandidateShowing(map, maxPresses, start);
            int reached = 0;
            int outOfReach = 0;
            for (std::int32_t target = 0; target <= engine::kLargestBoardNumber; ++target) {
                if (!engine::IsBoardNumber(target)) {
                    continue;
                }
                const std::int32_t expected = first[static_cast<std::size_t>(target)];
                if (target == start || expected != 0 || ++outOfReach % 499 == 0) {
                    reached += expected != 0;
                    ASSERT_TRUE(
                        SearchesAgree(map, maxPresses, BoardText(start), BoardText(target)));
                    continue;
                }
                if (outOfReach % kOutOfReachStride != 0) {
                    continue;
                }
                PuzzleState s;
                NullDisplay display;
                const std::int32_t result = engine::FindPressSequence(
                    s, display, map, maxPresses, BoardText(start), BoardText(target));
                ASSERT_EQ(result, 0) << BoardText(start) << " -> " << BoardText(target);
                ASSERT_EQ(s.Candidate, limit) << BoardText(start) << " -> " << BoardText(target);
            }
            // The walk must have found targets, or the sweep would compare nothing found.
            EXPECT_GT(reached, 0) << int{maxPresses} << " presses from " << BoardText(start);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryTarget,
                         ::testing::Values(MapCase{"Identity", kIdentity},
                                           MapCase{"Permutation", kPermutation},
                                           MapCase{"Repeats", kRepeats}),
                         testing_support::CaseName());

TEST(SearchAgreesWithThePlainWalk, OnTheLastCandidateAndTheFarthestTargets) {
    const struct {
        ButtonMap map;
        std::uint8_t maxPresses;
        const char* start;
        const char* target;
    } cases[] = {
        // Only button 1 pressed m times reaches m times 101000; for m <= 5 that is the last
        // candidate.
        {{2, 6, 6, 6, 6, 6}, 3, "000000", "303000"},
        {{2, 6, 6, 6, 6, 6}, 4, "000000", "404000"},
        {{2, 6, 6, 6, 6, 6}, 5, "000000", "505000"},
        {{2, 6, 6, 6, 6, 6}, 5, "123450", "024450"},
        {{2, 6, 6, 6, 6, 6}, 6, "000000", "505000"},
        {{2, 6, 6, 6, 6, 6}, 7, "000000", "505000"},
        // Found by buttons 2 and 2 (candidate 7) after candidates that turn the digits: the
        // scratch cell holds what the last turn before it left there.
        {{1, 6, 6, 6, 6, 6}, 4, "012345", "030545"},
        // Every button turns: found after two turns, and never.
        {{1, 1, 1, 1, 1, 1}, 5, "012345", "120534"},
        {{1, 1, 1, 1, 1, 1}, 5, "012345", "543210"},
        // Ten presses away, so every candidate is tried, at the most presses there are.
        {kIdentity, 9, "000000", "112102"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(SearchesAgree(c.map, c.maxPresses, c.start, c.target));
    }
}

// Random maps, starts and targets with a fixed seed. Half the maps are permutations, half
// repeat operations; most targets are boards some presses lead to, the rest any board. The
// plain walk's time grows sixfold with every press, so most cases are short.
TEST(SearchAgreesWithThePlainWalk, OnRandomSearches) {
    std::mt19937 random(20240613u);
    const auto below = [&random](unsigned n) { return static_cast<int>(random() % n); };
    const struct {
        std::uint8_t maxPresses;
        int count;
        int anyBoardOneIn; // how often the target is any board rather than one presses reach
    } depths[] = {{5, 2000, 4}, {6, 600, 8}, {7, 100, 20}, {8, 4, 1000}, {9, 2, 1000}};
    for (const auto& depth : depths) {
        for (int i = 0; i < depth.count; ++i) {
            ButtonMap map{};
            if (below(2) == 0) {
                map = kIdentity;
                for (int k = engine::kButtonCount - 1; k > 0; --k) {
                    std::swap(map[static_cast<std::size_t>(k)],
                              map[static_cast<std::size_t>(below(unsigned(k) + 1))]);
                }
            } else {
                for (auto& op : map) {
                    op = static_cast<std::uint8_t>(below(6) + 1);
                }
            }
            PuzzleState board;
            for (int d = 0; d < kBoardDigits; ++d) {
                board.Digits[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(below(6));
            }
            engine::ComposeWorkNumber(board);
            const std::int32_t start = board.WorkNumber;
            if (below(unsigned(depth.anyBoardOneIn)) == 0) {
                for (int d = 0; d < kBoardDigits; ++d) {
                    board.Digits[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(below(6));
                }
            } else {
                const int presses = 1 + below(depth.maxPresses);
                for (int p = 0; p < presses; ++p) {
                    engine::ApplyOperation(board, map[static_cast<std::size_t>(below(6))]);
                }
            }
            engine::ComposeWorkNumber(board);
            ASSERT_TRUE(SearchesAgree(map, depth.maxPresses, BoardText(start),
                                      BoardText(board.WorkNumber)));
        }
    }
}

} // namespace
