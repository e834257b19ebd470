// The computer's shot in a real match scene: units and ball placed by hand, the turn handed to
// the computer, then which unit is flicked, where, how hard, and what follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "match/global_game_manager.h"
#include "match/match_state.h"
#include "platform/physics.h"
#include "support/match_scenario.h"
#include "teams/opponent_ai.h"

namespace tarvenia {
namespace {

constexpr const char* kUnitName = "Opponent-Player-";
constexpr const char* kShotPhrase = " shot the ball with a power of ";
constexpr Vec3 kBall{0, -1, -0.5f};
// Spots well in front of the ball (smaller x) and clear of the player's formation.
const std::vector<Vec3> kInFrontOfTheBall{{-1, 4, -0.5f}, {-2, -5, -0.5f}, {-6, 6, -0.5f}, {-7, -8, -0.5f},
                                          {-12, 7, -0.5f}};

constexpr double kShotWait = 1.0;  // from the turn's start to the flick
constexpr double kShortestPenaltyWait = 2.5, kLongestPenaltyWait = 5.0;  // on top of it, in a shoot-out
constexpr double kPostShot = 1.6;  // from the flick to the hand-over
// Either side of a moment: a frame before it, and the frame after the one it falls on.
constexpr double kJustBefore = 0.02, kJustAfter = 0.05;

// A match against the computer, past its kick-off glides, with the computer's units and the
// ball put where a test wants them.
enum class Where { MatchScene, PenaltyScene };

struct ComputerTurn : MatchScenario {
    explicit ComputerTurn(ScenarioOptions options = {}, Where where = Where::MatchScene)
        : MatchScenario(std::move(options)) {
        where == Where::MatchScene ? load() : loadShootOut();
        s.seconds(1.5);
    }

    GameObject& unit(int number) { return MatchScenario::unit(kUnitName, number); }
    OpponentAI& ai() { return *s.object("OpponentAI").getBehaviour<OpponentAI>(); }

    void place(const std::vector<Vec3>& units, Vec3 ballSpot = kBall) {
        for (std::size_t i = 0; i < units.size(); ++i) putAtRest(unit(int(i) + 1), units[i]);
        putAtRest(ball(), ballSpot);
    }
    // The player's time has run out: the computer's turn begins.
    void handTurnToComputer() { manager().setNewRound(1); }

    std::vector<std::string> shotLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : s.logLines())
            if (line.rfind(kUnitName, 0) == 0 && line.find(kShotPhrase) != std::string::npos) lines.push_back(line);
        return lines;
    }
    bool shot() const { return !shotLines().empty(); }
    bool waitForShot(double seconds) { return s.runUntil([this] { return shot(); }, seconds); }
    std::string shooter() const {
        std::string line = shotLines().at(0);
        return line.substr(0, line.find(kShotPhrase));
    }
    float power() const {
        std::string line = shotLines().at(0);
        return std::stof(line.substr(line.find(kShotPhrase) + std::string(kShotPhrase).size()));
    }
    Vec2 velocityOf(int number) { return unit(number).body()->velocity(); }

    static void putAtRest(GameObject& object, Vec3 spot) {
        object.setPosition(spot);
        object.body()->setVelocity({0, 0});
        object.body()->setAngularVelocity(0);
    }
};

ScenarioOptions withPrefs(IntPrefs prefs, std::uint64_t seed = 1) { return matchOptions(std::move(prefs), {}, seed); }

std::vector<Vec3> shooterAmongUnitsInFront(Vec3 shooter) {
    std::vector<Vec3> units{shooter};
    units.insert(units.end(), kInFrontOfTheBall.begin(), kInFrontOfTheBall.end() - 1);
    return units;
}

