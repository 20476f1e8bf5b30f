// search-first: the first search of a fresh process, and the same search repeated, beside the
// plain breadth-first walk over the boards (tests/support) doing the same in a process of its
// own. bench/bench.mjs starts it anew for each sample, the two kinds in turn:
//   search-first search|walk
// prints "first <ms> warm <ms>": the first call of the process, which finds nothing worked out
// before it, and the median of the calls after it. The case is a target that no nine presses
// reach, for which the search looks at every candidate and the walk at every board nine presses
// reach.
#include "breadth_first.h"
#include "engine/search.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

class NoDisplay : public engine::SearchDisplay {
public:
    void EnterSearchingAppearance() override {}
    void ShowProgressCaption(const rtl::AnsiString&) override {}
    void RestoreNormalAppearance() override {}
};

constexpr std::uint8_t kMaxPresses = 9;
// Ten presses from 000000.
constexpr std::int32_t kTarget = 112102;

// Runs one search of the chosen kind; returns what it found, so that nothing is optimised away.
std::int32_t Once(bool walk) {
    if (walk) {
        return testing_support::FewestPresses(0, kTarget, kMaxPresses);
    }
    engine::PuzzleState state;
    NoDisplay display;
    return engine::FindPressSequence(state, display, {1, 2, 3, 4, 5, 6}, kMaxPresses, "000000",
                                     "112102");
}

double TimedMs(bool walk, std::int32_t& found) {
    const auto began = std::chrono::steady_clock::now();
    found = Once(walk);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
        .count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || (std::strcmp(argv[1], "search") != 0 && std::strcmp(argv[1], "walk") != 0)) {
        std::fprintf(stderr, "usage: search-first search|walk\n");
        return 2;
    }
    const bool walk = std::strcmp(argv[1], "walk") == 0;
    std::int32_t found = 0;
    const double first = TimedMs(walk, found);
    // Out of reach: the search finds no code, the walk no number of presses.
    if (found != (walk ? -1 : 0)) {
        std::fprintf(stderr, "search-first: %s reached the target (%d)\n", argv[1], found);
        return 1;
    }
    // Enough repeats for a steady median, in well under a second for either kind.
    std::vector<double> warm;
    for (int i = 0; i < (walk ? 30 : 300); ++i) {
        warm.push_back(TimedMs(walk, found));
    }
    std::nth_element(warm.begin(), warm.begin() + warm.size() / 2, warm.end());
    std::printf("first %.4f warm %.4f\n", first, warm[warm.size() / 2]);
    return 0;
}
