#pragma once
// The game window and its renderer, shared by the display and the input source; SDL's video
// shuts down when the last of them lets go.
#include <memory>
#include <string>

#include <SDL.h>
#include <spdlog/logger.h>

namespace tarvenia {

class SdlWindow {
public:
    // Starts SDL's video, opens the window at the logical size and a renderer (accelerated
    // with vsync, else software). Null and a reason in `error` when that is not possible.
    static std::shared_ptr<SdlWindow> open(spdlog::logger& log, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    void toggleFullscreen();
    // For the options panel's full-screen switch.
    void setFullscreen(bool fullscreen);
    bool isFullscreen() const;
    // Device pixels per logical pixel, so text can be rasterised at the size it is shown.
    float pixelScale() const;

private:
    SdlWindow() = default;
    bool create(spdlog::logger& log, std::string& error);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace tarvenia
