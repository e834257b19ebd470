// The match scene as built: the objects the match looks up, the field's goals and posts, the
// pieces' sizes, and how the pieces move and rebound under real Box2D physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/global_game_manager.h"
#include "match/match_state.h"
#include "platform/physics.h"
#include "play/ball_manager.h"
#include "play/player_controller.h"
#include "support/match_scenario.h"

namespace tarvenia {
namespace {

constexpr float kPieceZ = -0.5f;
// The mouth is 7.4 wide and centred on y = -1, not on 0, which is why the tests below aim at y =
// -1 for the middle of a goal.
constexpr float kMouthTop = 2.7f;
constexpr float kMouthBottom = -4.7f;
constexpr float kFreeX = 15.3f;  // the free area the ball plays in
constexpr float kFreeTop = 7.8f;
constexpr float kFreeBottom = -9.8f;
// This and the next constant are team indices for the PlayerFlag preference, not power values.
constexpr int kPowerSevenTeam = 11;   // the weakest shot power in the team table
constexpr int kPowerTenTeam = 0;      // the strongest
// Faster than any flick sends the ball: a full-power unit hit gives it under 30 units/s.
constexpr float kFastestBall = 30;

std::string matchScene(int league) { return "GameLeague_" + std::to_string(league); }
float length(Vec2 v) { return std::hypot(v.x, v.y); }
float distance2d(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A settled match with every unit and the computer off the field, so one piece can be tried alone.
class EmptyField : public testing::Test {
protected:
    void SetUp() override { startWith({}); }

    // Replaces the whole match, so cases in a loop do not inherit goals, speeds or positions.
    // References to pieces of the previous match must not be used afterwards; copied numbers such
    // as a radius stay valid. The units are switched off last, once the kick-off has been reached.
    void startWith(ScenarioOptions options) {
        field_ = std::make_unique<MatchScenario>(std::move(options));
        field_->loadToKickOff();
        field_->quietComputer();
        for (GameObject* unit : units()) unit->setActive(false);
    }

    Scenario& s() { return field_->s; }

    // Collects all three sides, including the second player's units, which a match against the
    // computer keeps hidden.
    std::vector<GameObject*> units() {
        GlobalGameManager& m = field_->manager();
        std::vector<GameObject*> all = m.playerUnits;
        all.insert(all.end(), m.player2Units.begin(), m.player2Units.end());
        all.insert(all.end(), m.OpponentUnits.begin(), m.OpponentUnits.end());
        return all;
    }

    // Puts a piece into play at rest unless a velocity is given. It works for the ball as well as
    // for units, which startWith left inactive, and keeps the piece at the common depth kPieceZ.
    GameObject& bring(const std::string& name, Vec2 at, Vec2 velocity = {}) {
        GameObject& piece = s().object(name);
        piece.setActive(true);
        piece.setPosition({at.x, at.y, kPieceZ});
        piece.body()->setVelocity(velocity);
        return piece;
    }

    GameObject& ball() { return field_->ball(); }
    MatchState& state() { return field_->state(); }
    // |x| of the goal line at both ends: where the posts stand.
    float goalLineX() { return std::fabs(s().scene().findWithTag("gatePost")->position().x); }

    std::unique_ptr<MatchScenario> field_;
};

TEST(MatchSceneLayout, EveryLeagueHoldsTheObjectsTheMatchLooksUp) {
    const std::pair<const char*, const char*> tagged[] = {
        {"GameController", "GameController"}, {"PlayerAI", "playerAI"},   {"OpponentAI", "opponentAI"},
        {"Ball", "ball"},                     {"PlayerGoalTrigger", "playerGoalTrigger"},
        {"OpponentGoalTrigger", "opponentGoalTrigger"}, {"PlayerBasketCenter", "PlayerBasketCenter"},
        {"MouseHelperBegin", "mouseHelperBegin"}, {"MouseHelperEnd", "mouseHelperEnd"},
        {"HelperArrow", "helperArrow"},       {"ShootCircle", "shootCircle"}, {"AimPivot", "aimPivot"},
        {"AimArrow", "aimArrow"},             {"AimArrowBody", "aimArrowBody"}};
    const char* buttons[] = {"P1-newFormationButton",         "P2-newFormationButton",
                             "ContinueTournamentBtnLeague_1", "ContinueTournamentBtnLeague_2",
                             "ContinueTournamentBtnLeague_3", "ContinueTournamentBtnLeague_4",
                             "ContinueTournamentBtnLeague_5", "BtnExtraTime",
                             "BtnPenalty",                    "RestartBtnSummary"};
    // A plain Scenario is enough here: the scene is inspected as it stands after start, without
    // playing on to the kick-off.
    for (int league = 1; league <= 5; ++league) {
        SCOPED_TRACE(league);
        Scenario s;
        s.start(matchScene(league));
        for (auto [name, tag] : tagged) EXPECT_EQ(s.object(name).tag(), tag) << name;
        // Taps find a button by the name of the object the ray hits, so each needs a collider.
        for (const char* name : buttons) EXPECT_NE(s.object(name).collider(), nullptr) << name;
        EXPECT_EQ(s.scene().findAllWithTag("gatePost").size(), 4u);

        GlobalGameManager& m = *s.object("GameController").getBehaviour<GlobalGameManager>();
        const std::pair<const std::vector<GameObject*>*, const char*> sides[] = {
            {&m.playerUnits, "Player"}, {&m.player2Units, "Player_2"}, {&m.OpponentUnits, "Opponent"}};
        for (auto [units, tag] : sides) {
            // Stops the test on a wrong count, since the checks below run per unit and an empty
            // list would otherwise pass them unnoticed.
            ASSERT_EQ(units->size(), 5u) << tag;
            for (GameObject* unit : *units) {
                EXPECT_EQ(unit->tag(), tag);
                EXPECT_NE(unit->body(), nullptr);
                EXPECT_NE(unit->collider(), nullptr);
                // Both human sides, Player and Player_2, carry playerController; the computer's
                // units carry OpponentUnitController. Each unit must have its own side's
                // controller and not the other.
                bool human = std::string(tag) != "Opponent";
                EXPECT_EQ(unit->getBehaviour<playerController>() != nullptr, human) << unit->name();
                EXPECT_EQ(unit->getBehaviour<OpponentUnitController>() != nullptr, !human) << unit->name();
            }
        }
        // Hidden until the match needs them.
        EXPECT_FALSE(m.goalPlane->activeSelf());
        // activeInHierarchy also accepts a plane or unit hidden through its parent, whereas the
        // goal plane above must be switched off itself.
        EXPECT_FALSE(m.gameStatusPlane->activeInHierarchy());
        for (GameObject* unit : m.player2Units) EXPECT_FALSE(unit->activeInHierarchy());
    }
}

TEST_F(EmptyField, PostsStandAtTheMouthEdgesOnOneGoalLineAtEachEnd) {
    std::vector<std::pair<float, float>> posts;
    for (GameObject* post : s().scene().findAllWithTag("gatePost"))
        posts.push_back({post->position().x, post->position().y});
    // Sorting by x and then y gives a fixed order, whatever order the scene returns the posts in:
    // the -x end first, and the bottom post before the top one.
    std::sort(posts.begin(), posts.end());
    // The line comes from a single post, so comparing all four with it proves that both ends lie
    // equally far from x = 0.
    float line = goalLineX();
    const std::pair<float, float> expected[] = {
        {-line, kMouthBottom}, {-line, kMouthTop}, {line, kMouthBottom}, {line, kMouthTop}};
    ASSERT_EQ(posts.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(posts[i].first, expected[i].first);
        EXPECT_FLOAT_EQ(posts[i].second, expected[i].second);
    }
    // The goal line lies beyond the free area, so a ball has to leave that area before it can
    // score.
    EXPECT_GT(line, kFreeX);
}

TEST_F(EmptyField, BasketCentreIsTheMiddleOfTheMinusXGoal) {
    Vec3 centre = s().object("PlayerBasketCenter").position();
    EXPECT_FLOAT_EQ(centre.y, (kMouthTop + kMouthBottom) / 2);
    // The centre lies behind the goal line, so a ball placed there at rest counts as a goal for
    // the opponent.
    EXPECT_LT(centre.x, -goalLineX());
    bring("Ball", {centre.x, centre.y});
    ASSERT_TRUE(s().runUntil([&] { return state().goalHappened; }, 0.5));
    s().seconds(1);
    EXPECT_EQ(state().opponentGoals, 1);
    EXPECT_EQ(state().playerGoals, 0);
}

TEST_F(EmptyField, BallsRolledAtEachEndScoreOnlyThroughTheMouth) {
    // The heights lie 0.8 to either side of the mouth's edges: 1.9 and -3.9 are inside 2.7 and
    // -4.7, while 3.5 and -5.5 are outside and must bounce back.
    struct Case {
        float end;  // +1: the +x goal, which the first side attacks
        float y;
        bool goal;
    } cases[] = {{1, -1, true},  {1, 1.9f, true},   {1, -3.9f, true},  {1, 3.5f, false}, {1, -5.5f, false},
                 {-1, -1, true}, {-1, 1.9f, true},  {-1, -3.9f, true}, {-1, 3.5f, false}, {-1, -5.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "end " << c.end << " y " << c.y);
        startWith({});
        bring("Ball", {c.end * 11, c.y}, {c.end * 15, 0});
        // A miss uses up the full 1.5 s, which gives the ball time to reach the end and turn round
        // before its direction is checked.
        bool scored = s().runUntil([&] { return state().goalHappened; }, 1.5);
        EXPECT_EQ(scored, c.goal);
        if (!scored) {
            // Multiplying by end makes outward positive at both ends, so a negative product means
            // the ball is heading back to midfield.
            EXPECT_LT(ball().body()->velocity().x * c.end, 0);  // came back off the rail or post
            continue;
        }
        // The extra second lets the goal be processed, so the exact counts also catch one goal
        // being counted twice.
        s().seconds(1);
        EXPECT_EQ(state().playerGoals, c.end > 0 ? 1 : 0);
        EXPECT_EQ(state().opponentGoals, c.end > 0 ? 0 : 1);
    }
}

TEST_F(EmptyField, TheBallScoresOnlyWhenWhollyPastTheGoalLine) {
    const float radius = ball().localScale().z / 2;
    struct Case {
        float end;
        float pastLine;  // how far the ball's centre stands beyond the goal line
        bool goal;
    } cases[] = {{1, radius - 0.1f, false}, {1, radius + 0.05f, true}, {-1, radius - 0.1f, false},
                 {-1, radius + 0.05f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "end " << c.end << " past the line by " << c.pastLine);
        startWith({});
        // The ball is set down without speed in the middle of the mouth, so its position alone
        // decides.
        bring("Ball", {c.end * (goalLineX() + c.pastLine), -1});
        EXPECT_EQ(s().runUntil([&] { return state().goalHappened; }, 0.5), c.goal);
    }
}

// No unit can come to rest wholly inside a net, where no side would ever shoot it again:
// placed deep in the net, pushed slowly into a back corner or sent in at speed, it ends with
// part of itself still in front of the goal line.
TEST_F(EmptyField, NoUnitComesToRestWhollyInsideANet) {
    struct Case {
        const char* name;
        Vec2 from;  // at the +x end; the -x end is the mirror image
        Vec2 velocity;
    } cases[] = {
        {"placed against the back", {17.0f, -1}, {}},
        {"placed in a back corner", {17.0f, 1.9f}, {}},
        {"crept in", {14.5f, -1}, {3, 0}},
        {"crept into a corner", {14.5f, -3.9f}, {3, 0.1f}},
        {"sent in hard", {10, -1}, {25, 0}},
    };
    const float radius = s().object("PlayerUnit-1").localScale().z / 2;
    for (float end : {1.0f, -1.0f})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at end " << end);
            startWith({});
            // Only x is mirrored for the other end; y stays, because the mouth is not symmetric
            // about y = 0.
            GameObject& unit = bring("PlayerUnit-1", {end * c.from.x, c.from.y}, {end * c.velocity.x, c.velocity.y});
            // A placed unit starts with zero speed and would pass the rest check at once. This
            // wait gives whatever pushes it out time to set it moving.
            s().seconds(0.2);
            ASSERT_TRUE(s().runUntil([&] { return length(unit.body()->velocity()) < 0.01f; }, 10));
            // |x| minus the radius is the unit's edge nearest midfield, which must lie at least
            // 0.1 in front of the goal line.
            EXPECT_LT(std::fabs(unit.position().x) - radius, goalLineX() - 0.1f) << "x " << unit.position().x;
        }
}

// The cushion at the back of the net leaves room for the ball: rolled gently into any part
// of the mouth it still scores.
TEST_F(EmptyField, ASlowBallStillScoresAcrossTheWholeMouth) {
    // The outer heights are 2 and -4, each 0.7 inside the mouth's edge, so the ball also enters
    // close to the posts.
    for (float y : {kMouthTop - 0.7f, -1.0f, kMouthBottom + 0.7f}) {
        SCOPED_TRACE(y);
        startWith({});
        // Starting 1 unit short of the line at speed 2, the ball has little to spare: under the
        // ball's damping of 0.9, and 2 below half a unit a second, it rolls about 1.9 units.
        bring("Ball", {goalLineX() - 1, y}, {2, 0});
        EXPECT_TRUE(s().runUntil([&] { return state().goalHappened; }, 3));
    }
}

TEST_F(EmptyField, AUnitsSizeIsItsScaleZAndItsBodysDiameter) {
    for (GameObject* unit : units()) EXPECT_FLOAT_EQ(unit->localScale().z, unit->localScale().x) << unit->name();
    const float d = s().object("PlayerUnit-1").localScale().z;
    // The two gaps bracket the body's diameter: discs 0.2 too close must separate to d, and discs
    // 0.1 further apart than d must not move at all. A body larger or smaller than the scale would
    // fail one of them.
    struct Case {
        float apart;
        bool touch;
    } cases[] = {{d - 0.2f, true}, {d + 0.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apart);
        startWith({});
        GameObject& a = bring("PlayerUnit-1", {0, 5});
        GameObject& b = bring("Opponent-Player-1", {c.apart, 5});
        s().frames(30);
        float now = distance2d(a.position(), b.position());
        if (c.touch)
            EXPECT_NEAR(now, d, 0.02f);  // overlapping discs are pushed apart to just touching
        else
            EXPECT_FLOAT_EQ(now, c.apart);
    }
}

TEST_F(EmptyField, AFullPowerShotCarriesAUnitAboutTwoThirdsOfTheField) {
    const float fieldLength = 2 * kFreeX;
    // The weakest and the strongest team must both land in the same window, 0.6 to 0.75 of 30.6,
    // or roughly 18.4 to 23 units.
    for (int team : {kPowerSevenTeam, kPowerTenTeam}) {
        SCOPED_TRACE(team);
        ScenarioOptions o;
        o.intPrefs = {{"PlayerFlag", team}};
        startWith(std::move(o));
        GameObject& unit = bring("PlayerUnit-1", {-13, 5});
        // Moves the ball to the bottom edge, out of the unit's path along y = 5.
        bring("Ball", {0, kFreeBottom});
        s().frames(1);
        float start = unit.position().x;
        s().drag("PlayerUnit-1", -4, 0, 0.3);  // beyond the longest pull that adds power
        // Waits for the unit to start moving first; otherwise the rest check on the next line
        // could succeed before the shot has begun.
        ASSERT_TRUE(s().runUntil([&] { return length(unit.body()->velocity()) > 0; }, 0.5));
        ASSERT_TRUE(s().runUntil([&] { return length(unit.body()->velocity()) < 0.05f; }, 10));
        float carried = (unit.position().x - start) / fieldLength;
        EXPECT_GT(carried, 0.6f);
        EXPECT_LT(carried, 0.75f);
    }
}

TEST_F(EmptyField, TheBallReboundsOffRailsAndPostsWithoutStickingOrPassingThrough) {
    struct Case {
        const char* name;
        Vec2 from;
        Vec2 direction;
        // Positions and velocities are projected on this direction, so the same checks serve
        // rails, corners and posts at either end.
        Vec2 normal;  // into the rail or post
    } cases[] = {
        {"top rail", {0, 4}, {0, 1}, {0, 1}},
        {"bottom rail", {-5, -6}, {0, -1}, {0, -1}},
        {"+x rail above the mouth", {11, 6}, {1, 0}, {1, 0}},
        {"-x rail below the mouth", {-11, -8}, {-1, 0}, {-1, 0}},
        {"glancing off the top rail", {-12, 7}, {0.98f, 0.2f}, {0, 1}},
        {"into a corner", {11, 4}, {0.7071f, 0.7071f}, {0.7071f, 0.7071f}},
        {"+x top post", {11, kMouthTop}, {1, 0}, {1, 0}},
        {"-x bottom post", {-11, kMouthBottom}, {-1, 0}, {-1, 0}},
    };
    const float radius = ball().localScale().z / 2;
    // The second round doubles the speed to 60 units a second, a whole unit per frame, to leave a
    // margin against passing through a rail between steps.
    for (float speed : {kFastestBall, 2 * kFastestBall})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << speed);
            startWith({});
            bring("Ball", c.from, {c.direction.x * speed, c.direction.y * speed});
            // Records the furthest point reached towards the rail, starting far below any real
            // position so that the first frame replaces it.
            float deepest = -1e9f;
            for (int frame = 0; frame < 30; ++frame) {
                s().frames(1);
                Vec3 p = ball().position();
                deepest = std::max(deepest, p.x * c.normal.x + p.y * c.normal.y);
                // Checked on every frame, so a ball that slips out and comes back is caught too.
                // No case aims into the open mouth, so the ball's edge must stay on the field side
                // of the goal line.
                EXPECT_LE(std::fabs(p.x), goalLineX() - radius + 0.01f);
                EXPECT_LE(p.y, kFreeTop + radius);
                EXPECT_GE(p.y, kFreeBottom - radius);
            }
            Vec2 v = ball().body()->velocity();
            EXPECT_LT(v.x * c.normal.x + v.y * c.normal.y, 0) << "not coming back";
            // Half a second of rolling at damping 0.9 alone leaves about 64% of the speed, so the
            // limit of 30% leaves room for the loss at the bounce.
            EXPECT_GT(length(v), 0.3f * speed) << "lost its pace on the rebound";
            float now = ball().position().x * c.normal.x + ball().position().y * c.normal.y;
            // Having turned round is not enough: the ball must also be more than 1 unit back from
            // its deepest point, which rules out one that clings to the rail.
            EXPECT_LT(now, deepest - 1) << "still at the rail";
        }
}

