#pragma once
// A frame's input as events: what the input source changed in the input state, written so that
// applying the events again gives the state exactly. The recorder writes them; a replay applies them.
#include <vector>

#include "platform/input.h"
#include "platform/input_recording.h"

namespace tarvenia {

// The input events that turn `before` (a frame's state before the input was read) into
// `after`; applied in order to `before` they give `after` exactly.
std::vector<RecordedEvent> inputChanges(const InputState& before, const InputState& after);
// Applies one input event (press, move, release, keys, touches); other kinds change nothing.
void applyInputChange(InputState& state, const RecordedEvent& event);
bool sameInput(const InputState& a, const InputState& b);

}  // namespace tarvenia
