// Frame time of the desktop display at 1280×720, drawn and presented: a busy made-up scene of 100
// quads (a third with pictures), 20 discs and 20 labels, and the frames of a real match, the
// built-in player against the computer. Run it under Xvfb for the real window and renderer. The
// display's pace is lifted far above any screen's rate, so what is timed is the drawing and not
// the wait for the next frame's turn.
#include <benchmark/benchmark.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/game.h"
#include "platform/sdl/sdl_backend.h"
#include "support/scenario.h"

namespace {

using namespace tarvenia;

constexpr int kQuads = 100;
constexpr int kPictureEvery = 3;
constexpr int kDiscs = 20;
constexpr int kLabels = 20;
constexpr int kPictureSize = 128;
constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 600;
constexpr int kUnpacedFrameRate = 1000000;
constexpr const char* kMatchScene = "GameLeague_1";
constexpr int kMatchFramesBetweenDraws = 10;  // spreads the drawn frames over a minute of play

Image stripes(std::uint32_t a, std::uint32_t b) {
    Image image(kPictureSize, kPictureSize);
    for (int y = 0; y < kPictureSize; ++y)
        for (int x = 0; x < kPictureSize; ++x) image.at(x, y) = ((x + y) / 16) % 2 ? a : b;
    return image;
}

void addPictures(PictureLibrary& pictures) {
    pictures.add("stripes", stripes(0xFF2060E0u, 0xFFF0F0F0u));
    pictures.add("badge", stripes(0xFF20C040u, 0x80000000u));
}

// A field-sized grid of pieces and labels, like a busy menu over a match.
void buildBusyScene(Scene& scene, bool slanted) {
    if (slanted) {
        scene.camera().position = {0, -9, -6};
        scene.camera().eulerDegrees = {-50, 0, 0};
    }
    for (int i = 0; i < kQuads; ++i) {
        GameObject& quad = scene.create("quad" + std::to_string(i));
        quad.setLocalPosition({-8.0f + float(i % 10) * 1.8f, -4.5f + float(i / 10) * 1.0f, -0.01f * float(i % 7)});
        quad.setLocalScale({1.6f, 0.9f, 1});
        bool pictured = i % kPictureEvery == 0;
        quad.addRenderer({Renderer::Shape::Quad, pictured ? "stripes" : "", Color{0.3f + 0.007f * i, 0.5f, 0.7f, 1}, true, i % 3});
    }
    for (int i = 0; i < kDiscs; ++i) {
        GameObject& disc = scene.create("disc" + std::to_string(i));
        disc.setLocalPosition({-7.0f + float(i % 10) * 1.6f, i < 10 ? -1.5f : 1.5f, -0.2f});
        disc.addRenderer({Renderer::Shape::Disc, i % 2 ? "badge" : "", Color::rgb(220, 60, 40), true, 0});
    }
    for (int i = 0; i < kLabels; ++i) {
        GameObject& label = scene.create("label" + std::to_string(i));
        label.setLocalPosition({-7.0f + float(i % 5) * 3.5f, -4.0f + float(i / 5) * 2.5f, -0.5f});
        label.addText({Text::Align::Center, i % 4 ? "League <b>" + std::to_string(i) + "</b>" : "Play\n<size=70>now</size>",
                       0.45f, Color::rgb(250, 250, 250)});
    }
}

double percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    return samples[std::size_t(fraction * double(samples.size() - 1))];
}

std::shared_ptr<spdlog::logger> silentLog() {
    return std::make_shared<spdlog::logger>("bench", std::make_shared<spdlog::sinks::null_sink_st>());
}

// A window and its display; none (and the benchmark skipped) when no window opens.
DesktopBackend openWindow(benchmark::State& state, spdlog::logger& log) {
    // Measures the drawing, not the wait for the display's refresh.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    std::string error;
    DesktopBackend backend = createDesktopBackend(log, nullptr, error);
    if (!backend.display) state.SkipWithError(error.c_str());
    return backend;
}

// Draws `warmUp` frames untimed, then times one drawn frame an iteration, each after `between`
// (untimed), and reports their median and 99th percentile.
template <class Draw, class Between>
void timeFrames(benchmark::State& state, Draw draw, Between between) {
    for (int i = 0; i < kWarmUpFrames; ++i) draw();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        between();
        auto start = std::chrono::steady_clock::now();
        draw();
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        milliseconds.push_back(took.count() * 1000);
    }
    state.counters["median_ms"] = percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = percentile(milliseconds, 0.99);
}

void drawFrames(benchmark::State& state, bool slanted, bool tickingClock) {
    auto log = silentLog();
    DesktopBackend backend = openWindow(state, *log);
    if (!backend.display) return;
    GameServices services;
    services.display = std::move(backend.display);
    services.audio = std::move(backend.audio);
    Game game(std::move(services), log, 1);
    addPictures(game.pictures());
    game.catalog().add("busy", [slanted](Scene& scene) { buildBusyScene(scene, slanted); });
    game.start("busy");
    game.setTargetFrameRate(kUnpacedFrameRate);
    Display& display = *game.display();
    Text& clock = *game.scene()->find("label1")->text();
    int frame = 0;
    auto drawOne = [&] {
        if (tickingClock) clock.text = "Time " + std::to_string(frame);
        ++frame;
        display.draw(*game.scene(), game.pictures());
    };
    timeFrames(state, drawOne, [] {});
}

// The match plays headless, frame by frame; every tenth frame is drawn in the window and timed.
void BM_DrawMatch(benchmark::State& state) {
    auto log = silentLog();
    DesktopBackend backend = openWindow(state, *log);
    if (!backend.display) return;
    ScenarioOptions options;
    options.autoplay = true;
    Scenario match(options);
    match.start(kMatchScene);
    backend.display->setTargetFrameRate(kUnpacedFrameRate);
    timeFrames(
        state, [&] { backend.display->draw(match.scene(), match.game().pictures()); },
        [&] { match.frames(kMatchFramesBetweenDraws); });
}

// The floor under a match frame: the same window and display drawing the match's pitch alone,
// its largest picture, where the match has it. Every other piece of the scene is hidden.
void BM_DrawMatchPitchAlone(benchmark::State& state) {
    auto log = silentLog();
    DesktopBackend backend = openWindow(state, *log);
    if (!backend.display) return;
    Scenario match(ScenarioOptions{});
    match.start(kMatchScene);
    backend.display->setTargetFrameRate(kUnpacedFrameRate);
    const GameObject* pitch = match.scene().find("Pitch");
    if (!pitch) {
        state.SkipWithError("the match has no Pitch");
        return;
    }
    for (GameObject* object : match.scene().objects()) {
        bool holdsThePitch = false;
        for (const GameObject* p = pitch; p && !holdsThePitch; p = p->parent()) holdsThePitch = p == object;
        if (!holdsThePitch) object->setActive(false);
    }
    timeFrames(state, [&] { backend.display->draw(match.scene(), match.game().pictures()); }, [] {});
}

void BM_DrawTopDown(benchmark::State& state) { drawFrames(state, false, false); }
void BM_DrawSlanted(benchmark::State& state) { drawFrames(state, true, false); }
// One label changes every frame (a running clock), so it is rasterised again each time.
void BM_DrawTopDownTickingLabel(benchmark::State& state) { drawFrames(state, false, true); }

BENCHMARK(BM_DrawTopDown)->UseManualTime()->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSlanted)->UseManualTime()->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTopDownTickingLabel)->UseManualTime()->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawMatch)->UseManualTime()->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawMatchPitchAlone)->UseManualTime()->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
