/*
 * Turns a time-sorted queue of script events into changes of the input state. A poll does one of
 * three things, in this order: lift a pending tap, advance the running drag, or apply the events
 * that are due. A tap or a drag therefore spans several polls and holds back the events behind it,
 * even those already due.
 */
#include "platform/headless/scripted_input.h"

#include <algorithm>

#include "platform/game.h"
#include "platform/scene.h"
#include "platform/log_text.h"

namespace tarvenia {

ScriptedInput::ScriptedInput(std::vector<InputScriptEvent> events) {
    // Stable, so events with the same time keep their script order.
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
    events_.assign(events.begin(), events.end());
}

namespace {
std::optional<Vec2> screenPointOf(const Scene& scene, Vec3 world) {
    auto s = scene.camera().worldToScreen(world);
    if (!s) return std::nullopt;
    return Vec2{s->x, s->y};
}
}  // namespace

void ScriptedInput::poll(InputState& state, double runSeconds, const Scene& scene) {
    if (!releases_.empty()) {
        state.releasePrimary(releases_.front());
        releases_.pop_front();
        return;
    }
    if (drag_) {
        advanceDrag(state, runSeconds, scene);
        return;
    }
    // The small margin absorbs rounding in summed frame times: ten steps of 0.1 add up to just
    // under 1.0, and an event at 1.0 is still due then.
    while (!events_.empty() && events_.front().seconds <= runSeconds + 1e-9) {
        InputScriptEvent e = events_.front();
        events_.pop_front();
        apply(e, state, runSeconds, scene);
        // A tap or a drag holds the pointer; later events wait for it to finish.
        if (!releases_.empty() || drag_) return;
    }
}

void ScriptedInput::apply(const InputScriptEvent& e, InputState& state, double now, const Scene& scene) {
    using K = InputScriptEvent::Kind;
    switch (e.kind) {
        case K::TapPoint:
            state.pressPrimary({e.x, e.y});
            releases_.push_back({e.x, e.y});
            break;
        case K::TapObject:
        case K::Drag: {
            const GameObject* target = scene.find(e.name);
            // The object is located when the event comes due. A missing object and one the camera
            // cannot project end the same way: a warning and no press.
            auto at = target ? screenPointOf(scene, target->position()) : std::nullopt;
            if (!at) {
                scene.game().log().warn("Input script line {}: no active object {} to press", e.line, quotedForLog(e.name));
                break;
            }
            state.pressPrimary(*at);
            if (e.kind == K::TapObject)
                releases_.push_back(*at);
            else
                drag_ = ActiveDrag{target->position(), {e.dx, e.dy, 0}, now, e.duration};
            break;
        }
        case K::Press:
            state.pressPrimary({e.x, e.y});
            break;
        case K::Move:
            state.movePointer({e.x, e.y});
            break;
        case K::Release:
            state.releasePrimary({e.x, e.y});
            break;
        case K::Key:
            if (auto k = KeyCode::fromName(e.name)) {
                state.pressKey(*k);
                // Press and release fall in one frame, so both edges are set and the key does not
                // stay held.
                state.keysHeld.erase(*k);
                state.keysUp.insert(*k);
            }
            break;
    }
}

// Moves the held pointer along the drag in field units, then releases at its end.
void ScriptedInput::advanceDrag(InputState& state, double now, const Scene& scene) {
    // A drag started at 2.0 for 0.5 seconds is at t = 0.5 when now is 2.25; later times are capped
    // at 1. A zero duration goes straight to the end without dividing.
    double t = drag_->duration > 0 ? std::min(1.0, (now - drag_->startTime) / drag_->duration) : 1.0;
    Vec3 world = drag_->start + drag_->delta * float(t);
    auto at = screenPointOf(scene, world);
    if (at) state.movePointer(*at);
    if (t >= 1.0) {
        // The end point may be off the camera, so the release uses the last pointer position that
        // was reached.
        state.releasePrimary(state.pointer);
        drag_.reset();
    }
}

}  // namespace tarvenia
