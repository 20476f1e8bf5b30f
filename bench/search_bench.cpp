// Timings of the press-sequence search: out-of-reach targets, where every candidate is tried,
// and reachable ones at each maximum number of presses.
#include "engine/search.h"

#include <benchmark/benchmark.h>

namespace {

class SilentDisplay : public engine::SearchDisplay {
public:
    void EnterSearchingAppearance() override {}
    void SetCaption(const rtl::AnsiString& caption) override {
        benchmark::DoNotOptimize(caption.data());
    }
    void RestoreNormalAppearance() override {}
};

constexpr engine::ButtonMap kIdentity = {1, 2, 3, 4, 5, 6};

void Search(benchmark::State& state, const char* start, const char* target) {
    const auto maxPresses = static_cast<std::uint8_t>(state.range(0));
    SilentDisplay display;
    for (auto _ : state) {
        engine::PuzzleState s;
        benchmark::DoNotOptimize(
            engine::FindPressSequence(s, display, kIdentity, maxPresses, start, target));
    }
}

// 112102 lies ten presses away from 000000, so every candidate is tried.
void OutOfReach(benchmark::State& state) {
    Search(state, "000000", "112102");
}
void FoundEarly(benchmark::State& state) {
    Search(state, "012345", "113345");
}
void FoundAfterSeventySix(benchmark::State& state) {
    Search(state, "000000", "111112");
}

} // namespace

BENCHMARK(OutOfReach)->DenseRange(3, 9)->Unit(benchmark::kMillisecond);
BENCHMARK(FoundEarly)->DenseRange(3, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK(FoundAfterSeventySix)->DenseRange(4, 9)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
