#pragma once
// What the window shows over the game that is not part of the game: a toast (a short note that
// goes by itself after a few seconds) and the replay bar (where a replay stands). It is drawn
// straight onto the renderer after the scene, so no game object, picking or dump sees it.
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>
#include <spdlog/logger.h>

namespace tarvenia {

struct ReplayBar {
    std::string caption;  // what the bar says (frame, speed, keys)
    double progress = 0;  // from 0 to 1: how much of the recording has played
};

class SdlHud {
public:
    explicit SdlHud(spdlog::logger& log);
    ~SdlHud();
    SdlHud(const SdlHud&) = delete;
    SdlHud& operator=(const SdlHud&) = delete;

    void showToast(const std::string& note);
    bool toastShowing() const;
    void setReplayBar(std::optional<ReplayBar> bar) { bar_ = std::move(bar); }
    void draw(SDL_Renderer* renderer);

private:
    // A line of text, made again only when it changes.
    struct Line {
        std::string text;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    const Line& rendered(SDL_Renderer* renderer, Line& line, const std::string& text);
    void drawToast(SDL_Renderer* renderer);
    void drawBar(SDL_Renderer* renderer);

    TTF_Font* font_ = nullptr;
    std::string toast_;
    Uint64 toastUntil_ = 0;  // SDL ticks
    std::optional<ReplayBar> bar_;
    Line toastLine_, barLine_;
};

}  // namespace tarvenia
