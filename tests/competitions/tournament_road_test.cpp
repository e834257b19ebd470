// The built-in player on the road of a tournament: it starts the bracket's match, plays it,
// goes on from the result panel (to extra time and penalties after a draw) and back to the
// bracket, until the run ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The bracket hands its match over in a fixed order: the two teams, the three names, the mode.
TEST(TournamentRoad, TheMatchIsHandedOverInItsOrder) {
    const std::vector<std::string> handOver = {"PlayerFlag",  "OpponentFlag",   "Player1Name",
                                               "Player2Name", "PlayerOpponent", "GameMode"};
    ScenarioOptions options = matchOptions({{"PlayerFlag", 7}, {"GameMode", 1}}, {{"Player1Name", "Ana"}});
    Scenario s(options);
    s.start("TournamentLeague_1");
    s.frames(1);
    s.tapObject("BtnStart");
    ASSERT_TRUE(s.runUntil([&] { return s.scene().name() == "GameLeague_1"; }, 2));
    s.frames(1);
    EXPECT_EQ(keysInWriteOrder(s.dataDir(), handOver), handOver);
    EXPECT_EQ(s.prefs().getInt("GameMode", -1), 0);
}

// No mode keys are stored beforehand: the bracket's hand-over makes its match a tournament
// match. The run ends at the menu or the cups table (left out, so the run stops there); a match
// drawn after extra time is decided in the penalty scene and goes back to the bracket.
TEST(TournamentRoad, TheBuiltInPlayerPlaysARunFromTheBracketToItsEnd) {
    int shootoutsPlayed = 0;
    for (std::uint64_t seed : {4, 65}) {
        SCOPED_TRACE(seed);
        ScenarioOptions options;
        options.autoplay = true;
        options.seed = seed;
        options.withoutScenes = {"Menu", "Cups_Table"};
        Scenario s(options);
        s.start("TournamentLeague_1");
        auto ended = [&] { return s.logged("we have lost brother") || s.logged("League 1 cup won"); };
        ASSERT_TRUE(s.runUntil(ended, kLongestRun));

        const int matches = s.countLogged("League 1 tournament match: ");
        const int draws = s.countLogged("We have a Draw!");
        const int shootouts = s.countLogged("Scene \"PenaltyLeague_1\" loaded");
        shootoutsPlayed += shootouts;
        EXPECT_GE(matches, 1);
        EXPECT_EQ(s.countLogged("Scene \"GameLeague_1\" loaded") + shootouts, matches + draws)
            << "a draw goes to extra time, a second one to penalties";
        EXPECT_EQ(s.countLogged(" is the winner!!") + s.countLogged("We have a Draw!"), matches + draws);
        EXPECT_EQ(s.countLogged("Scene \"TournamentLeague_1\" loaded"), matches + 1);
        s.seconds(2);
        EXPECT_TRUE(s.logged("Scene \"Menu\" does not exist") || s.logged("Scene \"Cups_Table\" does not exist"));
        EXPECT_EQ(s.scene().name(), "TournamentLeague_1") << "the screen asked for nothing more";
    }
    EXPECT_GE(shootoutsPlayed, 1) << "with seed 65 the extra time is drawn too";
}

// Three rounds settled by the developer keys and the final played and won: the cup is taken to
// the cups table, and back on the menu the counters show it.
TEST(TournamentRoad, AWonFinalEndsOnTheCupsTableAndTheMenuCountsTheCup) {
    MatchScenario m(matchOptions({{"LeagueCupText_1", 2}, {"PlayerMoney", 700}}));
    m.s.game().settings().set("dev", "1");
    m.s.start("TournamentLeague_1");
    m.s.frames(1);
    for (int round = 0; round < 3; ++round) {
        m.s.key(*KeyCode::fromName("W"));  // wins the round and shows the bracket again
        m.s.frames(1);
    }
    ASSERT_EQ(m.s.prefs().getInt("torunamentLevel_League_1"), 3);
    auto on = [&](const char* scene) { return m.s.runUntil([&] { return m.s.scene().name() == scene; }, 3); };
    m.s.tapObject("BtnStart");
    ASSERT_TRUE(on("GameLeague_1"));
    finishTournamentMatch(m, 1, 0);
    std::optional<std::string> onward = mainPathOf(m.s.scene());
    ASSERT_TRUE(onward);
    m.s.tapObject(*onward);
    ASSERT_TRUE(on("TournamentLeague_1"));
    m.s.frames(1);
    const int coins = m.s.prefs().getInt("PlayerMoney");

    m.s.tapObject("BtnStart");
    ASSERT_TRUE(on("Cups_Table"));
    m.s.frames(1);
    EXPECT_EQ(m.s.text("LeagueCupText_1"), "<b>3</b>");
    EXPECT_EQ(m.s.prefs().getInt("PlayerMoney"), coins + 5000);
    EXPECT_EQ(m.s.text("CoinCounterValue"), "<b>" + std::to_string(coins + 5000) + "</b>");
    m.s.seconds(1.05);
    m.s.tapObject("GoBack");
    ASSERT_TRUE(on("Menu"));
    m.s.frames(1);
    EXPECT_EQ(m.s.text("CupCounterValue"), "<b>3</b>");
    EXPECT_EQ(m.s.text("CoinCounterValue"), "<b>" + std::to_string(coins + 5000) + "</b>");
}

// A drawn shoot-out is left by the continue button like a drawn match: a match not won.
TEST(TournamentRoad, AShootoutOfATournamentMatchGoesBackToTheBracket) {
    ScenarioOptions options = matchOptions(
        {{"IsTournament", 2}, {"TournamentType", 1}, {"IsPenalty", 1}, {"PenaltyMode", 1}, {"PenaltyModeLeague", 100}});
    options.autoplay = true;
    options.withoutScenes = {"Menu"};
    Scenario s(options);
    s.start("PenaltyLeague_1");
    ASSERT_TRUE(s.runUntil([&] { return s.scene().name() == "TournamentLeague_1"; }, 150));
    EXPECT_EQ(s.countLogged("Penalty Round: 11"), 1);
    EXPECT_EQ(s.countLogged(" is the winner!!") + s.countLogged("We have a Draw!"), 1);
    EXPECT_EQ(s.prefs().getInt("torunamentLevel_League_1"), 1);
    EXPECT_EQ(s.prefs().getInt("IsPenalty", -1), 0);
}

}  // namespace
}  // namespace tarvenia