TEST(ComputerShot, ShootsOnceASecondAfterItsTurnBeginsAndHandsTheTurnBack) {
    ComputerTurn t;
    t.place(shooterAmongUnitsInFront({4, -1, -0.5f}));
    EXPECT_FALSE(t.state().opponentCanShoot);
    t.handTurnToComputer();
    t.s.seconds(kShotWait - kJustBefore);
    EXPECT_FALSE(t.shot());
    EXPECT_FALSE(t.state().opponentCanShoot);  // cleared when the shot began
    ASSERT_TRUE(t.waitForShot(kJustBefore + kJustAfter));
    EXPECT_TRUE(t.state().shootHappened);

    // The turn stays the computer's until the post-shot sequence passes it on 1.6 s later; no
    // second shot.
    t.s.seconds(kPostShot - kJustBefore);
    EXPECT_TRUE(t.state().opponentsTurn);
    EXPECT_EQ(t.shotLines().size(), 1u);
    t.s.seconds(kJustBefore + kJustAfter);
    EXPECT_TRUE(t.state().playersTurn);
    EXPECT_EQ(t.state().round, 1);
    EXPECT_EQ(t.shotLines().size(), 1u);
}

TEST(ComputerShot, NearestUnitBehindTheBallShootsAndTheLaterWinsATie) {
    ComputerTurn t;
    // Unit 1 is nearest but exactly 1.5 beyond the ball; units 2 and 4 are equally near.
    t.place({{1.5f, -1, -0.5f}, {4, 2, -0.5f}, {-5, 5, -0.5f}, {4, -4, -0.5f}, {-8, -6, -0.5f}});
    t.handTurnToComputer();
    ASSERT_TRUE(t.waitForShot(1.5));
    EXPECT_EQ(t.shooter(), "Opponent-Player-4");
    for (int n : {1, 2, 3, 5}) {
        Vec2 v = t.velocityOf(n);
        EXPECT_EQ(v.x, 0) << n;
        EXPECT_EQ(v.y, 0) << n;
    }
}

TEST(ComputerShot, WithNoUnitBehindTheBallAnyUnitMayShoot) {
    std::set<std::string> shooters;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        ComputerTurn t(withPrefs({}, seed));
        t.place(kInFrontOfTheBall);
        t.handTurnToComputer();
        ASSERT_TRUE(t.waitForShot(1.5)) << "seed " << seed;
        shooters.insert(t.shooter());
    }
    EXPECT_GT(shooters.size(), 1u);
    for (const std::string& name : shooters) EXPECT_EQ(name.rfind(kUnitName, 0), 0u) << name;
}

