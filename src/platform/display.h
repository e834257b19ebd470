#pragma once
// Drawing a scene to the screen. Only the desktop backend has one.
#include <optional>
#include <string>

#include "platform/window_placement.h"

namespace tarvenia {

class Scene;
class PictureLibrary;

class Display {
public:
    virtual ~Display() = default;
    virtual void draw(const Scene& scene, const PictureLibrary& pictures) = 0;
    // Saves the last drawn frame as PNG; false (and a log line) when it could not.
    virtual bool saveScreenshot(const std::string& path) = 0;
    virtual void setTargetFrameRate(int framesPerSecond) { (void)framesPerSecond; }
    // The window's size, position and full-screen state, to open it the same way next time.
    virtual std::optional<WindowPlacement> windowPlacement() const { return std::nullopt; }
    // The window over the whole screen, or back in its frame.
    virtual void setFullScreen(bool fullScreen) { (void)fullScreen; }
    virtual bool fullScreen() const { return false; }
};

}  // namespace tarvenia
