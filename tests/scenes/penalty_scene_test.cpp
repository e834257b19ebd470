// The five penalty scenes as built, what their stored keys make of them, and a whole shoot-out
// played by the built-in player.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "match/match_state.h"
#include "support/match_scenario.h"
#include "teams/penalty_controller.h"

namespace tarvenia {
namespace {

constexpr double kLongestShootout = 120;  // ten kicks with a goal sequence each
constexpr double kLongestMatch = 200;     // an ordinary three-minute match and its end

int results(const Scenario& s) { return s.countLogged(" is the winner!!") + s.countLogged("We have a Draw!"); }

TEST(PenaltyScenes, EachLeagueHasOneGoalAtPlusXCarryingBothTriggers) {
    for (int league = 1; league <= 5; ++league) {
        SCOPED_TRACE(league);
        std::string scene = "PenaltyLeague_" + std::to_string(league);
        Scenario s(matchOptions({{"IsPenalty", 1}}));
        s.start(scene);
        s.frames(1);
        EXPECT_EQ(s.scene().name(), scene);
        EXPECT_GT(s.object("PlayerGoalTrigger").position().x, 15);
        EXPECT_GT(s.object("OpponentGoalTrigger").position().x, 15);
        EXPECT_NE(s.scene().findWithTag("MainCamera"), nullptr);
        const auto& controller = *s.object("PenaltyController").getBehaviour<PenaltyController>();
        EXPECT_EQ(controller.player1Lights.size(), 5u);
        EXPECT_EQ(controller.player2Lights.size(), 5u);
        EXPECT_EQ(s.scene().findAllWithTag("Player").size(), 1u) << "one unit a side takes part";
        EXPECT_EQ(s.scene().findAllWithTag("Opponent").size(), 1u);
        EXPECT_TRUE(s.game().state<MatchState>().isPenaltyKick);
    }
}

// Without the stored penalty flag a penalty scene is a shoot-out only when the stored penalty
// league names that very scene's league, 1 to 5; 100 stands for none.
TEST(PenaltyScenes, AStoredPenaltyLeagueMakesOnlyItsOwnSceneAShootout) {
    struct Case {
        int sceneLeague, storedLeague;
        bool shootout;
    };
    const Case cases[] = {{1, 1, true},  {3, 3, true},  {5, 5, true},   {2, 3, false},
                          {3, 2, false}, {5, 4, false}, {1, 100, false}, {1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.sceneLeague << ", stored " << c.storedLeague);
        Scenario s(matchOptions({{"IsPenalty", 0}, {"PenaltyModeLeague", c.storedLeague}}));
        s.start("PenaltyLeague_" + std::to_string(c.sceneLeague));
        s.frames(1);
        EXPECT_EQ(s.game().state<MatchState>().isPenaltyKick, c.shootout);
        EXPECT_EQ(s.object("PenaltyBoard").activeSelf(), c.shootout);
        EXPECT_EQ(s.countLogged("PenaltyModeLeague"), 0) << "every value here is a valid one";
    }
}

// Bad stored values: one word in the log, no crash, and whatever the scene then plays ends with
// one result. A penalty league's own scene is a shoot-out; any other keys play an ordinary match.
TEST(PenaltyScenes, BadStoredKeysGiveOneWarningAndOneResult) {
    struct Case {
        const char* name;
        IntPrefs ints;
        StringPrefs strings;
        const char* badKey;
        bool shootout;
    };
    const Case cases[] = {
        {"IsPenalty out of range in its league's scene", {{"IsPenalty", 7}, {"PenaltyModeLeague", 2}}, {}, "IsPenalty",
         true},
        {"IsPenalty a word in its league's scene", {{"PenaltyModeLeague", 2}}, {{"IsPenalty", "yes"}}, "IsPenalty", true},
        {"PenaltyModeLeague out of range", {{"IsPenalty", 1}, {"PenaltyModeLeague", 9}}, {}, "PenaltyModeLeague", true},
        {"PenaltyModeLeague negative, no penalty flag", {{"IsPenalty", 0}, {"PenaltyModeLeague", -3}}, {},
         "PenaltyModeLeague", false},
        {"PenaltyModeLeague a word, no penalty flag", {{"IsPenalty", 0}}, {{"PenaltyModeLeague", "two"}},
         "PenaltyModeLeague", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioOptions options = matchOptions(c.ints, c.strings);
        options.autoplay = true;
        Scenario s(options);
        s.start("PenaltyLeague_2");
        s.frames(1);
        EXPECT_EQ(s.game().state<MatchState>().isPenaltyKick, c.shootout);
        EXPECT_EQ(s.object("PenaltyBoard").activeSelf(), c.shootout);
        ASSERT_TRUE(s.runUntil([&] { return results(s) > 0; }, c.shootout ? kLongestShootout : kLongestMatch));
        s.seconds(5);
        EXPECT_EQ(results(s), 1);
        EXPECT_EQ(s.countLogged(c.badKey), 1) << "one warning naming the key";
        if (c.shootout) {
            EXPECT_EQ(s.game().state<PenaltyState>().penaltyRound, 11);
        }
    }
}

// The built-in player kicks on its rounds and keeps goal on the others by dragging its keeper;
// with two players it plays both sides. Ten kicks, every light lit, one result.
TEST(PenaltyScenes, TheBuiltInPlayerPlaysAWholeShootout) {
    struct Case {
        const char* name;
        IntPrefs prefs;
        const char* secondKicker;
    };
    const Case cases[] = {{"against the computer", {}, "Opponent-Player-1 shot the ball"},
                          {"two players", {{"GameMode", 1}}, "Player2Unit-1 shot the ball"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IntPrefs prefs = {{"IsPenalty", 1}, {"PenaltyModeLeague", 2}};
        prefs.insert(prefs.end(), c.prefs.begin(), c.prefs.end());
        ScenarioOptions options = matchOptions(prefs);
        options.autoplay = true;
        Scenario s(options);
        s.start("PenaltyLeague_2");
        ASSERT_TRUE(s.runUntil([&] { return results(s) > 0; }, kLongestShootout));
        s.seconds(5);
        EXPECT_EQ(results(s), 1);
        EXPECT_EQ(s.countLogged("PlayerUnit-1 shot the ball"), 5);
        EXPECT_EQ(s.countLogged(c.secondKicker), 5);
        EXPECT_EQ(s.countLogged("objectHit: PlayerUnit-1"), 5) << "it took its keeper on each of the other kicks";
        EXPECT_TRUE(s.logged("Drag Player pos: "));
        const PenaltyState& kicks = s.game().state<PenaltyState>();
        EXPECT_EQ(kicks.p1ResultArray.size(), 5u);
        EXPECT_EQ(kicks.p2ResultArray.size(), 5u);
        const auto& controller = *s.object("PenaltyController").getBehaviour<PenaltyController>();
        for (const auto* lights : {&controller.player1Lights, &controller.player2Lights})
            for (const GameObject* light : *lights) EXPECT_NE(light->renderer()->picture, controller.resultMat[0]);
        EXPECT_TRUE(s.object("GameStatusPlane").activeInHierarchy());
    }
}

}  // namespace
}  // namespace tarvenia
