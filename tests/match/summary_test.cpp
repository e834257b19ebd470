// The summary on the result panel of a real match scene.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "match/global_game_manager.h"
#include "match/match_state.h"
#include "match/team_pictures.h"
#include "support/match_scenario.h"

namespace tarvenia {
namespace {

// Ordered row by row with the first side before the second; the list of expected values in the
// test that fills the counters relies on this order.
const char* const kSummaryTexts[] = {"SummaryP1Goals",  "SummaryP2Goals",  "SummaryP1Pass",         "SummaryP2Pass",
                                     "SummaryP1Shoots", "SummaryP2Shoots", "SummaryP1ShootsToGate", "SummaryP2ShootsToGate"};

// Despite the name, the match is still running once this is built. The settings go to the base
// first, because they must be in place before load(); then one frame runs and the computer is
// quieted, so that it does not disturb the counters. A test sets its goals and shots next and
// calls finish() last.
struct FinishedMatch : MatchScenario {
    explicit FinishedMatch(IntPrefs prefs) : MatchScenario(matchOptions(std::move(prefs))) {
        load();
        s.frames(1);
        quietComputer();
    }
    // Ends the match at the score the counters hold.
    void finish() {
        // The flag is raised before the call that handles the end, and one more frame runs before
        // a test reads the panel.
        state().gameIsFinished = true;
        manager().manageGameFinishState();
        s.frames(1);
    }
    std::string picture(const std::string& name) { return s.object(name).renderer()->picture; }
    // at() throws for an id beyond the list. A negative id turns into a huge index and throws as
    // well, so a bad id fails the test instead of reading past the end.
    std::string teamPicture(int id) { return availableTeamPictures(s.game()).at(std::size_t(id)); }
};

TEST(MatchSummary, MatchWithoutShotsShowsZeroInEveryRow) {
    FinishedMatch m({{"IsTournament", 2}, {"TournamentType", 1}});
    m.finish();
    for (const char* row : kSummaryTexts) EXPECT_EQ(m.text(row), "0") << row;
}

TEST(MatchSummary, FillsEachSideOnceFromTheCountersAtTheEnd) {
    FinishedMatch m({});
    MatchState& st = m.state();
    // The eight values all differ, so a row filled from the wrong counter or the wrong side cannot
    // pass.
    st.playerGoals = 3, st.opponentGoals = 1;
    st.playerPasses = 4, st.opponentPasses = 7;
    st.playerShoots = 12, st.opponentShoots = 9;
    st.playerShootToGate = 5, st.opponentShootToGate = 2;
    m.finish();
    const char* expected[] = {"3", "1", "4", "7", "12", "9", "5", "2"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(m.text(kSummaryTexts[i]), expected[i]) << kSummaryTexts[i];

    // The counter moves on after the panel was filled; a panel that read it on every frame would
    // show 40 within this second.
    st.playerShoots = 40;
    m.s.seconds(1);
    EXPECT_EQ(m.text("SummaryP1Shoots"), "12") << "filled once, while the panel stays up";
}

struct FlagCase {
    const char* match;
    int isTournament, gameMode;
    int expectedSecondTeam;
};

TEST(MatchSummary, SecondFlagIsTheOpponentInATournamentAndTheSecondPlayerInAFriendly) {
    const FlagCase cases[] = {{"tournament", 2, 0, 7},
                              {"any tournament flag but 0", 1, 0, 7},
                              {"two-player friendly", 0, 1, 9},
                              {"friendly against the computer", 0, 0, 9}};
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.match);
        // Three different teams are stored at once, so the badge shown tells which setting was
        // read: 7 for the opponent, 9 for the second player. A friendly against the computer reads
        // the second player's too.
        FinishedMatch m({{"IsTournament", c.isTournament}, {"TournamentType", 1}, {"GameMode", c.gameMode},
                         {"PlayerFlag", 3}, {"OpponentFlag", 7}, {"Player2Flag", 9}});
        m.finish();
        EXPECT_EQ(m.picture("SummaryP1Flag"), m.teamPicture(3));
        EXPECT_EQ(m.picture("SummaryP2Flag"), m.teamPicture(c.expectedSecondTeam));
    }
}

// With nothing stored, or an id without a badge, the panel shows the badges the units wore.
TEST(MatchSummary, FlagsMatchTheFieldWhenNoTeamOrAnUnknownTeamIsStored) {
    struct Case {
        const char* stored;
        std::vector<std::pair<std::string, int>> prefs;
    };
    const Case cases[] = {{"nothing", {}},
                          {"ids without a badge", {{"PlayerFlag", 500}, {"Player2Flag", -1}, {"OpponentFlag", -1}}},
                          {"a tournament opponent without a badge",
                           {{"IsTournament", 2}, {"TournamentType", 1}, {"OpponentFlag", 99}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        FinishedMatch m(c.prefs);
        m.finish();
        // The first side falls back to team 0 and the second to team 1, so the two still wear
        // different badges.
        EXPECT_EQ(m.picture("SummaryP1Flag"), m.teamPicture(0));
        // Comparing with the unit on the field as well makes sure that panel and field fall back
        // in the same way, not just that each shows some badge.
        EXPECT_EQ(m.picture("SummaryP1Flag"), m.picture("PlayerUnit-1"));
        EXPECT_EQ(m.picture("SummaryP2Flag"), m.teamPicture(1));
        EXPECT_EQ(m.picture("SummaryP2Flag"), m.picture("Opponent-Player-1"));
    }
}

// A shoot-out counts no passes: its panel has no passes row, the shots close up under the
// goals, and the coins the kicks won stand in the last row: 100 for a win against the computer.
TEST(MatchSummary, AShootOutShowsNoPassesAndTheCoinsWon) {
    struct Case {
        int mode;
        int playerGoals, opponentGoals;
        const char* coins;
    };
    const Case cases[] = {{0, 4, 2, "Coins won: 100"}, {0, 1, 3, "Coins won: 0"}, {0, 2, 2, "Coins won: 0"},
                          {1, 4, 2, "Coins won: 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.playerGoals << ":" << c.opponentGoals);
        // FinishedMatch would load an ordinary match in its constructor, so this starts from the
        // base and loads the shoot-out itself.
        MatchScenario m(matchOptions({{"IsPenalty", 1}, {"GameMode", c.mode}}));
        m.loadShootOut(1);
        m.s.frames(1);
        m.finishAt(c.playerGoals, c.opponentGoals);
        m.s.frames(2);
        // The row has to be absent and not merely blank, so it is looked up with a call that can
        // return nullptr.
        EXPECT_EQ(m.s.scene().findAny("SummaryCaptionPass"), nullptr);
        EXPECT_EQ(m.s.scene().findAny("SummaryP1Pass"), nullptr);
        auto y = [&](const char* name) { return m.s.object(name).localPosition().y; };
        // Each row sits 1.5 below the last: 2.2 - 1.5 = 0.7, then -0.8, then -2.3. No gap is left
        // where the passes would have been.
        EXPECT_FLOAT_EQ(y("SummaryCaptionShoots"), 0.7f) << "one row of 1.5 under the goals at 2.2";
        EXPECT_FLOAT_EQ(y("SummaryCaptionShootsToGate"), -0.8f);
        EXPECT_FLOAT_EQ(y("SummaryCoinsWon"), -2.3f);
        // Looked for as part of the text, so other words may stand around it. "Coins won: 0" does
        // not occur in "Coins won: 100", so the cases without a prize are still told apart.
        EXPECT_NE(m.text("SummaryCoinsWon").find(c.coins), std::string::npos) << m.text("SummaryCoinsWon");
        EXPECT_EQ(m.text("SummaryP1Goals"), std::to_string(c.playerGoals));
    }
}

// A match's panel counts the passes and has no coins row.
TEST(MatchSummary, AMatchShowsPassesAndNoCoinsRow) {
    FinishedMatch m({});
    m.finish();
    // This is the height the shots caption takes in a shoot-out; here the passes hold it.
    EXPECT_FLOAT_EQ(m.s.object("SummaryCaptionPass").localPosition().y, 0.7f);
    EXPECT_EQ(m.s.scene().findAny("SummaryCoinsWon"), nullptr);
}

}  // namespace
}  // namespace tarvenia
