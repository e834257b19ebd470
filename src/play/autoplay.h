#pragma once
// The built-in player behind --autoplay: it plays through the input layer, as a person would.
// On a screen whose controller names a tap that moves on, it looks a moment and taps that
// button; otherwise it plays the match's human side(s): press a unit, pull away, let go, and
// in a penalty shoot-out drags the first side's keeper when that side keeps goal.
#include <cstdint>
#include <string>

#include "platform/input.h"
#include "platform/random.h"
#include "play/autoplay_keeper.h"

namespace tarvenia {

class AutoPlayer : public InputSource {
public:
    explicit AutoPlayer(std::uint64_t seed);
    void poll(InputState& state, double runSeconds, const Scene& scene) override;
    // In a networked match each copy's player aims for its own side alone (a side tag).
    void playOnlySide(std::string side) { ownSide_ = std::move(side); }
    // Why the run has nothing left for the player, once it has not: a finished match whose
    // screen offers nothing more to tap (a friendly's result), or the menu at the end of a
    // tournament run. Empty while there is something to take.
    const std::string& finished() const { return finished_; }

private:
    enum class Phase { Waiting, Thinking, Pulling, Settling };
    enum class TapPhase { Idle, Thinking, Holding };
    struct ScreenTap {
        TapPhase phase = TapPhase::Idle;
        std::string target;  // the button's object name
        Vec2 point{};
        int countdown = 0;
    };
    struct Plan {
        Vec3 unit;
        Vec3 pull;  // where the pointer ends up, behind the unit
        int frames = 0;
    };
    // Drives a screen's main path; false when there is none and the match player may act.
    bool driveScreen(InputState& state, const Scene& scene);
    void startThinking();
    void settle();
    bool planShot(const Scene& scene, const std::string& side);
    Vec2 screenPoint(const Scene& scene, Vec3 world) const;
    void followRun(const Scene& scene, bool screenHasPath);

    Random random_;
    Phase phase_ = Phase::Waiting;
    int countdown_ = 0;
    int step_ = 0;
    Plan plan_;
    ScreenTap tap_;
    AutoKeeper keeper_;
    bool sawBracket_ = false;
    int framesWithNothingAfterTheEnd_ = 0;
    std::string finished_;
    std::string ownSide_;  // empty: every human side
};

}  // namespace tarvenia
