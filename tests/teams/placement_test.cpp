// Placement of both sides in a real match scene: names, numbers, badges and the glides into a
// formation or onto a penalty spot.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "match/global_game_manager.h"
#include "match/match_state.h"
#include "play/ball_manager.h"
#include "play/player_controller.h"
#include "support/match_scenario.h"
#include "teams/formation_manager.h"
#include "teams/player_ai.h"

namespace tarvenia {
namespace {

constexpr int kFramesPerSecond = 60;

std::vector<std::string> badgeList(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("badge-" + std::to_string(i));
    return names;
}

// A match scene with a known badge list, loaded but not yet advanced by a frame.
struct Match : MatchScenario {
    explicit Match(ScenarioOptions options, int badges = 52) : MatchScenario(std::move(options)) {
        s.game().state<GlobalConfigData>().availableTeams = badgeList(badges);
        load();
    }
    PlayerAI& playerAI() { return *s.object("PlayerAI").getBehaviour<PlayerAI>(); }
};

void expectAt(const GameObject& unit, Vec3 spot) {
    SCOPED_TRACE(unit.name());
    Vec3 p = unit.position();
    EXPECT_EQ(p.x, spot.x);
    EXPECT_EQ(p.y, spot.y);
    EXPECT_EQ(p.z, spot.z);
}

Vec3 mirroredSpot(int formation, int unitIndex, float xSign) {
    Vec3 spot = FormationManager::getPositionInFormation(formation, unitIndex);
    return {spot.x * xSign, spot.y, spot.z};
}

TEST(TeamPlacement, UnitsAreNamedNumberedAndWearTheirTeamsBadge) {
    Match vsComputer(matchOptions({{"PlayerFlag", 7}, {"OpponentFlag", 12}}));
    Match twoPlayers(matchOptions({{"GameMode", 1}, {"PlayerFlag", 4}, {"Player2Flag", 30}}));
    for (int n = 1; n <= 5; ++n) {
        GameObject& first = vsComputer.unit("PlayerUnit-", n);
        EXPECT_EQ(first.getBehaviour<playerController>()->unitIndex, n);
        EXPECT_EQ(first.renderer()->picture, "badge-7");
        GameObject& computer = vsComputer.unit("Opponent-Player-", n);
        EXPECT_EQ(computer.getBehaviour<OpponentUnitController>()->unitIndex, n);
        EXPECT_EQ(computer.renderer()->picture, "badge-12");
        GameObject& second = twoPlayers.unit("Player2Unit-", n);
        EXPECT_EQ(second.getBehaviour<playerController>()->unitIndex, n);
        EXPECT_EQ(second.renderer()->picture, "badge-30");
        EXPECT_EQ(twoPlayers.unit("PlayerUnit-", n).renderer()->picture, "badge-4");
    }
    // Each mode leaves the absent side's units unnamed.
    EXPECT_EQ(vsComputer.s.scene().findAny("Player2Unit-1"), nullptr);
    EXPECT_EQ(twoPlayers.s.scene().findAny("Opponent-Player-1"), nullptr);
}

// With no team stored the first side wears team 0 and the second side team 1, whoever plays
// it; the second side's shot time still comes from team 0's rating (15 s + 9 s).
TEST(TeamPlacement, WithNoTeamsStoredTheSecondSideWearsTeamOneAndPlaysOnTeamZerosRating) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Match m(matchOptions({{"GameMode", mode}}));
        const char* second = mode == 1 ? "Player2Unit-" : "Opponent-Player-";
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(m.unit("PlayerUnit-", n).renderer()->picture, "badge-0");
            EXPECT_EQ(m.unit(second, n).renderer()->picture, "badge-1");
        }
        EXPECT_FLOAT_EQ(m.manager().p1ShootTime, 24);
        EXPECT_FLOAT_EQ(m.manager().p2ShootTime, 24);
    }
}

// The fallback is the badge the side wears when nothing is stored, so the sides still look apart.
TEST(TeamPlacement, TeamIdWithoutABadgeFallsBackToTheSidesUsualBadgeWithOneWarning) {
    struct Case {
        const char* key;
        int teamId;
        const char* unit;
        const char* badge;
    };
    const Case cases[] = {{"PlayerFlag", -1, "PlayerUnit-1", "badge-0"},
                          {"PlayerFlag", 3, "PlayerUnit-1", "badge-0"},  // one past the end of three badges
                          {"OpponentFlag", 99, "Opponent-Player-1", "badge-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.teamId));
        Match m(matchOptions({{c.key, c.teamId}}), 3);
        EXPECT_EQ(m.s.object(c.unit).renderer()->picture, c.badge);
        const std::string warning = "No badge for team id " + std::to_string(c.teamId);
        const std::vector<std::string> log = m.s.logLines();
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [&](const std::string& line) { return line.find(warning) != std::string::npos; }),
                  1);
        m.s.seconds(1.1);  // the glide goes on to its end
        EXPECT_TRUE(m.s.object(c.unit).colliderEnabled());
    }
}

