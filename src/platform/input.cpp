/*
 * Maintains one frame's input: edges that last a single frame (down, up) and held state that
 * carries over. beginFrame() clears the edges, then the press, move, release and touch helpers
 * fill them in again. The take functions remove input that a layer has already answered, so later
 * readers of the same state do not see it.
 */
#include "platform/input.h"

#include <algorithm>

namespace tarvenia {

namespace {
struct NamedKey {
    const char* name;
    Key key;
};
constexpr NamedKey kNamedKeys[] = {
    {"Escape", Key::Escape}, {"Space", Key::Space}, {"Enter", Key::Enter}, {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},       {"Left", Key::Left},   {"Right", Key::Right}, {"Up", Key::Up},
    {"Down", Key::Down},     {"F11", Key::F11},     {"Period", Key::Period}, {"Colon", Key::Colon},
};
}  // namespace

// Matching is case-sensitive: "P" gives a letter, "p" gives nothing.
std::optional<KeyCode> KeyCode::fromName(std::string_view name) {
    for (const auto& k : kNamedKeys)
        if (name == k.name) return KeyCode{k.key, 0};
    if (name.size() == 1) {
        char c = name[0];
        if (c >= 'A' && c <= 'Z') return KeyCode{Key::Letter, c};
        if (c >= '0' && c <= '9') return KeyCode{Key::Digit, c};
    }
    return std::nullopt;
}

std::string KeyCode::name() const {
    if (key == Key::Letter || key == Key::Digit) return std::string(1, character);
    // A new named key needs an entry in kNamedKeys, or its name comes out as "?" and cannot be
    // read back.
    for (const auto& k : kNamedKeys)
        if (k.key == key) return k.name;
    return "?";
}

void InputState::beginFrame() {
    primaryDown = false;
    primaryUp = false;
    keysDown.clear();
    keysUp.clear();
    // Ended touches must go before the phases are reset, or they would turn stationary and never
    // leave.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : touches) t.phase = TouchPhase::Stationary;
}

void InputState::pressPrimary(Vec2 at) {
    pointer = at;
    primaryDown = true;
    primaryHeld = true;
}

void InputState::movePointer(Vec2 to) { pointer = to; }

void InputState::releasePrimary(Vec2 at) {
    pointer = at;
    // A release without a press before it moves the pointer but reports no edge.
    if (primaryHeld) primaryUp = true;
    primaryHeld = false;
}

void InputState::pressKey(KeyCode k) {
    keysDown.insert(k);
    keysHeld.insert(k);
}

void InputState::releaseKey(KeyCode k) {
    if (keysHeld.erase(k)) keysUp.insert(k);
}

void InputState::takeTap() {
    primaryDown = false;
    primaryUp = false;
    if (!touches.empty() && touches.front().phase == TouchPhase::Ended) touches.erase(touches.begin());
}

// A key no longer held has no release to report.
void InputState::takeKey(KeyCode k) {
    keysDown.erase(k);
    // With the held entry gone, a later releaseKey() finds nothing to erase and so reports no
    // release.
    keysHeld.erase(k);
    keysUp.erase(k);
}

// The first finger also drives the primary button, as a mouse would.
void InputState::touch(int id, Vec2 at, TouchPhase phase) {
    auto it = std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.id == id; });
    if (it == touches.end()) {
        // An unknown finger can only enter with Began; a stray move or lift is dropped.
        if (phase != TouchPhase::Began) return;
        touches.push_back({id, at, phase});
        // push_back may have moved the storage, so the iterator is taken anew.
        it = touches.end() - 1;
    } else {
        it->position = at;
        it->phase = phase;
    }
    if (it != touches.begin()) return;
    if (phase == TouchPhase::Began)
        pressPrimary(at);
    else if (phase == TouchPhase::Ended)
        releasePrimary(at);
    else
        movePointer(at);
}

}  // namespace tarvenia
