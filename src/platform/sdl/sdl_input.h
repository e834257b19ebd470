#pragma once
// The window's events turned into the game's input: the left mouse button and the first
// finger drive the pointer, keys are mapped to the game's key codes, closing the window quits
// and F11 toggles fullscreen. With a script, the script drives pointer and keys instead.
#include <functional>
#include <memory>
#include <optional>

#include <SDL.h>

#include "platform/input.h"
#include "platform/sdl/sdl_window.h"

namespace tarvenia {

class Game;

// The game's code for an SDL key, or nothing for keys the game does not use.
std::optional<KeyCode> keyCodeFromSdl(SDL_Keycode key);

class SdlInput : public InputSource {
public:
    // Made before its window opens: the window's own keys (F11) wait for `attachWindow`.
    explicit SdlInput(std::unique_ptr<InputSource> scripted) : scripted_(std::move(scripted)) {}
    void attachWindow(std::shared_ptr<SdlWindow> window) { window_ = std::move(window); }
    void poll(InputState& state, double runSeconds, const Scene& scene) override;
    // Keys of the window rather than the game (a bug report, a replay's controls): the handler
    // sees every key press first, and a key it takes goes no further.
    void setWindowKeys(std::function<bool(SDL_Keycode)> handler) { windowKeys_ = std::move(handler); }
    // Reads the window's events when no frame runs (a paused replay): closing, F11, window keys.
    void pumpWindowEvents(Game& game);

private:
    // True when the event was the window's alone.
    bool handleWindow(const SDL_Event& event, Game& game);
    void handlePlayer(const SDL_Event& event, InputState& state);

    std::shared_ptr<SdlWindow> window_;
    std::unique_ptr<InputSource> scripted_;
    std::function<bool(SDL_Keycode)> windowKeys_;
};

}  // namespace tarvenia
