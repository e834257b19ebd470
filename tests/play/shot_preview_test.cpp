// The path assist on the real match scene: the dots drawn while aiming end where the released
// shot's ball comes to rest, and nothing of the assist exists while it is off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "match/match_state.h"
#include "platform/physics.h"
#include "play/shot_preview.h"
#include "support/match_scenario.h"

namespace tarvenia {
namespace {

constexpr double kDragSeconds = 0.3;
constexpr double kSettleSeconds = 12;
constexpr float kSameSpot = 0.05f;  // field units
// Field units a second: a ball on its way, and one that will not move a thousandth of a unit more.
constexpr float kRunning = 0.1f;
constexpr float kResting = 0.001f;

struct AimCase {
    const char* name;
    const char* unit;
    float pull;        // field units, straight away from the ball
    float sideways;    // degrees the pull is turned off that line
};

Vec3 pullFor(Vec3 unit, Vec3 ball, const AimCase& c) {
    Vec3 away = normalized(Vec3{unit.x - ball.x, unit.y - ball.y, 0});
    float turn = c.sideways * 3.14159265f / 180;
    Vec3 turned{away.x * std::cos(turn) - away.y * std::sin(turn), away.x * std::sin(turn) + away.y * std::cos(turn), 0};
    return turned * c.pull;
}

Vec2 flat(Vec3 v) { return {v.x, v.y}; }

float speed(const GameObject& piece) {
    Vec2 v = piece.body()->velocity();
    return std::hypot(v.x, v.y);
}

TEST(ShotPreview, TheLastDotIsWhereTheBallStops) {
    const AimCase cases[] = {
        {"a soft pass straight at the ball", "PlayerUnit-4", 1.2f, 0},
        {"a full shot off the side of the ball", "PlayerUnit-4", 3, 6},
        {"a glancing shot from another unit", "PlayerUnit-5", 3, 4},
        {"a shot from the back", "PlayerUnit-2", 3, -3},
        {"a shot from the wing", "PlayerUnit-3", 2.5f, 0},
    };
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.name);
        MatchScenario m(matchOptions({{"options.path-preview", 1}}));
        m.loadToKickOff();
        m.quietComputer();
        GameObject& unit = m.s.object(c.unit);
        Vec3 pull = pullFor(unit.position(), m.ball().position(), c);

        m.s.holdDrag(c.unit, pull.x, pull.y, kDragSeconds);
        const ShotPreview& preview = *m.s.object(kShotPreviewName).getBehaviour<ShotPreview>();
        ASSERT_GT(preview.path().size(), 2u);
        const Vec2 predicted = preview.path().back();
        EXPECT_TRUE(m.s.shown("ShotPreviewDot-40") && m.s.object("ShotPreviewDot-40").renderer()->visible);

        m.s.release(m.s.screenPointOf(unit.position() + pull));
        EXPECT_FALSE(m.s.object("ShotPreviewDot-40").renderer()->visible) << "the dots go with the aim";
        bool ballRan = false;
        ASSERT_TRUE(m.s.runUntil(
            [&] {
                ballRan = ballRan || speed(m.ball()) > kRunning;
                return ballRan && speed(m.ball()) < kResting && speed(unit) < kResting;
            },
            kSettleSeconds)) << "ran " << ballRan << " ball " << speed(m.ball()) << " unit " << speed(unit);
        ASSERT_FALSE(m.state().goalHappened);
        const Vec2 stopped = flat(m.ball().position());
        EXPECT_NEAR(predicted.x, stopped.x, kSameSpot);
        EXPECT_NEAR(predicted.y, stopped.y, kSameSpot);
        EXPECT_GT(std::hypot(stopped.x - preview.path().front().x, stopped.y - preview.path().front().y), 0.5f)
            << "the shot moved the ball";
    }
}

TEST(ShotPreview, OffByDefaultNothingIsBuilt) {
    MatchScenario m;
    m.loadToKickOff();
    EXPECT_EQ(m.s.scene().findAny(kShotPreviewName), nullptr);
    EXPECT_EQ(m.s.scene().findAny("ShotPreviewDot-1"), nullptr);
}

}  // namespace
}  // namespace tarvenia
