/*
 * Splits a recording into time steps, which are looked up by frame number, and other events, which
 * are used up in order through next_. poll() applies what is due by the game's frame count and
 * ignores the run time. Clock events go to the shared ManualClock, and input changes go to
 * applyInputChange().
 */
#include "platform/headless/recorded_input.h"

#include <algorithm>

#include "platform/game.h"
#include "platform/input_changes.h"
#include "platform/log_text.h"
#include "platform/scene.h"

namespace tarvenia {

RecordedInput::RecordedInput(InputRecording recording, ManualClock& clock) : clock_(clock) {
    clock_.set(recording.header.clockUtc);
    clock_.setUtcOffset(recording.header.clockOffset);
    for (RecordedEvent& e : recording.events)
        (e.kind == RecordedEvent::Kind::Step ? steps_ : events_).push_back(std::move(e));
    cutShort_ = !recording.endFrame;
    lastFrame_ = recording.endFrame.value_or(recording.events.empty() ? 0 : recording.events.back().frame);
}

// A step holds until the next one, so steps_ must be in frame order. With steps at frames 1 and
// 10, frame 9 gets the first and frame 10 the second; a frame before the first step gets the
// nominal length.
double RecordedInput::stepOf(std::int64_t frame) const {
    auto after = std::upper_bound(steps_.begin(), steps_.end(), frame,
                                  [](std::int64_t f, const RecordedEvent& e) { return f < e.frame; });
    return after == steps_.begin() ? Game::kNominalFrame : std::prev(after)->step;
}

void RecordedInput::poll(InputState& state, double, const Scene& scene) {
    const std::int64_t frame = scene.game().frameCount();
    while (!derailed_ && next_ < events_.size() && events_[next_].frame <= frame) apply(events_[next_++], state, scene);
}

void RecordedInput::apply(const RecordedEvent& e, InputState& state, const Scene& scene) {
    switch (e.kind) {
        case RecordedEvent::Kind::Clock:
            clock_.set(e.utc);
            clock_.setUtcOffset(e.offset);
            break;
        case RecordedEvent::Kind::Scene:
            if (e.scene == scene.name()) break;
            // The loop in poll() tests this before each event, so input recorded after the
            // mismatch is not applied.
            derailed_ = true;
            scene.game().log().warn(
                "Replay: at frame {} the recording (line {}) is in scene {} but the replay is in {}; the replay "
                "stops here",
                e.frame, e.line, quotedForLog(e.scene), quotedForLog(scene.name()));
            scene.game().quit();
            break;
        default: applyInputChange(state, e);
    }
}

}  // namespace tarvenia
