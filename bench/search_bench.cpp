// Timings of the press-sequence search next to the plain walk over every candidate, on the same
// inputs: out-of-reach targets, where the walk tries every candidate, targets found early and
// late, and a spread of random searches. Each case runs as <name>/fast and <name>/plain; the
// "candidate" counter shows where each ended, so the two can be seen to agree.
#include "engine/first_candidate.h"
#include "engine/search.h"
#include "exhaustive_search.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

class SilentDisplay : public engine::SearchDisplay {
public:
    void EnterSearchingAppearance() override {}
    void ShowProgressCaption(const rtl::AnsiString& caption) override {
        benchmark::DoNotOptimize(caption.data());
    }
    void RestoreNormalAppearance() override {}
};

constexpr engine::ButtonMap kIdentity = {1, 2, 3, 4, 5, 6};
constexpr unsigned kEveryOperation = 0b111111;

using SearchFunction = std::int32_t (*)(engine::PuzzleState&, engine::SearchDisplay&,
                                        const engine::ButtonMap&, std::uint8_t, std::string_view,
                                        std::string_view);

struct SearchCase {
    std::string name;
    engine::ButtonMap map;
    std::uint8_t maxPresses;
    std::string start;
    std::string target;
};

void RunSearch(benchmark::State& state, SearchFunction search, const SearchCase& c) {
    SilentDisplay display;
    engine::PuzzleState s;
    for (auto _ : state) {
        s = engine::PuzzleState{};
        benchmark::DoNotOptimize(search(s, display, c.map, c.maxPresses, c.start, c.target));
    }
    state.counters["candidate"] = s.Candidate;
}

std::string BoardText(std::mt19937& random) {
    std::string text;
    for (int d = 0; d < engine::kBoardDigits; ++d) {
        text += static_cast<char>('0' + random() % 6);
    }
    return text;
}

std::vector<SearchCase> Cases() {
    std::vector<SearchCase> cases;
    // 112102 lies ten presses away from 000000, so the walk tries every candidate.
    for (int n = 3; n <= 9; ++n) {
        cases.push_back({"OutOfReach/" + std::to_string(n), kIdentity, static_cast<std::uint8_t>(n),
                         "000000", "112102"});
    }
    cases.push_back({"FoundByTheFirst/9", kIdentity, 9, "012345", "113345"});
    cases.push_back({"FoundAfterSeventySix/9", kIdentity, 9, "000000", "111112"});
    cases.push_back({"FoundHalfway/9", kIdentity, 9, "000000", "551032"});
    // The two targets from 000000 found last, 1147 and 1149 candidates before the end.
    cases.push_back({"FoundLast/9", kIdentity, 9, "000000", "124054"});
    cases.push_back({"FoundNextToLast/9", kIdentity, 9, "000000", "015141"});

    // Random starts, targets and permuted maps, the same every run.
    std::mt19937 random(7u);
    for (int n = 7; n <= 9; ++n) {
        for (int i = 0; i < 4; ++i) {
            engine::ButtonMap map = kIdentity;
            for (std::size_t k = map.size() - 1; k > 0; --k) {
                std::swap(map[k], map[random() % (k + 1)]);
            }
            std::string start = BoardText(random);
            std::string target = BoardText(random);
            cases.push_back({"Random/" + std::to_string(n) + "/" + std::to_string(i), map,
                             static_cast<std::uint8_t>(n), std::move(start), std::move(target)});
        }
    }
    return cases;
}

// What the first search with a new set of operations pays once for the whole run.
void BuildReachableStates(benchmark::State& state) {
    const auto operations = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        engine::ReachableStates reach(operations);
        benchmark::DoNotOptimize(&reach);
    }
}
BENCHMARK(BuildReachableStates)
    ->Arg(kEveryOperation)
    ->Arg(0b100010) // operations 2 and 6
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The search keeps the reachable states for the run; work them out before timing, as any
    // search after the program's first would find them.
    engine::ReachableStates::ForOperations(kEveryOperation);

    for (const SearchCase& c : Cases()) {
        benchmark::RegisterBenchmark((c.name + "/fast").c_str(), RunSearch,
                                     engine::FindPressSequence, c)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((c.name + "/plain").c_str(), RunSearch,
                                     testing_support::FindPressSequenceExhaustive, c)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
