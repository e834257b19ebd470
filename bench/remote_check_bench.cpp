// The menu's frame while its remote check waits on a server that never answers, sends a byte a
// second or resets the connection. Frames are paced like the game's, 60 a second, and each one
// is timed alone; longest_frame_ms is the worst. The target is under 1 ms added to the frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/settings.h"
#include "support/http_test_server.h"
#include "support/reset_test_server.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

constexpr const char* kDocumentPath = "/tarvenia-soccer.json";
constexpr const char* kCheckPath = "/generate_204";
constexpr auto kFramePace = std::chrono::microseconds(16667);
// Two seconds of frames: both requests are still waiting at the end (the check gives up at 3 s).
constexpr int kFrames = 120;
constexpr const char* kSlowDocument = R"({"Crashapp":"No","ShowAds":"Yes"})";

enum Stall { kNeverAnswers, kOneByteASecond, kResets };

// One frame an iteration, a frame's time apart; only the frame itself is timed.
void timePacedFrames(benchmark::State& state, Scenario& s) {
    double longest = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(kFramePace);
        const auto start = std::chrono::steady_clock::now();
        s.frames(1);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds);
    }
    state.counters["longest_frame_ms"] = longest * 1000;
}

void BM_MenuFrameWhileTheRemoteCheckWaits(benchmark::State& state) {
    const auto stall = Stall(state.range(0));
    HttpTestServer server;
    ResetTestServer resetting;
    server.neverAnswer(kDocumentPath);
    server.neverAnswer(kCheckPath);
    if (stall == kOneByteASecond) server.serveSlowly(kDocumentPath, 200, kSlowDocument);
    auto url = [&](const char* path) { return stall == kResets ? resetting.url(path) : server.url(path); };
    Scenario s;
    s.game().settings().set(setting::kRemoteDocumentUrl, url(kDocumentPath));
    s.game().settings().set(setting::kConnectivityCheckUrl, url(kCheckPath));
    s.start("Menu");
    timePacedFrames(state, s);
    if (stall != kResets && s.http().inFlight() != 2) state.SkipWithError("the requests did not stay in flight");
    if (stall == kResets && resetting.resets() < 2) state.SkipWithError("the server reset fewer than two requests");
}
BENCHMARK(BM_MenuFrameWhileTheRemoteCheckWaits)
    ->ArgName("stall")
    ->Arg(kNeverAnswers)
    ->Arg(kOneByteASecond)
    ->Arg(kResets)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same menu with the check off (no address), for comparison.
void BM_MenuFrameWithTheCheckOff(benchmark::State& state) {
    Scenario s;
    s.start("Menu");
    timePacedFrames(state, s);
}
BENCHMARK(BM_MenuFrameWithTheCheckOff)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvenia

BENCHMARK_MAIN();
