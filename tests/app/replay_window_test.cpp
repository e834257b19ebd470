/*
 * Tests a replay viewer from its key handling up to a running window. ReplayControls turns key
 * presses into a pause flag, a speed and a count of pending steps, and ReplayDisplay reads those
 * same controls to decide which frames reach the display it wraps. The first two tests look at
 * each half alone, with a counting display in place of a real one. The last one joins them with a
 * game, a recording and SDL input, where keys wait in the event queue until the window loop reads
 * them.
 */
#include "replay_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <spdlog/sinks/null_sink.h>

#include "platform/game.h"
#include "platform/sdl/sdl_backend.h"
#include "support/scenario.h"
#include "support/dummy_window.h"

namespace tarvenia {
namespace {

class CountingDisplay : public Display {
public:
    explicit CountingDisplay(int& draws) : draws_(draws) {}
    void draw(const Scene&, const PictureLibrary&) override { ++draws_; }
    bool saveScreenshot(const std::string&) override { return true; }

private:
    // Refers to the test's own counter, so the count can still be read after the display has been
    // handed over to its owner. The counter has to outlive the display.
    int& draws_;
};

TEST(ReplayControls, SpaceRightAndTheNumberKeysDriveTheReplay) {
    struct Case {
        std::vector<SDL_Keycode> keys;
        bool paused;
        int framesPerDraw;
        int steps;
    } cases[] = {
        {{}, false, 1, 0},
        {{SDLK_SPACE}, true, 1, 0},
        {{SDLK_SPACE, SDLK_SPACE}, false, 1, 0},
        {{SDLK_RIGHT}, false, 1, 0},  // a step only counts while paused
        {{SDLK_SPACE, SDLK_RIGHT, SDLK_RIGHT}, true, 1, 2},
        {{SDLK_2}, false, 2, 0},
        {{SDLK_3}, false, 4, 0},
        {{SDLK_4, SDLK_1}, false, 1, 0},
        {{SDLK_4}, false, 8, 0},
    };
    // Each row gets fresh controls, so no pause or speed carries over. The number keys 1 to 4
    // select 1, 2, 4 and 8 frames per draw, and a later key replaces an earlier one: 4 then 1 ends
    // at 1.
    for (const Case& c : cases) {
        ReplayControls controls;
        for (SDL_Keycode key : c.keys) EXPECT_TRUE(controls.onKey(key));
        EXPECT_EQ(controls.paused(), c.paused);
        EXPECT_EQ(controls.framesPerDraw(), c.framesPerDraw);
        // Each successful takeStep uses up one pending step, so counting until it fails gives the
        // number queued by the Right key.
        int steps = 0;
        while (controls.takeStep()) ++steps;
        EXPECT_EQ(steps, c.steps);
    }
    ReplayControls controls;
    EXPECT_FALSE(controls.onKey(SDLK_5));
    EXPECT_FALSE(controls.onKey(SDLK_p));
    EXPECT_TRUE(controls.onKey(SDLK_ESCAPE));
    EXPECT_TRUE(controls.closeAsked());
}

TEST(ReplayDisplay, DrawsOneFrameInEachSpeedStepAndEveryFrameWhilePaused) {
    Scenario scenario(withoutGameScenes());
    scenario.addScene("empty", [](Scene&) {});
    scenario.start("empty");
    ReplayControls controls;
    int draws = 0;
    ReplayDisplay display(std::make_unique<CountingDisplay>(draws), controls);
    // Resets the counter first, so each result covers only its own n frames. At 4 frames per draw,
    // 16 frames give 16 / 4 = 4 draws.
    auto frames = [&](int n) {
        draws = 0;
        for (int i = 0; i < n; ++i) display.draw(scenario.scene(), scenario.game().pictures());
        return draws;
    };
    EXPECT_EQ(frames(8), 8);
    controls.onKey(SDLK_3);
    EXPECT_EQ(frames(16), 4);
    controls.onKey(SDLK_4);
    EXPECT_EQ(frames(16), 2);
    controls.onKey(SDLK_SPACE);
    // The speed is still 8 here, at which three frames could not give three draws; the pause
    // overrides it.
    EXPECT_EQ(frames(3), 3);
}

// The viewer in a real window on SDL's dummy driver, over a recording of 100 quiet frames: keys
// pressed before a frame pause it and play two frames one by one, or close it.
TEST(ReplayWindow, PausesStepsAndClosesByTheViewersKeys) {
    useDummyDrivers();
    auto log = std::make_shared<spdlog::logger>("test", std::make_shared<spdlog::sinks::null_sink_mt>());
    InputRecording recording;
    recording.endFrame = 100;
    auto clock = std::make_unique<ManualClock>();
    auto replay = std::make_unique<RecordedInput>(recording, *clock);
    // Taken before the owners are moved into the game. Moving a unique_ptr leaves its object in
    // place, so this reference, the one to the display and the clock given to the input stay valid
    // while the new owners keep them.
    const RecordedInput& played = *replay;
    std::string error;
    DesktopBackend backend = createDesktopBackend(*log, std::move(replay), error);
    ASSERT_TRUE(backend.display) << error;
    ReplayControls controls;
    auto viewer = std::make_unique<ReplayDisplay>(std::move(backend.display), controls);
    ReplayDisplay& display = *viewer;
    GameServices services;
    services.display = std::move(viewer);
    services.audio = std::move(backend.audio);
    services.input = std::move(backend.input);
    services.clock = std::move(clock);
    Game game(std::move(services), log, 1);
    game.catalog().add("empty", [](Scene&) {});
    ASSERT_TRUE(game.start("empty"));
    SdlHud hud(*log);
    backend.sdlInput->setWindowKeys([&](SDL_Keycode key) { return controls.onKey(key); });

    const ReplayWindow window{played, controls, display, *backend.sdlInput, hud};
    for (SDL_Keycode key : {SDLK_SPACE, SDLK_RIGHT, SDLK_RIGHT}) pushKeyPress(key);
    runReplayWindow(game, window, [&] { return game.frameCount() < 3; }, false);
    EXPECT_EQ(game.frameCount(), 3) << "the frame that read the keys, then one a Right";

    // The first run left the replay paused, so this Space resumes it. Without the Escape behind
    // it, the loop condition would let the game run on towards frame 100.
    for (SDL_Keycode key : {SDLK_SPACE, SDLK_ESCAPE}) pushKeyPress(key);
    runReplayWindow(game, window, [&] { return game.frameCount() < 100; }, true);
    EXPECT_EQ(game.frameCount(), 3) << "read while paused, Escape closes the viewer before another frame";
}

}  // namespace
}  // namespace tarvenia
