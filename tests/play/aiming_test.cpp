// Aiming and flicking human units through real drags on the match scene.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "match/match_state.h"
#include "platform/physics.h"
#include "support/match_scenario.h"

namespace tarvenia {
namespace {

constexpr int kPowerSevenTeam = 11;  // ratings (7, 8, 7)
constexpr int kPowerTenTeam = 0;     // ratings (10, 9, 8)
constexpr double kDragSeconds = 0.3;
constexpr const char* kShotLine = "Shot by ";

ScenarioOptions teamsOfKnownPower(int gameMode) {
    return matchOptions({{"GameMode", gameMode}, {"PlayerFlag", kPowerSevenTeam}, {"Player2Flag", kPowerTenTeam}});
}

// Strength of the last shot, as the controller logs it.
std::optional<float> lastShotStrength(const Scenario& s) {
    std::optional<float> strength;
    for (const std::string& line : s.logLines()) {
        auto at = line.find("strength ");
        float value = 0;
        if (line.rfind(kShotLine, 0) == 0 && at != std::string::npos &&
            std::sscanf(line.c_str() + at, "strength %f", &value) == 1)
            strength = value;
    }
    return strength;
}

Vec2 momentum(const GameObject& unit) {
    Vec2 v = unit.body()->velocity();
    float m = unit.body()->mass();
    return {v.x * m, v.y * m};
}

// Whether a tagged aim piece is drawn, by itself or by the art hung under it.
bool drawn(Scenario& s, const char* tag) {
    GameObject* piece = s.scene().findWithTag(tag);
    if (!piece) throw std::runtime_error(std::string("no object tagged ") + tag);
    if (piece->renderer()) return piece->renderer()->visible;
    for (GameObject* child : piece->children())
        if (child->renderer() && child->renderer()->visible) return true;
    return false;
}

bool anyAimVisualDrawn(Scenario& s) {
    return drawn(s, "helperArrow") || drawn(s, "shootCircle") || drawn(s, "aimArrowBody");
}

// Where the art of a piece points on the field: its pictures are drawn along their local +x.
Vec3 artDirection(const GameObject& piece) {
    Vec3 along = piece.worldMatrix().transformVector({1, 0, 0});
    return normalized(Vec3{along.x, along.y, 0});
}

class AimingTest : public testing::Test {
protected:
    // Brings the pointer back onto the unit before letting go: a pull that ends as no pull.
    void cancelPull(const std::string& unit) {
        Vec2 onUnit = s().screenPointOf(s().object(unit).position());
        s().move(onUnit);
        s().release(onUnit);
    }
    void startMatch(int gameMode = 0) {
        match_.emplace(teamsOfKnownPower(gameMode));
        match_->loadToKickOff();
    }
    Scenario& s() { return match_->s; }
    MatchState& state() { return match_->state(); }
    int shotsLogged() { return s().countLogged(kShotLine); }

