#include "platform/sdl/sdl_backend.h"

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"

namespace tarvenia {

DesktopBackend createDesktopBackend(spdlog::logger& log, std::unique_ptr<InputSource> scripted, std::string& error) {
    auto window = SdlWindow::open(log, error);
    if (!window) return {};
    DesktopBackend backend;
    backend.display = std::make_unique<SdlDisplay>(window, log);
    backend.audio = std::make_unique<SdlAudio>(log);
    backend.input = std::make_unique<SdlInput>(window, std::move(scripted));
    return backend;
}

}  // namespace tarvenia
