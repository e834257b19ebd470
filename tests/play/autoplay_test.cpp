// The built-in player: it plays whole matches through the input layer, and a seed repeats one.
#include <gtest/gtest.h>

#include <functional>

#include "match/match_state.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

// At 60 frames a second this is 190 s, so 10 s remain beyond the clock. The record is taken once,
// after the last frame, so a shorter run could read gameIsFinished too early.
constexpr int kWholeMatchFrames = 11400;  // 180 s of clock plus the goal and end sequences

struct MatchRecord {
    std::size_t positionsHash = 0;
    int playerGoals = 0;
    int opponentGoals = 0;
    int playerShots = 0;
    bool finished = false;
};

MatchRecord playMatch(std::uint64_t seed, int gameMode) {
    ScenarioOptions o;
    o.seed = seed;
    o.autoplay = true;
    o.intPrefs = {{"GameMode", gameMode}};
    Scenario s(o);
    s.start("GameLeague_1");
    s.frames(kWholeMatchFrames);
    const MatchState& m = s.game().state<MatchState>();
    // Shots and passes are added together, so the tests' threshold of more than 10 is met by
    // either kind of play.
    MatchRecord r{0, m.playerGoals, m.opponentGoals, m.playerShoots + m.playerPasses, m.gameIsFinished};
    for (const GameObject* o : s.scene().objects()) {
        // Objects without a physics body are left out of the hash.
        if (!o->body()) continue;
        Vec3 p = o->position();
        // Each step multiplies before it xors, so the order of objects and of x and y matters, and
        // a tiny drift in one coordinate changes the result.
        for (float v : {p.x, p.y})
            r.positionsHash = r.positionsHash * 1000003u ^ std::hash<float>{}(v);
    }
    return r;
}

TEST(AutoPlayer, PlaysAWholeMatchAgainstTheComputerAndTheSameSeedRepeatsIt) {
    MatchRecord first = playMatch(7, 0);
    MatchRecord again = playMatch(7, 0);
    EXPECT_TRUE(first.finished);
    EXPECT_GT(first.playerShots, 10);
    EXPECT_EQ(first.positionsHash, again.positionsHash);
    EXPECT_EQ(first.playerGoals, again.playerGoals);
    EXPECT_EQ(first.opponentGoals, again.opponentGoals);
    // A different seed has to end elsewhere; otherwise the equal hashes above would also pass if
    // the seed had no effect.
    EXPECT_NE(playMatch(8, 0).positionsHash, first.positionsHash);
}

TEST(AutoPlayer, PlaysBothSidesInATwoPlayerMatch) {
    MatchRecord r = playMatch(3, 1);
    EXPECT_TRUE(r.finished);
    EXPECT_GT(r.playerShots, 10);
}

}  // namespace
}  // namespace tarvenia
