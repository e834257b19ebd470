#pragma once
// What the player does this frame: the first finger, the primary button, the pointer, keys.
// The desktop backend, scripted input and tests all fill the same state.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace tarvenia {

enum class Key { Escape, Space, Enter, Backspace, Tab, Left, Right, Up, Down, F11, Letter, Digit, Period, Colon };
inline constexpr Key kLastKey = Key::Colon;

// A key by name: "Escape", "F11", "P", "7", ... Letters and digits carry their character.
struct KeyCode {
    Key key = Key::Escape;
    char character = 0;
    friend auto operator<=>(const KeyCode&, const KeyCode&) = default;
    static std::optional<KeyCode> fromName(std::string_view name);
    std::string name() const;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec2 position{};  // logical pixels, origin at the top-left
    TouchPhase phase = TouchPhase::Began;
};

struct InputState {
    std::vector<Touch> touches;
    Vec2 pointer{};
    bool primaryDown = false;  // went down this frame
    bool primaryHeld = false;
    bool primaryUp = false;  // was released this frame
    std::set<KeyCode> keysDown;
    std::set<KeyCode> keysUp;
    std::set<KeyCode> keysHeld;

    bool keyDown(KeyCode k) const { return keysDown.count(k) != 0; }
    bool keyDown(char letter) const { return keyDown(KeyCode{Key::Letter, letter}); }
    bool keyDown(Key k) const { return keyDown(KeyCode{k, 0}); }

    // Starts a new frame: this-frame edges are cleared, held state is kept,
    // ended touches go and the others become stationary until they move.
    void beginFrame();
    // Helpers that keep the edges and held flags consistent.
    void pressPrimary(Vec2 at);
    void movePointer(Vec2 to);
    void releasePrimary(Vec2 at);
    void pressKey(KeyCode k);
    void releaseKey(KeyCode k);
    void touch(int id, Vec2 at, TouchPhase phase);

    // For a layer over the screen that answers input itself: what it takes, nothing after it
    // sees in this frame. Takes this frame's press and release of the primary button and the
    // first finger's lift.
    void takeTap();
    // Takes the key's press, and its release whenever that comes.
    void takeKey(KeyCode k);
};

class Scene;

// Feeds the input state once per frame, before anything else runs.
class InputSource {
public:
    virtual ~InputSource() = default;
    // `runSeconds` counts from the start of the run; `scene` is the active scene.
    virtual void poll(InputState& state, double runSeconds, const Scene& scene) = 0;
};

}  // namespace tarvenia
