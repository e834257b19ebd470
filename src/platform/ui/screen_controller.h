#pragma once
// What every tap-routing screen controller tells the rest of the game: the button names of its
// tap table (so a test can check that each one stands in the scene) and the tap a player would
// take now to move on (so the built-in player can drive any screen).
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/scene.h"

namespace tarvenia {

class ScreenController {
public:
    // The object names of the screen's tap table, in the table's order.
    virtual std::vector<std::string> tapButtonNames() const = 0;
    // The name of the button to tap now to move on, or nothing while there is none.
    virtual std::optional<std::string> mainPath() const = 0;
    // True for a layer over the whole screen (a full-screen ad): while it is up, its main path
    // is the screen's, and the controllers under it offer none.
    virtual bool coversScreen() const { return false; }

protected:
    ~ScreenController() = default;
};

// A pop-up or panel over a screen that answers the back key before the screen under it does.
class BackKeyLayer {
public:
    // Whether it is up over the screen now.
    virtual bool takesBackKey() const = 0;
    // Of two layers up at once, the higher one has the key.
    virtual float backKeyLayer() const = 0;
    // Usually closes it, as its own way back would. False leaves the key to the screen under it.
    virtual bool onBackKey() = 0;

protected:
    ~BackKeyLayer() = default;
};

// When the back key went down in this frame and a layer of the scene's active objects is up,
// the topmost one has it; when that one answers, the key, its press and its release, is taken
// from every reader after it. Returns whether a layer answered.
bool passBackKeyToTopLayer(const Scene& scene, InputState& input);

// The screen controllers of the scene's active objects, in creation order.
std::vector<const ScreenController*> screenControllers(const Scene& scene);

// The main path of the screen's covering layer while one is up; else the first main path the
// scene's active screen controllers offer, if any.
std::optional<std::string> mainPathOf(const Scene& scene);

}  // namespace tarvenia
