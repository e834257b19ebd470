// The window's own keys and notes on SDL's dummy video driver: a key the window takes never
// reaches the game, and a toast is drawn over the scene and goes by itself.
#include <gtest/gtest.h>
#include <SDL_image.h>
#include <spdlog/sinks/null_sink.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/game.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_hud.h"
#include "platform/sdl/sdl_input.h"
#include "support/dummy_window.h"

namespace tarvenia {
namespace {

// Runs a whole game on dummy drivers. input_ and display_ are borrowed from objects that the game
// owns, so they are good only while game_ lives.
class WindowKeysTest : public testing::Test {
protected:
    void SetUp() override {
        useDummyDrivers();
        log_ = std::make_shared<spdlog::logger>("test", std::make_shared<spdlog::sinks::null_sink_mt>());
        std::string error;
        DesktopBackend backend = createDesktopBackend(*log_, nullptr, error);
        ASSERT_TRUE(backend.display) << error;
        // The concrete pointers are taken here because the game receives the same objects only
        // through their interfaces, once the owning pointers are moved below.
        input_ = backend.sdlInput;
        display_ = backend.sdlDisplay;
        GameServices services;
        services.display = std::move(backend.display);
        services.audio = std::move(backend.audio);
        services.input = std::move(backend.input);
        game_ = std::make_unique<Game>(std::move(services), log_, 1);
        // A scene with nothing in it, so that what a test sees on screen or in the input is its
        // own doing.
        game_->catalog().add("empty", [](Scene&) {});
        ASSERT_TRUE(game_->start("empty"));
    }

    std::shared_ptr<spdlog::logger> log_;
    SdlInput* input_ = nullptr;
    SdlDisplay* display_ = nullptr;
    std::unique_ptr<Game> game_;
};

TEST_F(WindowKeysTest, AKeyTheWindowTakesNeverReachesTheGame) {
    std::vector<SDL_Keycode> seen;
    // Returning true takes the key for the window; false passes it on to the game.
    input_->setWindowKeys([&](SDL_Keycode key) {
        seen.push_back(key);
        return key == SDLK_F12 || key == SDLK_SPACE;
    });
    pushKeyPress(SDLK_F12);
    pushKeyPress(SDLK_SPACE);
    pushKeyPress(SDLK_p);
    game_->frame(1.0 / 60);
    // The handler hears the three keys in the order they were pressed, but only P, which it
    // refused, comes through to the game.
    EXPECT_EQ(seen, (std::vector<SDL_Keycode>{SDLK_F12, SDLK_SPACE, SDLK_p}));
    EXPECT_EQ(game_->input().keysDown, (std::set<KeyCode>{{Key::Letter, 'P'}}));

    seen.clear();
    pushKeyPress(SDLK_RIGHT);
    // No frame is run here: pumping the window's events alone is enough for the handler to hear a
    // key.
    input_->pumpWindowEvents(*game_);
    EXPECT_EQ(seen, (std::vector<SDL_Keycode>{SDLK_RIGHT})) << "a paused replay still hears its keys";
}

TEST_F(WindowKeysTest, AToastIsDrawnOverTheSceneInTheLowerMiddle) {
    constexpr int kBrightText = 200;
    SdlHud hud(*log_);
    // The overlay keeps a reference to hud, so frames may be drawn only while hud lives.
    display_->setOverlay([&](SDL_Renderer* renderer) { hud.draw(renderer); });
    // The process id keeps test runs at the same time from writing to one file.
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("tarvenia-toast-" + std::to_string(getpid()) + ".png")).string();
    // The brightest channel in the band where a toast's text stands: 96 logical pixels above the
    // bottom, across the middle third.
    auto brightestInToastBand = [&] {
        EXPECT_TRUE(game_->display()->saveScreenshot(shot));
        SDL_Surface* loaded = IMG_Load(shot.c_str());
        // RGBA32 puts red, green, blue and alpha in this byte order on any machine, whatever
        // format the PNG was loaded in, so p[0] to p[2] are the colours.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        int brightest = 0;
        // Row 624 is 720 - 96. The columns from 430 to 850 are centred on 640.
        for (int y = 624; y < 648; ++y)
            for (int x = 430; x < 850; ++x) {
                // Rows can be padded, so they are stepped by pitch and not by width * 4.
                const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
                brightest = std::max({brightest, int(p[0]), int(p[1]), int(p[2])});
            }
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(loaded);
        return brightest;
    };
    game_->frame(1.0 / 60);
    // The band has to be dark before the toast, or the bright pixels found later would prove
    // nothing.
    EXPECT_LT(brightestInToastBand(), kBrightText);
    hud.showToast("Bug report saved in /tmp/somewhere");
    EXPECT_TRUE(hud.toastShowing());
    game_->frame(1.0 / 60);
    EXPECT_GT(brightestInToastBand(), kBrightText);
    std::filesystem::remove(shot);
}

}  // namespace
}  // namespace tarvenia
