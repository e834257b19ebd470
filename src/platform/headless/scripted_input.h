#pragma once
// Plays an input script: taps, presses, moves, releases, drags and keys at given times.
// Object names are resolved against the active scene when the event comes due.
#include <deque>
#include <vector>

#include "platform/input.h"
#include "platform/input_script.h"

namespace tarvenia {

class ScriptedInput : public InputSource {
public:
    explicit ScriptedInput(std::vector<InputScriptEvent> events);
    void poll(InputState& state, double runSeconds, const Scene& scene) override;
    bool finished() const { return events_.empty() && !drag_ && releases_.empty(); }

private:
    struct ActiveDrag {
        Vec3 start;
        Vec3 delta;
        double startTime;
        double duration;
    };
    void apply(const InputScriptEvent& e, InputState& state, double now, const Scene& scene);
    void advanceDrag(InputState& state, double now, const Scene& scene);

    std::deque<InputScriptEvent> events_;
    std::deque<Vec2> releases_;  // taps lift one frame after they press
    std::optional<ActiveDrag> drag_;
};

}  // namespace tarvenia
