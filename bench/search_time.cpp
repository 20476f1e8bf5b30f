// search-time: times the press-sequence search the wizard runs, the same source built natively
// and into a page, so that bench/page_bench.mjs can set the page's time against the native
// one. Prints one line per case: "search <name> first <ms> repeated <ms>", where first is the
// first search of the run (which works out the reachable boards) and repeated the mean of the
// searches after it.
#include "engine/search.h"

#include <chrono>
#include <cstdio>

namespace {

class NoDisplay : public engine::SearchDisplay {
public:
    void EnterSearchingAppearance() override {}
    void ShowProgressCaption(const rtl::AnsiString&) override {}
    void RestoreNormalAppearance() override {}
};

double SearchMs(const engine::ButtonMap& map, int maxPresses, const char* start,
                const char* target) {
    engine::PuzzleState state;
    NoDisplay display;
    const auto began = std::chrono::steady_clock::now();
    engine::FindPressSequence(state, display, map, static_cast<std::uint8_t>(maxPresses), start,
                              target);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
        .count();
}

} // namespace

int main() {
    struct Case {
        const char* name;
        engine::ButtonMap map;
        int maxPresses;
        const char* start;
        const char* target;
    };
    // The play-through's puzzle (nine presses), and one that no nine presses solve, which
    // searches every candidate.
    const Case cases[] = {
        {"nine-presses", {4, 2, 5, 1, 6, 3}, 9, "123450", "054321"},
        {"unreachable", {1, 2, 3, 4, 5, 6}, 9, "000000", "112102"},
    };
    constexpr int kRepeats = 50;
    for (const Case& c : cases) {
        const double first = SearchMs(c.map, c.maxPresses, c.start, c.target);
        double total = 0;
        for (int i = 0; i < kRepeats; ++i) {
            total += SearchMs(c.map, c.maxPresses, c.start, c.target);
        }
        std::printf("search %s first %.4f repeated %.4f\n", c.name, first, total / kRepeats);
    }
    return 0;
}