    std::optional<MatchScenario> match_;
};

TEST_F(AimingTest, ShortPullShowsNothingAndLeavesTheTurnForARealShot) {
    startMatch();
    ASSERT_TRUE(state().playersTurn);
    s().holdDrag("PlayerUnit-4", -0.74f, 0, kDragSeconds);
    EXPECT_FALSE(anyAimVisualDrawn(s()));
    s().release(s().screenPointOf(s().object("PlayerUnit-4").position()));

    EXPECT_EQ(shotsLogged(), 0);
    EXPECT_TRUE(state().canShoot);
    EXPECT_FALSE(state().shootHappened);
    EXPECT_EQ(state().playerShoots + state().playerPasses, 0);
    Vec2 still = momentum(s().object("PlayerUnit-4"));
    EXPECT_EQ(still.x, 0);
    EXPECT_EQ(still.y, 0);

    // Just past the threshold: shown while held, then a pass of 0.76 × 12 × 1.2.
    s().holdDrag("PlayerUnit-4", -0.76f, 0, kDragSeconds);
    EXPECT_TRUE(drawn(s(), "helperArrow"));
    EXPECT_TRUE(drawn(s(), "shootCircle"));
    EXPECT_TRUE(drawn(s(), "aimArrowBody"));
    s().release(s().screenPointOf(s().object("PlayerUnit-4").position() - Vec3{0.76f, 0, 0}));
    EXPECT_EQ(shotsLogged(), 1);
    ASSERT_TRUE(lastShotStrength(s()));
    EXPECT_NEAR(*lastShotStrength(s()), 0.76f * 12 * 1.2f, 1e-3f);
    EXPECT_EQ(state().playerPasses, 1);
}

TEST_F(AimingTest, PullOfTwoWithPowerSevenIsAShotOf28Point8AwayFromThePointer) {
    startMatch();
    GameObject& unit = s().object("PlayerUnit-4");
    s().drag("PlayerUnit-4", -2, 0, kDragSeconds);

    ASSERT_TRUE(lastShotStrength(s()));
    EXPECT_NEAR(*lastShotStrength(s()), 28.8f, 1e-3f);
    // Read after the release frame: at most one physics step of damping has acted since.
    Vec2 p = momentum(unit);
    EXPECT_NEAR(p.x, 28.8f, 0.6f);
    EXPECT_NEAR(p.y, 0, 1e-3f);

    EXPECT_EQ(state().playerShoots, 1);
    EXPECT_EQ(state().playerPasses, 0);
    EXPECT_FALSE(state().canShoot);
    EXPECT_TRUE(state().shootHappened);
    EXPECT_FALSE(anyAimVisualDrawn(s()));
    // The post-shot sequence hands the turn to the computer 1.1 s + 0.5 s later.
    EXPECT_TRUE(s().runUntil([&] { return state().opponentsTurn; }, 2));
}

struct StrengthCase {
    const char* name;
    float pull;
    float strength;
    bool countsAsShot;
};

TEST_F(AimingTest, StrengthIsCappedAndReducedFromForty) {
    const StrengthCase cases[] = {
        {"short shot is a pass", 1.5f, 21.6f, false},
        {"at the cap: 43.2 reduced", 3, 36.72f, true},
        {"beyond the cap: same as the cap", 5, 36.72f, true},
        {"39.6 is kept", 2.75f, 39.6f, true},
        {"40.32 is reduced to 85 %", 2.8f, 34.272f, true},
    };
    for (const StrengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        startMatch();
        s().drag("PlayerUnit-4", 0, -c.pull, kDragSeconds);
        ASSERT_TRUE(lastShotStrength(s()));
        EXPECT_NEAR(*lastShotStrength(s()), c.strength, 2e-3f);
        EXPECT_NEAR(momentum(s().object("PlayerUnit-4")).y, c.strength, 0.03f * c.strength);
        EXPECT_EQ(state().playerShoots, c.countsAsShot ? 1 : 0);
        EXPECT_EQ(state().playerPasses, c.countsAsShot ? 0 : 1);
    }
}

TEST_F(AimingTest, SecondReleaseInTheSameTurnDoesNothing) {
    // The shooter itself still holds its last pull; another unit has none yet.
    for (const char* second : {"PlayerUnit-4", "PlayerUnit-5"}) {
        SCOPED_TRACE(second);
        startMatch();
        s().drag("PlayerUnit-4", -2, 0, kDragSeconds);
        s().holdDrag(second, -2, 0, kDragSeconds);
        EXPECT_FALSE(anyAimVisualDrawn(s()));
        s().release(s().screenPointOf(s().object(second).position() + Vec3{-2, 0, 0}));

        EXPECT_EQ(shotsLogged(), 1);
        EXPECT_EQ(state().playerShoots + state().playerPasses, 1);
    }
    Vec2 still = momentum(s().object("PlayerUnit-5"));
    EXPECT_EQ(still.x, 0);
    EXPECT_EQ(still.y, 0);
}

// A pull held while the chance to shoot goes: the aim leaves the screen at once, and letting
// go afterwards shoots nothing.
TEST_F(AimingTest, PullHeldPastTheEndOfTheTurnShowsNoAimAndShootsNothing) {
    struct Case {
        const char* ending;
        bool clockRunsOut;  // else the time bar runs out and the computer's turn begins
        double within;
    };
    const Case cases[] = {{"the final whistle", true, 1}, {"the time bar running out", false, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        startMatch();
        s().holdDrag("PlayerUnit-4", -2, 0, kDragSeconds);
        ASSERT_TRUE(anyAimVisualDrawn(s()));
        if (c.clockRunsOut) state().gameTimer = float(s().scene().time());
        ASSERT_TRUE(s().runUntil([&] { return c.clockRunsOut ? state().gameIsFinished : state().opponentsTurn; },
                                 c.within));
        if (c.clockRunsOut) {  // still the player's turn, but no shot any more
            ASSERT_TRUE(state().playersTurn);
            ASSERT_FALSE(state().canShoot);
        }
        s().frames(1);
        EXPECT_FALSE(anyAimVisualDrawn(s()));

        s().release(s().screenPointOf(s().object("PlayerUnit-4").position() + Vec3{-2, 0, 0}));
        EXPECT_FALSE(anyAimVisualDrawn(s()));
        EXPECT_EQ(shotsLogged(), 0);
        Vec2 still = momentum(s().object("PlayerUnit-4"));
        EXPECT_EQ(still.x, 0);
        EXPECT_EQ(still.y, 0);
    }
}

TEST_F(AimingTest, AClickWithoutAPullDoesNotFireTheLastTurnsPullAgain) {
    startMatch(1);
    s().drag("PlayerUnit-4", -2, 0, kDragSeconds);
    ASSERT_TRUE(s().runUntil([&] { return state().opponentsTurn && !state().shootHappened; }, 3));
    s().drag("Player2Unit-4", 2, 0, kDragSeconds);
    ASSERT_TRUE(s().runUntil([&] { return state().playersTurn && !state().shootHappened; }, 3));
    s().click(s().screenPointOf(s().object("PlayerUnit-4").position()));
    EXPECT_EQ(shotsLogged(), 2);
    EXPECT_TRUE(state().canShoot);
}

TEST_F(AimingTest, TwoPlayersEachFlickOnlyOnTheirOwnTurnWithTheirOwnTeamPower) {
    startMatch(1);
    ASSERT_TRUE(state().playersTurn);

    // The second side's unit pressed on the first side's turn: nothing shows, nothing moves.
    s().holdDrag("Player2Unit-4", 2, 0, kDragSeconds);
    EXPECT_FALSE(anyAimVisualDrawn(s()));
    s().release(s().screenPointOf(s().object("Player2Unit-4").position() + Vec3{2, 0, 0}));
    EXPECT_EQ(shotsLogged(), 0);
    EXPECT_TRUE(state().canShoot);

    s().drag("PlayerUnit-4", 2, 0, kDragSeconds);
    ASSERT_TRUE(s().runUntil([&] { return state().opponentsTurn; }, 2));
    EXPECT_TRUE(state().canShoot);

    s().drag("PlayerUnit-5", -2, 0, kDragSeconds);
    EXPECT_EQ(shotsLogged(), 1);

    // Power 10: 24 × (10 / 35 + 1).
    s().drag("Player2Unit-4", 2, 0, kDragSeconds);
    ASSERT_EQ(shotsLogged(), 2);
    EXPECT_NEAR(*lastShotStrength(s()), 24.0f * (10.0f / 35 + 1), 1e-3f);
    EXPECT_LT(momentum(s().object("Player2Unit-4")).x, 0);
    EXPECT_EQ(state().playerShoots, 1);
    EXPECT_EQ(state().opponentShoots, 1);
    EXPECT_TRUE(state().shootHappened);

    // Back on the first side's turn, a tap on the second side's shooter (its last pull still
    // held) shoots nothing.
    ASSERT_TRUE(s().runUntil([&] { return state().playersTurn; }, 2));
    s().tapObject("Player2Unit-4");
    EXPECT_EQ(shotsLogged(), 2);
    EXPECT_TRUE(state().canShoot);
}

TEST_F(AimingTest, FanPointsAtThePullAndArrowAlongTheShot) {
    const Vec2 pulls[] = {{-2, 0}, {1.5f, 1.5f}, {0, -2.5f}, {-1, 2}};
    for (Vec2 pull : pulls) {
        SCOPED_TRACE(testing::Message() << "pull " << pull.x << ", " << pull.y);
        startMatch();
        GameObject& unit = s().object("PlayerUnit-4");
        Vec3 at = unit.position();
        s().holdDrag("PlayerUnit-4", pull.x, pull.y, kDragSeconds);
        ASSERT_TRUE(drawn(s(), "helperArrow") && drawn(s(), "shootCircle") && drawn(s(), "aimArrowBody"));

        Vec3 towardsPointer = normalized(Vec3{pull.x, pull.y, 0});
        EXPECT_GT(dot(artDirection(*s().scene().findWithTag("helperArrow")), towardsPointer), 0.999f);
        EXPECT_GT(dot(artDirection(*s().scene().findWithTag("aimArrowBody")), -towardsPointer), 0.999f);

        // Fan and circle sit just under the unit; the mirror marker lies ahead on the shot line.
        Vec3 fanAt = s().scene().findWithTag("helperArrow")->position();
        Vec3 circleAt = s().scene().findWithTag("shootCircle")->position();
        EXPECT_NEAR(distance(fanAt, at + Vec3{0, 0, 0.03f}), 0, 1e-4f);
        EXPECT_NEAR(distance(circleAt, at + Vec3{0, 0, 0.05f}), 0, 1e-4f);
        Vec3 mirror = s().scene().findWithTag("mouseHelperEnd")->position();
        EXPECT_NEAR(distance(mirror, at - Vec3{pull.x, pull.y, 0}), 0, 1e-3f);
    }
}

// Fan and ring share one size: log2(pull / 2 + 1) × 6.6 + 1, the pull held to 3.
TEST_F(AimingTest, PowerRingGrowsWithThePullUpToTheCap) {
    startMatch();
    const std::pair<float, float> pulls[] = {{1, 4.8608f}, {2.5f, 8.7214f}, {3, 9.7247f}, {4.5f, 9.7247f}};
    for (auto [pull, size] : pulls) {
        SCOPED_TRACE(pull);
        s().holdDrag("PlayerUnit-4", -pull, 0, kDragSeconds);
        EXPECT_NEAR(s().scene().findWithTag("shootCircle")->localScale().x, size, 1e-3f);
        EXPECT_NEAR(s().scene().findWithTag("shootCircle")->localScale().y, size, 1e-3f);
        EXPECT_NEAR(s().scene().findWithTag("helperArrow")->localScale().x, size, 1e-3f);
        cancelPull("PlayerUnit-4");
    }
    EXPECT_EQ(shotsLogged(), 0);
}

// Each side's rings show on its own turn, human or computer, and on nobody's while a goal is
// processed.
TEST_F(AimingTest, SelectionRingsMarkTheSideOnTurn) {
    const std::pair<int, const char*> modes[] = {{0, "Opponent-Player-1"}, {1, "Player2Unit-1"}};
    for (auto [mode, secondUnit] : modes) {
        SCOPED_TRACE(secondUnit);
        startMatch(mode);
        auto ringShown = [&](const char* unit) { return s().object(unit).children().front()->renderer()->visible; };
        EXPECT_TRUE(ringShown("PlayerUnit-1"));
        EXPECT_FALSE(ringShown(secondUnit));
        s().drag("PlayerUnit-4", -2, 0, kDragSeconds);
        ASSERT_TRUE(s().runUntil([&] { return state().opponentsTurn; }, 2));
        s().frames(1);
        EXPECT_FALSE(ringShown("PlayerUnit-1"));
        EXPECT_TRUE(ringShown(secondUnit));
        state().goalHappened = true;
        s().frames(1);
        EXPECT_FALSE(ringShown("PlayerUnit-1"));
        EXPECT_FALSE(ringShown(secondUnit));
    }
}

}  // namespace
}  // namespace tarvenia
