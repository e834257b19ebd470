// A whole three-minute match, the built-in player against the computer, headless.
// Reports game seconds per wall second and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "match/match_state.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

constexpr int kMatchFrames = 11400;

void BM_WholeMatchAgainstTheComputer(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        ScenarioOptions o;
        o.seed = seed++;
        o.autoplay = true;
        Scenario s(o);
        s.start("GameLeague_1");
        state.ResumeTiming();
        auto begin = std::chrono::steady_clock::now();
        s.frames(kMatchFrames);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        gameSeconds += s.scene().time();
        benchmark::DoNotOptimize(s.game().state<MatchState>().playerGoals);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["realtime_multiple"] = gameSeconds / wallSeconds;
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_WholeMatchAgainstTheComputer)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace tarvenia

BENCHMARK_MAIN();
