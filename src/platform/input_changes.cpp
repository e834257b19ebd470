/*
 * Compares two input states and writes the difference as events, and applies such events to a
 * state. inputChanges() sees only the states at both ends of a frame, so it rebuilds a sequence of
 * presses and releases from the edge and held flags. applyInputChange() runs that sequence through
 * the InputState helpers, except for touches, which it sets directly. sameInput() lets a caller
 * check that the round trip came out equal.
 */
#include "platform/input_changes.h"

#include <algorithm>
#include <set>

namespace tarvenia {

namespace {
using Kind = RecordedEvent::Kind;

// Compared without tolerance, because a replay has to reproduce the position exactly.
bool samePoint(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

RecordedEvent inputEvent(Kind kind, Vec2 at) {
    RecordedEvent e;
    e.kind = kind;
    e.x = at.x;
    e.y = at.y;
    return e;
}

RecordedEvent keyEvent(Kind kind, KeyCode key) {
    RecordedEvent e;
    e.kind = kind;
    e.key = key;
    return e;
}

// A recorded finger is set as it was; the primary button has events of its own.
RecordedEvent touchEvent(int id, TouchPhase phase, Vec2 at) {
    RecordedEvent e = inputEvent(Kind::Touch, at);
    e.touchId = id;
    e.phase = phase;
    return e;
}

// Writes the touch list directly: InputState::touch() would also drive the primary button for the
// first finger, and that button has its own events.
void setTouch(InputState& state, const RecordedEvent& e) {
    auto it = std::find_if(state.touches.begin(), state.touches.end(), [&](const Touch& t) { return t.id == e.touchId; });
    if (it == state.touches.end())
        state.touches.push_back({e.touchId, {e.x, e.y}, e.phase});
    else
        *it = {e.touchId, {e.x, e.y}, e.phase};
}

void addTouchChanges(const InputState& before, const InputState& after, std::vector<RecordedEvent>& changes) {
    for (const Touch& t : after.touches) {
        auto old = std::find_if(before.touches.begin(), before.touches.end(), [&](const Touch& o) { return o.id == t.id; });
        const bool isNew = old == before.touches.end();
        // A finger that came and went within the frame is recorded as both.
        if (isNew && t.phase != TouchPhase::Began) changes.push_back(touchEvent(t.id, TouchPhase::Began, t.position));
        // isNew is tested first, because old points past the end for a new finger. A finger seen
        // for the first time as Ended gives Began, then Ended, at the same position.
        if (isNew || old->phase != t.phase || !samePoint(old->position, t.position))
            changes.push_back(touchEvent(t.id, t.phase, t.position));
    }
}

// A press and a release in one frame come in the order that leaves the button as it is.
void addPrimaryChanges(const InputState& before, const InputState& after, std::vector<RecordedEvent>& changes) {
    const RecordedEvent press = inputEvent(Kind::Press, after.pointer);
    const RecordedEvent release = inputEvent(Kind::Release, after.pointer);
    // If the button was held and was released and pressed again, it ends held: the release comes
    // first and sets primaryUp, then the press sets primaryDown. A quick tap ends not held, so its
    // press comes first.
    if (after.primaryDown && after.primaryUp) {
        changes.push_back(after.primaryHeld ? release : press);
        changes.push_back(after.primaryHeld ? press : release);
    } else if (after.primaryDown) {
        changes.push_back(press);
    } else if (after.primaryUp) {
        changes.push_back(release);
    } else if (!samePoint(before.pointer, after.pointer)) {
        // A move is needed only without an edge, since a press or a release already carries the
        // final pointer position.
        changes.push_back(inputEvent(Kind::Move, after.pointer));
    }
}

void addKeyChanges(const InputState& after, std::vector<RecordedEvent>& changes) {
    // Joining both sets means a key with two edges is visited once.
    std::set<KeyCode> edged = after.keysDown;
    edged.insert(after.keysUp.begin(), after.keysUp.end());
    for (KeyCode k : edged) {
        const bool down = after.keysDown.count(k) != 0, up = after.keysUp.count(k) != 0;
        const bool held = after.keysHeld.count(k) != 0;
        // Released and pressed again: KeyUp must come first, while the key is still held, because
        // releaseKey() reports nothing for a key that is not.
        if (down && up && held) {
            changes.push_back(keyEvent(Kind::KeyUp, k));
            changes.push_back(keyEvent(Kind::KeyDown, k));
        } else {
            // Both edges without a hold make a single Key event, which applies as a press and a
            // release.
            changes.push_back(keyEvent(down && up ? Kind::Key : down ? Kind::KeyDown : Kind::KeyUp, k));
        }
    }
}

}  // namespace

std::vector<RecordedEvent> inputChanges(const InputState& before, const InputState& after) {
    // The three groups change separate parts of the state, so only the order within a group
    // matters.
    std::vector<RecordedEvent> changes;
    addTouchChanges(before, after, changes);
    addPrimaryChanges(before, after, changes);
    addKeyChanges(after, changes);
    return changes;
}

void applyInputChange(InputState& state, const RecordedEvent& e) {
    switch (e.kind) {
        case Kind::Press: state.pressPrimary({e.x, e.y}); break;
        case Kind::Move: state.movePointer({e.x, e.y}); break;
        case Kind::Release: state.releasePrimary({e.x, e.y}); break;
        case Kind::KeyDown: state.pressKey(e.key); break;
        case Kind::KeyUp: state.releaseKey(e.key); break;
        case Kind::Key:
            state.pressKey(e.key);
            state.releaseKey(e.key);
            break;
        case Kind::Touch: setTouch(state, e); break;
        // These kinds concern the run and not the input state; whoever plays the recording handles
        // them.
        case Kind::Step:
        case Kind::Clock:
        case Kind::Scene: break;
    }
}

bool sameInput(const InputState& a, const InputState& b) {
    auto sameTouch = [](const Touch& s, const Touch& t) {
        return s.id == t.id && s.phase == t.phase && samePoint(s.position, t.position);
    };
    // The form with both end iterators also compares the lengths. Touches must match in order too,
    // since the first one has a special role.
    return std::equal(a.touches.begin(), a.touches.end(), b.touches.begin(), b.touches.end(), sameTouch) &&
           samePoint(a.pointer, b.pointer) && a.primaryDown == b.primaryDown && a.primaryHeld == b.primaryHeld &&
           a.primaryUp == b.primaryUp && a.keysDown == b.keysDown && a.keysUp == b.keysUp &&
           a.keysHeld == b.keysHeld;
}

}  // namespace tarvenia
