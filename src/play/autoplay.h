#pragma once
// The built-in player behind --autoplay: it plays the human side(s) through the input layer,
// as a person would — press a unit, pull away from where it should go, let go.
#include <cstdint>
#include <string>

#include "platform/input.h"
#include "platform/random.h"

namespace tarvenia {

class AutoPlayer : public InputSource {
public:
    explicit AutoPlayer(std::uint64_t seed);
    void poll(InputState& state, double runSeconds, const Scene& scene) override;

private:
    enum class Phase { Waiting, Thinking, Pulling, Settling };
    struct Plan {
        Vec3 unit;
        Vec3 pull;  // where the pointer ends up, behind the unit
        int frames = 0;
    };
    void startThinking();
    bool planShot(const Scene& scene, const std::string& side);
    Vec2 screenPoint(const Scene& scene, Vec3 world) const;

    Random random_;
    Phase phase_ = Phase::Waiting;
    int countdown_ = 0;
    int step_ = 0;
    Plan plan_;
};

}  // namespace tarvenia
