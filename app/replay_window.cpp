/*
 * Plays a recording one frame at a time, at the pace the viewer's keys ask for. The keys change
 * only ReplayControls; runReplayWindow reads it to choose between playing a frame and holding the
 * last one, and ReplayDisplay reads it to choose which played frames are drawn. Holding has to go
 * on pumping events, or the key that ends a pause would not arrive.
 */
#include "replay_window.h"

#include "platform/game.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

namespace {
// Paired by index with kFramesPerDrawOfSpeed, so both need the same length: SDLK_3 is entry 2 and
// gives 4 frames a draw.
constexpr SDL_Keycode kSpeedKeys[] = {SDLK_1, SDLK_2, SDLK_3, SDLK_4};
constexpr int kFramesPerDrawOfSpeed[] = {1, 2, 4, 8};

// The bar of the frame on show, `frame`.
ReplayBar barOf(Game& game, const ReplayWindow& window, std::int64_t frame, bool ended) {
    const std::int64_t last = window.replay.lastFrame();
    std::string caption = lookUpText(game, "replay_bar");
    caption = filledIn(caption, "{frame}", std::to_string(frame));
    caption = filledIn(caption, "{frames}", std::to_string(last));
    caption = filledIn(caption, "{speed}", std::to_string(window.controls.framesPerDraw()));
    if (ended || window.controls.paused())
        caption += " (" + lookUpText(game, ended ? "replay_ended" : "replay_paused") + ")";
    caption += "    " + lookUpText(game, "replay_keys");
    // Frame 30 of 120 fills 0.25 of the bar. A last frame of 0 gives a full bar instead of a
    // division by zero.
    return {caption, last > 0 ? double(frame) / double(last) : 1.0};
}

// The window stays responsive with no frame running: events, the bar, one draw (paced).
void holdFrame(Game& game, const ReplayWindow& window, bool ended) {
    window.input.pumpWindowEvents(game);
    window.hud.setReplayBar(barOf(game, window, game.frameCount(), ended));
    window.display.inner().draw(*game.scene(), game.pictures());
}
}  // namespace

bool ReplayControls::onKey(SDL_Keycode key) {
    if (key == SDLK_SPACE) {
        paused_ = !paused_;
        return true;
    }
    if (key == SDLK_RIGHT) {
        // Presses are counted, so two in one pump of events give two frames. While playing, Right
        // is taken but does nothing.
        if (paused_) ++stepsAsked_;
        return true;
    }
    if (key == SDLK_ESCAPE) {
        closeAsked_ = true;
        return true;
    }
    for (std::size_t i = 0; i < std::size(kSpeedKeys); ++i)
        if (key == kSpeedKeys[i]) {
            framesPerDraw_ = kFramesPerDrawOfSpeed[i];
            return true;
        }
    return false;
}

bool ReplayControls::takeStep() {
    if (stepsAsked_ == 0) return false;
    --stepsAsked_;
    return true;
}

ReplayDisplay::ReplayDisplay(std::unique_ptr<Display> inner, const ReplayControls& controls)
    : inner_(std::move(inner)), controls_(controls) {}

void ReplayDisplay::draw(const Scene& scene, const PictureLibrary& pictures) {
    // At 4 frames a draw, three calls return here and the fourth draws and restarts the count.
    if (!controls_.paused() && ++skipped_ < controls_.framesPerDraw()) return;
    skipped_ = 0;
    inner_->draw(scene, pictures);
}

void runReplayWindow(Game& game, const ReplayWindow& window, const std::function<bool()>& more, bool holdAtEnd) {
    while (more() && !window.controls.closeAsked()) {
        if (window.controls.paused() && !window.controls.takeStep()) {
            holdFrame(game, window, false);
            continue;
        }
        window.hud.setReplayBar(barOf(game, window, game.frameCount() + 1, false));
        // Steps go by the number of the frame about to run, one past the current count, and the
        // bar above shows that same number.
        game.frame(window.replay.stepOf(game.frameCount() + 1));
    }
    window.controls.pause();
    while (holdAtEnd && !game.quitRequested() && !window.controls.closeAsked()) holdFrame(game, window, true);
}

}  // namespace tarvenia
