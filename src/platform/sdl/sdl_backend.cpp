#include "platform/sdl/sdl_backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"

namespace tarvenia {

namespace {
// Drivers that draw into memory only. SDL falls back to one when no display answers; a player
// would then face a game running at full speed with nothing on the screen.
constexpr std::string_view kInvisibleDrivers[] = {"offscreen", "dummy", "evdev"};

bool fellBackToAnInvisibleDriver() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return false;  // chosen on purpose, as tests and CI do
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::find(std::begin(kInvisibleDrivers), std::end(kInvisibleDrivers), driver) !=
                         std::end(kInvisibleDrivers);
}
}  // namespace

DesktopBackend createDesktopBackend(spdlog::logger& log, std::unique_ptr<InputSource> scripted, std::string& error,
                                    const std::optional<WindowPlacement>& stored) {
    auto window = SdlWindow::open(log, error, stored);
    if (!window) return {};
    if (fellBackToAnInvisibleDriver()) {
        error = fmt::format("there is no display to show it on (SDL found only its \"{}\" driver; is DISPLAY or "
                            "WAYLAND_DISPLAY set?); use --headless to play without a window",
                            SDL_GetCurrentVideoDriver());
        return {};
    }
    DesktopBackend backend;
    auto display = std::make_unique<SdlDisplay>(window, log);
    auto input = std::make_unique<SdlInput>(window, std::move(scripted));
    backend.sdlDisplay = display.get();
    backend.sdlInput = input.get();
    backend.display = std::move(display);
    backend.audio = std::make_unique<SdlAudio>(log);
    backend.input = std::move(input);
    return backend;
}

}  // namespace tarvenia
