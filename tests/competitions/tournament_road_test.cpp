// The built-in player on the road of a tournament: it starts the bracket's match, plays it,
// goes on from the result panel (to extra time and penalties after a draw) and back to the
// bracket, until the run ends.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/screen_controller.h"
#include "support/match_scenario.h"

namespace tarvenia {
namespace {

constexpr double kLongestRun = 1500;  // four matches with extra time, in game seconds

// The running match, with a computer that never shoots, ended at this score.
void finishTournamentMatch(MatchScenario& m, int playerGoals, int opponentGoals) {
    m.s.frames(1);
    m.quietComputer();
    m.finishAt(playerGoals, opponentGoals);
    m.s.seconds(1);
}

TEST(TournamentRoad, ADrawnMatchIsPlayedOnToExtraTimeThenPenalties) {
    MatchScenario m(matchOptions({{"IsTournament", 2}, {"TournamentType", 1}}));
    m.load();
    m.s.frames(1);
    EXPECT_EQ(mainPathOf(m.s.scene()), std::nullopt) << "nothing to tap while the match runs";
    finishTournamentMatch(m, 2, 2);
    EXPECT_EQ(mainPathOf(m.s.scene()), std::optional<std::string>("BtnExtraTime"));
    m.s.tapObject("BtnExtraTime");
    finishTournamentMatch(m, 2, 2);
    EXPECT_EQ(mainPathOf(m.s.scene()), std::optional<std::string>("BtnPenalty"));
}

TEST(TournamentRoad, AWonMatchGoesOnByTheLeaguesContinueButton) {
    MatchScenario m(matchOptions({{"IsTournament", 2}, {"TournamentType", 3}}));
    m.load(3);
    finishTournamentMatch(m, 3, 1);
    EXPECT_EQ(mainPathOf(m.s.scene()), std::optional<std::string>("ContinueTournamentBtnLeague_3"));
}

// No mode keys are stored beforehand: the bracket's hand-over makes its match a tournament
// match. The run ends at the menu or the cups table; a match drawn after extra time stops it
// at the penalty scene, which does not exist yet.
TEST(TournamentRoad, TheBuiltInPlayerPlaysARunFromTheBracketToItsEnd) {
    ScenarioOptions options;
    options.autoplay = true;
    options.seed = 4;
    options.withoutScenes = {"Menu", "PenaltyLeague_1"};
    Scenario s(options);
    s.start("TournamentLeague_1");
    const std::string penaltyMissing = "Scene \"PenaltyLeague_1\" does not exist";
    auto stopped = [&] {
        return s.logged("we have lost brother") || s.logged("League 1 cup won") || s.logged(penaltyMissing);
    };
    ASSERT_TRUE(s.runUntil(stopped, kLongestRun));

    const int matches = s.countLogged("League 1 tournament match: ");
    const int draws = s.countLogged("We have a Draw!");
    EXPECT_GE(matches, 1);
    EXPECT_EQ(s.countLogged("Scene \"GameLeague_1\" loaded"), matches + draws) << "a draw goes to extra time";
    if (s.logged(penaltyMissing)) return;
    EXPECT_EQ(s.countLogged(" is the winner!!"), matches) << "every match was played to a result";
    EXPECT_EQ(s.countLogged("Scene \"TournamentLeague_1\" loaded"), matches + 1);
    s.seconds(2);
    EXPECT_TRUE(s.logged("Scene \"Menu\" does not exist") || s.logged("Scene \"Cups_Table\" does not exist"));
    EXPECT_EQ(s.scene().name(), "TournamentLeague_1") << "the screen asked for nothing more";
}

}  // namespace
}  // namespace tarvenia
