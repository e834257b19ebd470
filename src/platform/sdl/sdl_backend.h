#pragma once
// The desktop backend: an SDL2 window and renderer, mouse/touch/keyboard input and
// SDL2_mixer sound, handed to the game as engine services.
#include <memory>
#include <optional>
#include <string>

#include <spdlog/logger.h>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/window_placement.h"

namespace tarvenia {

class DeferredAudio;
class FirstFramePreparation;
class SdlDisplay;
class SdlInput;
class SdlVideo;

struct DesktopBackend {
    std::unique_ptr<Display> display;
    std::unique_ptr<Audio> audio;
    // Reads the window's events; when `scripted` is given it drives the pointer and keys instead.
    std::unique_ptr<InputSource> input;
    // The same display and input as the SDL types, for the window's own notes and keys.
    SdlDisplay* sdlDisplay = nullptr;
    SdlInput* sdlInput = nullptr;
    // The sound, which opens its device (and loads the mixer) only when told: after the first frame.
    DeferredAudio* deferredAudio = nullptr;
};

// The backend opens in two steps, so that a game can set up its first scene while its window opens.
// The first: SDL's video, which must find a display, the sound and the window's input. Its display
// stays empty until the second step, and its sound stands in until `deferredAudio` is opened.
struct DesktopStart {
    std::shared_ptr<SdlVideo> video;
    DesktopBackend backend;
};
// Null, with a reason in `error`, when there is no display to show a window on.
std::optional<DesktopStart> startDesktopBackend(spdlog::logger& log, std::unique_ptr<InputSource> scripted,
                                                std::string& error);
// The second: the window, placed as `stored` says where that still fits, given to the input; the
// display that draws in it goes into `start.backend`, with `firstFrame` taken in once its helper
// is done (the display opens fonts of its own). False, with a reason in `error`, when it cannot open.
bool openDesktopWindow(DesktopStart& start, spdlog::logger& log, std::string& error,
                       const std::optional<WindowPlacement>& stored = std::nullopt,
                       FirstFramePreparation* firstFrame = nullptr);

// Both steps at once, and the sound opened; on failure returns an empty display and a reason in `error`.
DesktopBackend createDesktopBackend(spdlog::logger& log, std::unique_ptr<InputSource> scripted, std::string& error,
                                    const std::optional<WindowPlacement>& stored = std::nullopt);

}  // namespace tarvenia
