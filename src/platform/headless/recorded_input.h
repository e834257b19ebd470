#pragma once
// Plays a recording back: at each frame it makes the very changes to the input state that the
// recorded run saw, sets the wall clock the game reads to the recorded value, and gives the
// frame's recorded time step to whoever runs the frames. When the replay finds itself in
// another scene than the recording was at that frame, it has left the recorded road (the
// recording was edited, or the game changed): it says where and asks the game to quit.
#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/input_recording.h"

namespace tarvenia {

class RecordedInput : public InputSource {
public:
    // `clock` is the game's clock; it starts at the recording's start time.
    RecordedInput(InputRecording recording, ManualClock& clock);
    void poll(InputState& state, double runSeconds, const Scene& scene) override;

    // The time step the recorded run gave `frame` (frames count from 1).
    double stepOf(std::int64_t frame) const;
    // The last frame to play: the recorded end, or the last frame with an event when the
    // recording was cut short.
    std::int64_t lastFrame() const { return lastFrame_; }
    bool cutShort() const { return cutShort_; }
    // True once the replay has left the recorded road.
    bool derailed() const { return derailed_; }

private:
    void apply(const RecordedEvent& event, InputState& state, const Scene& scene);

    std::vector<RecordedEvent> events_;
    std::vector<RecordedEvent> steps_;
    ManualClock& clock_;
    std::size_t next_ = 0;
    std::int64_t lastFrame_ = 0;
    bool cutShort_ = false;
    bool derailed_ = false;
};

}  // namespace tarvenia
