/*
 * Keeps the window's placement in the preference store and works out which parts of it suit the
 * displays at hand. The size is judged before the position, because the position is tested with
 * the size the window will really have. A part that fails its test stays empty in the result.
 */
#include "platform/window_placement.h"

#include <algorithm>

#include "platform/prefs.h"

namespace tarvenia {

namespace {
constexpr const char* kKeyX = "window.x";
constexpr const char* kKeyY = "window.y";
constexpr const char* kKeyWidth = "window.width";
constexpr const char* kKeyHeight = "window.height";
constexpr const char* kKeyFullscreen = "window.fullscreen";
// The smallest window the game is worth playing in.
constexpr int kLeastWidth = 320;
constexpr int kLeastHeight = 180;
// How much of the window must show on one display for the player to take hold of it again.
constexpr int kLeastVisibleWidth = 100;
constexpr int kLeastVisibleHeight = 50;

// One display must hold both width and height: 3000 × 1000 fails on two displays of 1920 × 1080.
// With no displays nothing fits.
bool sizeFitsSomeDisplay(int width, int height, const std::vector<WindowFrame>& displays) {
    return width >= kLeastWidth && height >= kLeastHeight &&
           std::any_of(displays.begin(), displays.end(),
                       [&](const WindowFrame& d) { return width <= d.width && height <= d.height; });
}

// Negative when there is a gap between the two spans. A window from 1900 to 2700 on a display from
// 0 to 1920 gives 1920 - 1900 = 20.
int overlap(int start, int length, int otherStart, int otherLength) {
    return std::min(start + length, otherStart + otherLength) - std::max(start, otherStart);
}

// Both shares must be met on the same display; pieces on two displays are not added up.
bool showsOnSomeDisplay(const WindowFrame& window, const std::vector<WindowFrame>& displays) {
    return std::any_of(displays.begin(), displays.end(), [&](const WindowFrame& d) {
        return overlap(window.x, window.width, d.x, d.width) >= kLeastVisibleWidth &&
               overlap(window.y, window.height, d.y, d.height) >= kLeastVisibleHeight;
    });
}
}  // namespace

std::optional<WindowPlacement> readWindowPlacement(const Prefs& prefs) {
    for (const char* key : {kKeyX, kKeyY, kKeyWidth, kKeyHeight, kKeyFullscreen})
        if (!prefs.has(key)) return std::nullopt;
    return WindowPlacement{{prefs.getInt(kKeyX), prefs.getInt(kKeyY), prefs.getInt(kKeyWidth), prefs.getInt(kKeyHeight)},
                           prefs.getInt(kKeyFullscreen) != 0};
}

// Writes all five keys, since reading gives nothing if one is absent.
void storeWindowPlacement(Prefs& prefs, const WindowPlacement& placement) {
    prefs.setInt(kKeyX, placement.frame.x);
    prefs.setInt(kKeyY, placement.frame.y);
    prefs.setInt(kKeyWidth, placement.frame.width);
    prefs.setInt(kKeyHeight, placement.frame.height);
    prefs.setInt(kKeyFullscreen, placement.fullscreen ? 1 : 0);
}

UsablePlacement usablePlacement(const WindowPlacement& stored, const std::vector<WindowFrame>& displays,
                                int defaultWidth, int defaultHeight) {
    UsablePlacement usable;
    usable.fullscreen = stored.fullscreen;
    // Starts from the default size, which stays in use for the position test when the stored size
    // is refused.
    WindowFrame window{stored.frame.x, stored.frame.y, defaultWidth, defaultHeight};
    if (sizeFitsSomeDisplay(stored.frame.width, stored.frame.height, displays)) {
        usable.width = window.width = stored.frame.width;
        usable.height = window.height = stored.frame.height;
    }
    if (showsOnSomeDisplay(window, displays)) {
        usable.x = window.x;
        usable.y = window.y;
    }
    return usable;
}

}  // namespace tarvenia
