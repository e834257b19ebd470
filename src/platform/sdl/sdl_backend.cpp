#include "platform/sdl/sdl_backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/deferred_audio.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"

namespace tarvenia {

namespace {
// Drivers that draw into memory only. SDL falls back to one when no display answers; a player
// would then face a game running at full speed with nothing on the screen.
constexpr std::string_view kInvisibleDrivers[] = {"offscreen", "dummy", "evdev"};

// An empty SDL_VIDEODRIVER counts as unset. The driver is compared by its text, not its address,
// since the list holds string_views.
bool fellBackToAnInvisibleDriver() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return false;  // chosen on purpose, as tests and CI do
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::find(std::begin(kInvisibleDrivers), std::end(kInvisibleDrivers), driver) !=
                         std::end(kInvisibleDrivers);
}
}  // namespace

std::optional<DesktopStart> startDesktopBackend(spdlog::logger& log, std::unique_ptr<InputSource> scripted,
                                                std::string& error) {
    std::shared_ptr<SdlVideo> video = SdlVideo::start(error);
    if (!video) return std::nullopt;
    if (fellBackToAnInvisibleDriver()) {
        error = fmt::format("there is no display to show it on (SDL found only its \"{}\" driver; is DISPLAY or "
                            "WAYLAND_DISPLAY set?); use --headless to play without a window",
                            SDL_GetCurrentVideoDriver());
        return std::nullopt;
    }
    DesktopStart start{std::move(video), {}};
    auto input = std::make_unique<SdlInput>(std::move(scripted));
    // Taken before the move, which leaves `input` null.
    start.backend.sdlInput = input.get();
    start.backend.input = std::move(input);
    // The lambda runs only when the sound is opened and holds the logger by reference, so the
    // logger must live at least until then.
    auto audio = std::make_unique<DeferredAudio>([&log] { return std::make_unique<SdlAudio>(log); });
    start.backend.deferredAudio = audio.get();
    start.backend.audio = std::move(audio);
    return start;
}

bool openDesktopWindow(DesktopStart& start, spdlog::logger& log, std::string& error,
                       const std::optional<WindowPlacement>& stored, FirstFramePreparation* firstFrame) {
    auto window = SdlWindow::open(start.video, log, error, stored);
    if (!window) return false;
    start.backend.sdlInput->attachWindow(window);
    std::optional<PreparedFrame> prepared;
    // The helper has to be done before the display's constructor opens its fonts; what it made
    // waits in `prepared` until there is a display to adopt it.
    if (firstFrame) prepared = firstFrame->finish();
    auto display = std::make_unique<SdlDisplay>(window, log);
    if (prepared) display->adopt(std::move(*prepared));
    start.backend.sdlDisplay = display.get();
    start.backend.display = std::move(display);
    return true;
}

DesktopBackend createDesktopBackend(spdlog::logger& log, std::unique_ptr<InputSource> scripted, std::string& error,
                                    const std::optional<WindowPlacement>& stored) {
    std::optional<DesktopStart> start = startDesktopBackend(log, std::move(scripted), error);
    // On failure the half-built start goes away on return, with its input and sound, and the
    // caller gets a backend whose pointers are all null.
    if (!start || !openDesktopWindow(*start, log, error, stored)) return {};
    start->backend.deferredAudio->open();
    return std::move(start->backend);
}

}  // namespace tarvenia