TEST(TeamPlacement, GlidesEndExactlyOnTheFormationSpotsMirroredForTheSecondSide) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> prefs;
        const char* prefix;
        int formation;
        float xSign;
    };
    const Case cases[] = {
        {"first side", {{"PlayerFormation", 3}}, "PlayerUnit-", 3, 1},
        {"second human side", {{"GameMode", 1}, {"Player2Formation", 0}}, "Player2Unit-", 0, -1},
        {"computer", {{"OpponentFormation", 2}}, "Opponent-Player-", 2, -1},
        {"computer without a stored formation", {}, "Opponent-Player-", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match m(matchOptions(c.prefs));
        m.s.seconds(1.1);
        for (int i = 0; i < 5; ++i) expectAt(m.unit(c.prefix, i + 1), mirroredSpot(c.formation, i, c.xSign));
    }
    Match twoPlayers(matchOptions({{"GameMode", 1}}));
    twoPlayers.s.seconds(1.1);
    expectAt(twoPlayers.unit("PlayerUnit-", 1), {-15, -0.75f, -0.5f});
    expectAt(twoPlayers.unit("Player2Unit-", 1), {15, -0.75f, -0.5f});
    expectAt(twoPlayers.unit("Player2Unit-", 2), {10, 4.25f, -0.5f});
}

TEST(TeamPlacement, GlideEasesInWithCollidersOffUntilItHasEnded) {
    Match m(matchOptions({{"GameMode", 1}}));
    m.s.seconds(2);  // the kick-off glides are over
    PlayerAI& ai = m.playerAI();
    std::vector<GameObject*> units;
    std::vector<Vec3> starts;
    for (const auto* team : {&ai.playerTeam, &ai.player2Team})
        for (GameObject* unit : *team) {
            units.push_back(unit);
            starts.push_back(unit->position());
        }
    constexpr int kFormation = 3;
    ai.changeFormation(ai.playerTeam, kFormation, 1, 1);
    ai.changeFormation(ai.player2Team, kFormation, 1, -1);
    // The first step ran inside the call; a quarter of a second is that step and 14 frames more.
    m.s.frames(kFramesPerSecond / 4 - 1);
    for (std::size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(units[i]->name());
        // A quarter of the time: smoothstep(0.25) = 0.15625 of the way.
        float xSign = i < 5 ? 1.0f : -1.0f;
        Vec3 spot = mirroredSpot(kFormation, int(i % 5), xSign);
        EXPECT_NEAR(units[i]->position().x, starts[i].x + (spot.x - starts[i].x) * 0.15625f, 1e-3);
        EXPECT_NEAR(units[i]->position().y, starts[i].y + (spot.y - starts[i].y) * 0.15625f, 1e-3);
        EXPECT_FALSE(units[i]->colliderEnabled());
    }
    m.s.frames(kFramesPerSecond * 3 / 4 + 1);
    for (GameObject* unit : units) EXPECT_TRUE(unit->colliderEnabled()) << unit->name();
}

TEST(TeamPlacement, SlowGlideEndsOnTheFirstFrameAfterItsDuration) {
    Match m(matchOptions({}));
    m.s.seconds(1.5);
    const std::vector<GameObject*>& team = m.playerAI().playerTeam;
    // Speed 0.6: 1 / 0.6 s is 100 frames, the first of them the step inside the call.
    m.playerAI().changeFormation(team, 4, 0.6f, 1);
    m.s.frames(98);
    EXPECT_NE(team[1]->position().x, mirroredSpot(4, 1, 1).x);
    m.s.frames(1);
    for (int i = 0; i < 5; ++i) expectAt(*team[std::size_t(i)], mirroredSpot(4, i, 1));
    EXPECT_FALSE(team[0]->colliderEnabled());
    m.s.frames(1);
    for (GameObject* unit : team) EXPECT_TRUE(unit->colliderEnabled()) << unit->name();
}

TEST(TeamPlacement, ThreeUnitTeamUsesTheFirstThreeSpots) {
    Match m(matchOptions({{"GamePlayersNumber", 2}, {"PlayerFormation", 4}, {"OpponentFormation", 1}}));
    m.s.seconds(1.1);
    for (int i = 0; i < 3; ++i) {
        expectAt(m.unit("PlayerUnit-", i + 1), mirroredSpot(4, i, 1));
        expectAt(m.unit("Opponent-Player-", i + 1), mirroredSpot(1, i, -1));
    }
    EXPECT_EQ(m.playerAI().playerTeam.size(), 3u);
    EXPECT_EQ(m.s.scene().findAny("PlayerUnit-4"), nullptr);
    EXPECT_EQ(m.s.scene().findAny("Opponent-Player-4"), nullptr);
}

TEST(TeamPlacement, InAShootOutKickerAndKeeperTakeTheirSpotsAndKeepTheirDepth) {
    MatchScenario m(matchOptions({{"IsPenalty", 1}}));
    m.loadShootOut();
    const MatchState& match = m.s.game().state<MatchState>();
    GameObject& kicker = m.unit("PlayerUnit-", 1);
    GameObject& keeper = m.unit("Opponent-Player-", 1);
    const float kickerDepth = kicker.position().z, keeperDepth = keeper.position().z;
    m.s.seconds(1.1);
    expectAt(kicker, {match.playerDestination.x, match.playerDestination.y, kickerDepth});
    expectAt(keeper, {match.AIDestination.x, match.AIDestination.y, keeperDepth});
    EXPECT_TRUE(m.s.logged("Opponent-Player-1 position is fixed."));

    // The depth of the spot is ignored: the unit keeps its own.
    PlayerAI& players = *m.s.object("PlayerAI").getBehaviour<PlayerAI>();
    kicker.setPosition({0, -1, -0.3f});
    players.goToPosition(players.playerTeam, {4, 2, -9}, 1);
    m.s.seconds(1.1);
    expectAt(kicker, {4, 2, -0.3f});
}

}  // namespace
}  // namespace tarvenia
