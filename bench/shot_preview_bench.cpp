// The path assist's look-ahead: one aimed full-power shot played out on a copy of the kick-off
// match world, as the preview does each time the pull changes.
#include <benchmark/benchmark.h>

#include "platform/game.h"
#include "play/shot_preview.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

constexpr double kKickOff = 2;
constexpr float kFullShot = 36.72f;  // a pull at the cap by a team of power 7

void BM_PredictFullShotFromKickOff(benchmark::State& state) {
    Scenario s;
    s.start("GameLeague_1");
    s.seconds(kKickOff);
    const GameObject& shooter = s.object("PlayerUnit-4");
    const GameObject& ball = s.object("Ball");
    const PreviewTiming timing{Game::kNominalFrame, s.game().fixedStep()};
    const Vec3 towardsBall = normalized(ball.position() - shooter.position()) * kFullShot;
    const Vec2 impulse{towardsBall.x, towardsBall.y};
    std::size_t steps = 0;
    for (auto _ : state) {
        auto path = predictBallPath(*s.scene().physics(), shooter, impulse, ball, timing);
        steps = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["steps"] = double(steps);
}
BENCHMARK(BM_PredictFullShotFromKickOff)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvenia

BENCHMARK_MAIN();
