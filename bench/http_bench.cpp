// What an HTTP request costs the frame while it waits: an empty scene's frame with no request,
// and with one GET in flight to a local server that never answers. The target is under 1 ms added.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "support/http_test_server.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

constexpr double kNeverTimesOut = 1e9;
constexpr int kFramesToSend = 3000;

Task awaitReply(Game& game, std::string url) {
    HttpResult reply = co_await game.http().get(url, kNeverTimesOut);
    benchmark::DoNotOptimize(reply);
}

void startEmptyScene(Scenario& s) {
    s.addScene("Empty", [](Scene& scene) { scene.create("Caller"); });
    s.start("Empty");
}

void BM_FrameWithNoRequest(benchmark::State& state) {
    Scenario s(withoutGameScenes());
    startEmptyScene(s);
    for (auto _ : state) s.frames(1);
}
BENCHMARK(BM_FrameWithNoRequest);

void BM_FrameWithOneGetInFlight(benchmark::State& state) {
    HttpTestServer server;
    server.neverAnswer("/hang");
    Scenario s(withoutGameScenes());
    startEmptyScene(s);
    s.object("Caller").startTask(awaitReply(s.game(), server.url("/hang")));
    // Measured once the request is sent and waits for its answer.
    for (int i = 0; i < kFramesToSend && server.requestsTo("/hang") == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        s.frames(1);
    }
    if (server.requestsTo("/hang") != 1) state.SkipWithError("the request did not reach the server");
    for (auto _ : state) s.frames(1);
    if (s.http().inFlight() != 1) state.SkipWithError("the request did not stay in flight");
}
BENCHMARK(BM_FrameWithOneGetInFlight);

}  // namespace
}  // namespace tarvenia

BENCHMARK_MAIN();
