#pragma once
// The game window and its renderer, shared by the display and the input source; SDL's video
// shuts down when the last of them lets go.
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>
#include <spdlog/logger.h>

#include "platform/window_placement.h"

namespace tarvenia {

// SDL's video and events, with the game's rendering hints; they shut down when the last holder
// lets go. Started on its own, it tells early whether a display answers.
class SdlVideo {
public:
    // Null and a reason in `error` when SDL cannot start its video.
    static std::shared_ptr<SdlVideo> start(std::string& error);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

private:
    SdlVideo() = default;
};

class SdlWindow {
public:
    // Opens the window and a renderer (accelerated with vsync, else software) on `video`. The
    // window takes what still fits of `stored` (size, position, full screen), else the logical
    // size in the middle of the screen. Null and a reason in `error` when that is not possible.
    static std::shared_ptr<SdlWindow> open(std::shared_ptr<SdlVideo> video, spdlog::logger& log, std::string& error,
                                           const std::optional<WindowPlacement>& stored = std::nullopt);
    // The pixel scale a window opened with `stored` is to have, from the size it will take (SDL's
    // video must have started, for the size of a full screen).
    static float expectedPixelScale(const std::optional<WindowPlacement>& stored);
    // The same, starting SDL's video first.
    static std::shared_ptr<SdlWindow> open(spdlog::logger& log, std::string& error,
                                           const std::optional<WindowPlacement>& stored = std::nullopt);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    void toggleFullscreen();
    // The windowed size and position (kept from before full screen) and whether it is full screen.
    WindowPlacement placement() const;
    // For the options panel's full-screen switch.
    void setFullscreen(bool fullscreen);
    bool isFullscreen() const;
    // Device pixels per logical pixel, so text can be rasterised at the size it is shown.
    float pixelScale() const;

private:
    explicit SdlWindow(std::shared_ptr<SdlVideo> video) : video_(std::move(video)) {}
    bool create(spdlog::logger& log, std::string& error, const std::optional<WindowPlacement>& stored);
    bool createRenderer(spdlog::logger& log, std::string& error);
    WindowFrame windowedFrame() const;

    std::shared_ptr<SdlVideo> video_;  // let go of after the window and renderer
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    WindowFrame windowedFrame_;  // as it was when the window last went full screen
};

}  // namespace tarvenia
