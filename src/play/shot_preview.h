#pragma once
// The path assist: while a human aims, dots show where the ball will run. The aimed shot is
// played out on a scratch copy of the physics world, frame by frame as the match runs it, with
// the ball's own damping and border rules, so the last dot is where the ball will stop.
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace tarvenia {

class PhysicsWorld;

inline constexpr const char* kShotPreviewName = "ShotPreview";

struct PreviewTiming {
    double frameSeconds;  // game time of one frame
    double fixedStep;     // game time of one physics step
};

// The ball's place after the shot and after each physics step that follows, until the ball
// rests, runs into a goal, or the look-ahead ends. Empty when the world cannot be copied, holds
// no body for the shooter or the ball, or the timing is not above zero.
std::vector<Vec2> predictBallPath(const PhysicsWorld& world, const GameObject& shooter, Vec2 impulse,
                                  const GameObject& ball, PreviewTiming timing);

// Dots along a predicted path, evenly spaced, the last one (bigger) where the ball stops.
class ShotPreview : public Behaviour {
public:
    GameObject* ball = nullptr;     // found by its tag when the scene loads
    std::vector<GameObject*> dots;  // the last one marks the end

    void onLoad() override;
    void show(const GameObject& shooter, Vec2 impulse);
    void hide();
    const std::vector<Vec2>& path() const { return path_; }

private:
    void placeDots();

    std::vector<Vec2> path_;
    const GameObject* lastShooter_ = nullptr;
    Vec2 lastImpulse_{};
};

}  // namespace tarvenia