TEST(ComputerShot, AimStrengthAndStatisticsFollowTheShootersPlaceAndTheSecondSidesTeam) {
    struct Case {
        const char* name;
        int player2Flag;  // team 0 has power 10, team 11 power 7
        float shootPower;
        Vec3 shooter;
        Vec2 direction;
        float power;
        const char* yDiffLine;
        bool countsAsShot;
    };
    const float diagonal = std::sqrt(0.5f);
    const Case cases[] = {
        // Level with the ball: straight at its centre; 40 × (10/35 + 1) = 51.43, cut to 82 %.
        {"level, strongest team", 0, 40, {4, -1, -0.5f}, {-1, 0}, 42.1714f, "Y differential for shooter is: 0",
         true},
        // 3 below the ball: aim d / 1.6 = 1 above its centre, at (0, 0); 40 × 1.2 = 48, cut.
        {"well below, weak team", 11, 40, {4, -4, -0.5f}, {-diagonal, diagonal}, 39.36f,
         "Y differential for shooter is: -3", true},
        // A weak base power stays a pass: 10 × 1.2857.
        {"soft flick", 0, 10, {4, -1, -0.5f}, {-1, 0}, 12.8571f, "Y differential for shooter is: 0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComputerTurn t(withPrefs({{"Player2Flag", c.player2Flag}}));
        t.ai().shootPower = c.shootPower;
        t.place(shooterAmongUnitsInFront(c.shooter));
        t.handTurnToComputer();
        ASSERT_TRUE(t.waitForShot(1.5));
        EXPECT_EQ(t.shooter(), "Opponent-Player-1");
        EXPECT_NEAR(t.power(), c.power, 1e-3);
        EXPECT_TRUE(t.s.logged(c.yDiffLine));
        EXPECT_TRUE(t.s.logged("straightAngleDifferential: "));
        Vec2 v = t.velocityOf(1);
        float speed = std::hypot(v.x, v.y);
        EXPECT_NEAR(v.x / speed, c.direction.x, 1e-4);
        EXPECT_NEAR(v.y / speed, c.direction.y, 1e-4);
        EXPECT_EQ(t.state().opponentShoots, c.countsAsShot ? 1 : 0);
        EXPECT_EQ(t.state().opponentPasses, c.countsAsShot ? 0 : 1);
    }
}

// The whistle blows while the computer thinks: no shot follows, so the match's count and the
// result panel's agree.
TEST(ComputerShot, AWaitOverTheFinalWhistleEndsWithNoShot) {
    ComputerTurn t(withPrefs({{"Player2Flag", 0}}));
    t.place(shooterAmongUnitsInFront({4, -1, -0.5f}));
    t.handTurnToComputer();
    t.s.seconds(kShotWait / 2);
    t.finishAt(0, 0);
    t.s.seconds(kShotWait + kJustAfter);
    EXPECT_FALSE(t.shot());
    EXPECT_EQ(t.state().opponentShoots + t.state().opponentPasses, 0);
    EXPECT_EQ(t.velocityOf(1).x, 0);
    t.s.seconds(3);
    EXPECT_EQ(t.text("SummaryP2Shoots"), "0");
    EXPECT_EQ(t.state().opponentShoots, 0) << "nor later";
}

TEST(ComputerShot, PenaltyKickWaitsLongerAndAlwaysHasStrength38) {
    std::set<int> waitFrames;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ComputerTurn t(withPrefs({{"IsPenalty", 1}, {"Player2Flag", 0}}, seed), Where::PenaltyScene);
        t.handTurnToComputer();
        std::int64_t begun = t.s.game().frameCount();
        t.s.seconds(kShotWait + kShortestPenaltyWait - kJustBefore);
        EXPECT_FALSE(t.shot());
        ASSERT_TRUE(t.waitForShot(kLongestPenaltyWait - kShortestPenaltyWait + kJustBefore + kJustAfter));
        waitFrames.insert(int(t.s.game().frameCount() - begun));
        EXPECT_NEAR(t.power(), 38, 1e-4);
        EXPECT_EQ(t.state().opponentShoots, 1);
    }
    EXPECT_GT(waitFrames.size(), 1u);  // the extra wait is drawn afresh for each kick
}

// The easy computer: 1.5 s more to think and its aim turned by a draw of up to 10 degrees either
// way; the normal one flicks straight at the ball from right behind it.
TEST(ComputerShot, TheEasyComputerWaitsLongerAndAimsWithinTenDegrees) {
    constexpr double kEasyWait = kShotWait + 1.5;
    constexpr float kSpreadDegrees = 10;
    float widest = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ComputerTurn t(withPrefs({{"options.computer-skill", 1}}, seed));
        t.place(shooterAmongUnitsInFront({4, -1, -0.5f}));
        t.handTurnToComputer();
        t.s.seconds(kEasyWait - kJustBefore);
        EXPECT_FALSE(t.shot());
        ASSERT_TRUE(t.waitForShot(kJustBefore + kJustAfter));
        Vec2 v = t.velocityOf(1);
        float offLine = std::fabs(std::atan2(v.y, -v.x)) * 180 / 3.14159265f;
        EXPECT_LE(offLine, kSpreadDegrees);
        widest = std::max(widest, offLine);
    }
    EXPECT_GT(widest, 1.0f) << "the aim is drawn afresh, not kept straight";

    ComputerTurn normal;
    normal.place(shooterAmongUnitsInFront({4, -1, -0.5f}));
    normal.handTurnToComputer();
    ASSERT_TRUE(normal.waitForShot(kShotWait + kJustAfter));
    EXPECT_EQ(normal.velocityOf(1).y, 0);
}

}  // namespace
}  // namespace tarvenia