TEST_F(EmptyField, AFullSpeedUnitCannotPushTheBallThroughARail) {
    // The ball rests between the rail or post and a unit coming in at 25 units a second, so it is
    // squeezed from both sides. In the post case the unit comes in 0.2 higher than the ball and
    // hits it slightly off centre.
    struct Case {
        const char* name;
        Vec2 ballAt, unitAt, unitVelocity;
    } cases[] = {{"top rail", {0, kFreeTop}, {0, 5}, {0, 25}},
                 {"+x rail", {kFreeX, 6}, {12, 6}, {25, 0}},
                 {"a post", {goalLineX() - 0.7f, kMouthTop + 0.6f}, {12, kMouthTop + 0.8f}, {25, 0}}};
    const float radius = ball().localScale().z / 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWith({});
        bring("Ball", c.ballAt);
        bring("PlayerUnit-1", c.unitAt, c.unitVelocity);
        // The limits are tested on each frame of a full second, covering the squeeze itself and
        // the rebound after it.
        for (int frame = 0; frame < 60; ++frame) {
            s().frames(1);
            Vec3 p = ball().position();
            EXPECT_LE(std::fabs(p.x), goalLineX() - radius + 0.01f);
            EXPECT_LE(p.y, kFreeTop + radius);
        }
    }
}

}  // namespace
}  // namespace tarvenia
