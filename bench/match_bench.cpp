// A whole three-minute match, the built-in player against the computer, headless, beside its
// physics floor: the same match's bodies, pushes and steps on Box2D alone. Reports both times
// per match, their ratio, game seconds per wall second and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "match/match_state.h"
#include "physics_floor.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

double timedMatch(std::uint64_t seed, double& gameSeconds) {
    Scenario s(physics_floor::autoplayMatch(seed));
    s.start(physics_floor::kMatchScene);
    auto begin = std::chrono::steady_clock::now();
    s.frames(physics_floor::kMatchFrames);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    gameSeconds += s.scene().time();
    benchmark::DoNotOptimize(s.game().state<MatchState>().playerGoals);
    return wall;
}

void BM_WholeMatchAgainstTheComputer(benchmark::State& state) {
    double gameSeconds = 0, matchSeconds = 0, floorSeconds = 0;
    int matches = 0, sameEnds = 0, steps = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        double wall = timedMatch(seed, gameSeconds);
        physics_floor::PhysicsScript script = physics_floor::recordMatch(seed++);
        physics_floor::Replay replay = physics_floor::replay(script);
        state.SetIterationTime(wall);
        matchSeconds += wall;
        floorSeconds += replay.timedSeconds;
        sameEnds += replay.sameEnd;
        steps += script.steps();
        ++matches;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["match_ms"] = matchSeconds / matches * kMillisecondsPerSecond;
    state.counters["floor_ms"] = floorSeconds / matches * kMillisecondsPerSecond;
    state.counters["match_over_floor"] = matchSeconds / floorSeconds;
    // 1 when the floor's bodies ended every match exactly where the match's did.
    state.counters["floor_same_end"] = double(sameEnds) / matches;
    state.counters["steps"] = double(steps) / matches;
    state.counters["realtime_multiple"] = gameSeconds / matchSeconds;
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_WholeMatchAgainstTheComputer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace tarvenia

BENCHMARK_MAIN();
