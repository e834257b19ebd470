/*
 * Drains SDL's event queue and sorts each event between window and game. handleWindow sees an
 * event first and may claim it; otherwise handlePlayer turns it into calls on InputState. With a
 * script, player events are dropped, but closing the window and its keys still work. Both poll and
 * pumpWindowEvents empty the same queue, so an event read by one is gone for the other.
 */
#include "platform/sdl/sdl_input.h"

#include "platform/camera.h"
#include "platform/game.h"
#include "platform/scene.h"

namespace tarvenia {

namespace {
struct NamedSdlKey {
    SDL_Keycode sdl;
    Key key;
};
// Searched from the top before the letter and digit ranges. Several SDL keys may share one game
// key, such as the Android back button and Escape.
constexpr NamedSdlKey kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},       {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},      {SDLK_F11, Key::F11},
    {SDLK_PERIOD, Key::Period}, {SDLK_KP_PERIOD, Key::Period},
    // A colon is typed with shift on most layouts, where the key itself reads as a semicolon.
    {SDLK_COLON, Key::Colon},   {SDLK_SEMICOLON, Key::Colon},
};

Vec2 fingerPosition(const SDL_TouchFingerEvent& finger) {
    // With a logical size set, SDL gives finger positions relative to the letterboxed area.
    return {finger.x * Camera::kLogicalWidth, finger.y * Camera::kLogicalHeight};
}

bool isPrimaryButton(const SDL_MouseButtonEvent& button) {
    // Touches also arrive as mouse events; the finger events already drive the pointer.
    return button.button == SDL_BUTTON_LEFT && button.which != SDL_TOUCH_MOUSEID;
}

// Doubles as the test for a finger event: handlePlayer may read the event's tfinger member only
// when this gives a phase.
std::optional<TouchPhase> touchPhase(Uint32 type) {
    switch (type) {
        case SDL_FINGERDOWN: return TouchPhase::Began;
        case SDL_FINGERMOTION: return TouchPhase::Moved;
        case SDL_FINGERUP: return TouchPhase::Ended;
        default: return std::nullopt;
    }
}
}  // namespace

// Letters and digits are found by their distance from the start of a range: SDLK_c is 2 past
// SDLK_a and gives 'C'. Keypad 0 needs its own test because SDL numbers it after keypad 9.
std::optional<KeyCode> keyCodeFromSdl(SDL_Keycode key) {
    for (const auto& named : kNamedKeys)
        if (named.sdl == key) return KeyCode{named.key, 0};
    if (key >= SDLK_a && key <= SDLK_z) return KeyCode{Key::Letter, char('A' + (key - SDLK_a))};
    if (key >= SDLK_0 && key <= SDLK_9) return KeyCode{Key::Digit, char('0' + (key - SDLK_0))};
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return KeyCode{Key::Digit, char('1' + (key - SDLK_KP_1))};
    if (key == SDLK_KP_0) return KeyCode{Key::Digit, '0'};
    return std::nullopt;
}

void SdlInput::poll(InputState& state, double runSeconds, const Scene& scene) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const bool windowOnly = handleWindow(event, scene.game());
        // handleWindow has to run before this test, or a scripted run could not be closed.
        if (!scripted_ && !windowOnly) handlePlayer(event, state);
    }
    // The script is polled once per call, after the real events are used up.
    if (scripted_) scripted_->poll(state, runSeconds, scene);
}

// Mouse, touch and game key events read here are discarded, so input made during a pause does not
// reach the game later.
void SdlInput::pumpWindowEvents(Game& game) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleWindow(event, game);
}

// Only a first key press can be claimed. Key releases, repeats and the close event return false
// and go on to handlePlayer.
bool SdlInput::handleWindow(const SDL_Event& event, Game& game) {
    bool closed = event.type == SDL_QUIT ||
                  (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
    if (closed) game.quit();
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    // F11 is not claimed here, so the handler and the game may see it too. The window is null
    // until attachWindow.
    if (event.key.keysym.sym == SDLK_F11 && window_) window_->toggleFullscreen();
    return windowKeys_ && windowKeys_(event.key.keysym.sym);
}

void SdlInput::handlePlayer(const SDL_Event& event, InputState& state) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (isPrimaryButton(event.button)) state.pressPrimary({float(event.button.x), float(event.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (isPrimaryButton(event.button)) state.releasePrimary({float(event.button.x), float(event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) state.movePointer({float(event.motion.x), float(event.motion.y)});
            break;
        case SDL_KEYDOWN:
            // Repeats are ignored so that a held key counts as one press.
            if (auto key = keyCodeFromSdl(event.key.keysym.sym); key && !event.key.repeat) state.pressKey(*key);
            break;
        case SDL_KEYUP:
            if (auto key = keyCodeFromSdl(event.key.keysym.sym)) state.releaseKey(*key);
            break;
        default:
            if (auto phase = touchPhase(event.type))
                state.touch(int(event.tfinger.fingerId), fingerPosition(event.tfinger), *phase);
    }
}

}  // namespace tarvenia
