#pragma once
// For tests of the window on SDL's dummy drivers: a real renderer drawing into memory, no
// window on the screen and no sound device.
#include <SDL.h>

namespace tarvenia {

void useDummyDrivers();
// Puts a key press in SDL's event queue, as the keyboard would.
void pushKeyPress(SDL_Keycode key);

}  // namespace tarvenia
