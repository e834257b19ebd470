#pragma once
// --replay: a recording played back in the window, with the viewer's keys: Space pauses and
// goes on, Right plays one frame while paused, 1 to 4 set the speed (1, 2, 4 or 8 frames a
// drawn frame), Escape closes it, and a bar at the bottom shows the frame. At the end the last
// frame stays on show until the window is closed or Escape is pressed.
#include <functional>
#include <memory>

#include <SDL.h>

#include "platform/display.h"
#include "platform/headless/recorded_input.h"
#include "platform/sdl/sdl_hud.h"
#include "platform/sdl/sdl_input.h"

namespace tarvenia {

class Game;

class ReplayControls {
public:
    // A key of the viewer's; false for the rest.
    bool onKey(SDL_Keycode key);
    bool paused() const { return paused_; }
    // True once for each Right pressed while paused.
    bool takeStep();
    int framesPerDraw() const { return framesPerDraw_; }
    bool closeAsked() const { return closeAsked_; }
    void pause() { paused_ = true; }

private:
    bool paused_ = false;
    int stepsAsked_ = 0;
    int framesPerDraw_ = 1;
    bool closeAsked_ = false;
};

// Draws one frame in `framesPerDraw`, and every frame while paused, so a faster replay is not
// held to the display's rate.
class ReplayDisplay : public Display {
public:
    ReplayDisplay(std::unique_ptr<Display> inner, const ReplayControls& controls);
    void draw(const Scene& scene, const PictureLibrary& pictures) override;
    bool saveScreenshot(const std::string& path) override { return inner_->saveScreenshot(path); }
    void setTargetFrameRate(int framesPerSecond) override { inner_->setTargetFrameRate(framesPerSecond); }
    std::optional<WindowPlacement> windowPlacement() const override { return inner_->windowPlacement(); }
    void setFullScreen(bool fullScreen) override { inner_->setFullScreen(fullScreen); }
    bool fullScreen() const override { return inner_->fullScreen(); }
    Display& inner() { return *inner_; }

private:
    std::unique_ptr<Display> inner_;
    const ReplayControls& controls_;
    int skipped_ = 0;
};

struct ReplayWindow {
    const RecordedInput& replay;
    ReplayControls& controls;
    ReplayDisplay& display;
    SdlInput& input;
    SdlHud& hud;
};

// Plays frames while `more` says so, then, when `holdAtEnd`, keeps the last one on show.
void runReplayWindow(Game& game, const ReplayWindow& window, const std::function<bool()>& more, bool holdAtEnd);

}  // namespace tarvenia
