#include "platform/sdl/sdl_window.h"

#include <fmt/format.h>

#include "platform/camera.h"

namespace tarvenia {

namespace {
constexpr const char* kWindowTitle = "Tarvenia Soccer";
constexpr int kLogicalWidth = int(Camera::kLogicalWidth);
constexpr int kLogicalHeight = int(Camera::kLogicalHeight);
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;

void setRenderingHints() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Runs of triangles on one texture then reach the GPU as one draw, even with a forced driver.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The game keeps running (and stays on screen) when another window takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
}
}  // namespace

std::shared_ptr<SdlWindow> SdlWindow::open(spdlog::logger& log, std::string& error) {
    setRenderingHints();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = fmt::format("SDL could not start its video: {}", SDL_GetError());
        return nullptr;
    }
    std::shared_ptr<SdlWindow> window(new SdlWindow());
    if (!window->create(log, error)) return nullptr;
    return window;
}

bool SdlWindow::create(spdlog::logger& log, std::string& error) {
    window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kLogicalWidth,
                               kLogicalHeight, kWindowFlags);
    if (!window_) {
        error = fmt::format("The window could not be opened: {}", SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        log.warn("No accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error = fmt::format("No renderer for the window: {}", SDL_GetError());
        return false;
    }
    SDL_RenderSetLogicalSize(renderer_, kLogicalWidth, kLogicalHeight);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    log.debug("Renderer \"{}\"{}", info.name, (info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : "");
    return true;
}

SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // Counted per user, so another window or the audio device keeps SDL running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::toggleFullscreen() {
    bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

float SdlWindow::pixelScale() const {
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    return scaleY > 0 ? scaleY : 1.0f;
}

// The options panel's switch: the same desktop-sized full screen as F11.
void SdlWindow::setFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindow::isFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

}  // namespace tarvenia
