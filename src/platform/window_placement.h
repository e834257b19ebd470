#pragma once
// Where the game window was when the game last closed, kept in the preference store under keys
// of the window's own, and how much of that still holds on the displays of this run.
#include <optional>
#include <vector>

namespace tarvenia {

class Prefs;

struct WindowFrame {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const WindowFrame&, const WindowFrame&) = default;
};

struct WindowPlacement {
    WindowFrame frame;  // the windowed size and position, also while full screen
    bool fullscreen = false;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The stored placement; nothing when any of its keys is missing.
std::optional<WindowPlacement> readWindowPlacement(const Prefs& prefs);
void storeWindowPlacement(Prefs& prefs, const WindowPlacement& placement);

// What of a stored placement this run may use: its size unless absurd (smaller than a usable
// window or larger than every display), its position unless the window would then lie off every
// display, and its full-screen state.
struct UsablePlacement {
    std::optional<int> width, height;  // both or neither
    std::optional<int> x, y;           // both or neither
    bool fullscreen = false;
};
UsablePlacement usablePlacement(const WindowPlacement& stored, const std::vector<WindowFrame>& displays,
                                int defaultWidth, int defaultHeight);

}  // namespace tarvenia
