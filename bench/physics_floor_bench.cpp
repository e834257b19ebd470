// The physics floor of a whole match alone: the bodies a three-minute match against the
// computer builds (units, ball, walls, posts, goal sensors), pushed and stepped as that match
// did, on Box2D with nothing of the game around it.
#include <benchmark/benchmark.h>

#include "physics_floor.h"

namespace tarvenia {
namespace {

void BM_MatchPhysicsFloor(benchmark::State& state) {
    std::uint64_t seed = 1;
    int sameEnds = 0, replays = 0;
    for (auto _ : state) {
        physics_floor::PhysicsScript script = physics_floor::recordMatch(seed++);
        physics_floor::Replay replay = physics_floor::replay(script);
        state.SetIterationTime(replay.timedSeconds);
        state.counters["steps"] = script.steps();
        sameEnds += replay.sameEnd;
        ++replays;
    }
    state.counters["same_end"] = double(sameEnds) / replays;
}
BENCHMARK(BM_MatchPhysicsFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace tarvenia

BENCHMARK_MAIN();
