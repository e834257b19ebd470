/*
 * Selects SDL's dummy drivers through the environment, which must happen before SDL starts video
 * or audio, and queues synthetic key presses.
 */
#include "support/dummy_window.h"

#include <stdlib.h>

namespace tarvenia {

void useDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void pushKeyPress(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

}  // namespace tarvenia
