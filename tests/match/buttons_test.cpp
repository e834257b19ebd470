// The result panel's buttons in a real match scene: extra time, penalties and the continue
// buttons of the five leagues.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "match/global_game_manager.h"
#include "match/match_state.h"
#include "support/match_scenario.h"
#include "support/screen_checks.h"
#include "teams/penalty_controller.h"

namespace tarvenia {
namespace {

constexpr double kLeaveWait = 0.5;  // the continue buttons leave this long after the tap

struct TournamentMatch : MatchScenario {
    explicit TournamentMatch(int league, IntPrefs extraPrefs = {})
        : MatchScenario(options(league, std::move(extraPrefs))), league(league) {
        load(league);
        s.frames(1);
        quietComputer();
    }
    static ScenarioOptions options(int league, IntPrefs extraPrefs) {
        IntPrefs prefs = {{"IsTournament", 2}, {"TournamentType", league}, {"GameMode", 0}};
        prefs.insert(prefs.end(), extraPrefs.begin(), extraPrefs.end());
        ScenarioOptions options = matchOptions(std::move(prefs));
        options.withoutScenes = {"Menu"};
        return options;
    }
    std::string continueButton() const { return "ContinueTournamentBtnLeague_" + std::to_string(league); }
    int pref(const std::string& key) { return s.prefs().getInt(key, -1); }
    int interstitials() { return s.interstitials(); }
    int taps() { return int(std::count(s.audio().played().begin(), s.audio().played().end(), "tap")); }
    bool inBracket() { return s.scene().name() == "TournamentLeague_" + std::to_string(league); }
    // The match ends at this score; then the whistle is left to end.
    void finishAt(int playerGoals, int opponentGoals) {
        MatchScenario::finishAt(playerGoals, opponentGoals);
        s.seconds(3);
    }

    int league;
};

TEST(ExtraTimeButton, ReloadsTheMatchWithTheDrawnScoreFromTheFirstFrame) {
    TournamentMatch m(1);
    m.finishAt(2, 2);
    ASSERT_TRUE(m.s.shown("BtnExtraTime"));
    m.s.markStore();
    m.s.tapObject("BtnExtraTime");
    EXPECT_EQ(m.s.record().requests(), std::vector<std::string>{"scene GameLeague_1"}) << "at once, no interstitial";
    EXPECT_EQ(m.s.storedKeysSinceMark(), (std::vector<std::string>{"ExtratimeNumber", "IsPenalty"}));

    EXPECT_EQ(m.s.scene().name(), "GameLeague_1");
    EXPECT_LT(m.s.scene().time(), 0.1) << "a fresh load of the match scene";
    m.s.frames(1);
    EXPECT_EQ(m.text("PlayerGoalsText"), "2");
    EXPECT_EQ(m.text("OpponentGoalsText"), "2");
    EXPECT_EQ(m.text("TimeText"), "03 : 00");
    EXPECT_FALSE(m.state().gameIsFinished);
    EXPECT_EQ(m.pref("ExtratimeNumber"), 1);
    EXPECT_EQ(m.pref("IsPenalty"), 0);
    EXPECT_EQ(m.interstitials(), 0);
}

// The extra time is drawn as well: the penalty button stores the shoot-out's league and loads
// its penalty scene, where the shoot-out starts at 0 : 0 with the drawn score kept aside.
TEST(PenaltyButton, AfterADrawnExtraTimeLoadsTheLeaguesShootout) {
    TournamentMatch m(2);
    m.finishAt(2, 2);
    m.s.tapObject("BtnExtraTime");
    m.s.frames(1);
    m.s.object("OpponentAI").setActive(false);
    m.finishAt(2, 2);
    ASSERT_TRUE(m.s.shown("BtnPenalty"));
    m.s.tapObject("BtnPenalty");

    EXPECT_EQ(m.pref("PenaltyMode"), 2);
    EXPECT_EQ(m.pref("IsPenalty"), 1);
    EXPECT_EQ(m.s.scene().name(), "PenaltyLeague_2");
    m.s.frames(1);
    EXPECT_TRUE(m.state().isPenaltyKick);
    EXPECT_FALSE(m.state().exrtatime) << "the shoot-out starts at 0 : 0";
    EXPECT_EQ(m.state().playerGoalsExtra, 2);
    EXPECT_EQ(m.text("PlayerGoalsText"), "0");
    EXPECT_EQ(m.text("TimeText"), "90 : 00");
}

// The penalty row of every league, and tournament leagues just past either end: the keys in
// their order and the league's penalty scene asked for in the frame of the tap.
TEST(PenaltyButton, StoresTheShootoutsLeagueAndAsksForItsSceneAtOnce) {
    struct Case {
        int league;
        int tournamentType;
        std::vector<std::string> written;
        std::vector<std::string> requests;
    };
    std::vector<Case> cases;
    for (int n = 1; n <= 5; ++n)
        cases.push_back({n, n, {"IsPenalty", "PenaltyMode"}, {"scene PenaltyLeague_" + std::to_string(n)}});
    cases.push_back({1, 0, {"IsPenalty"}, {}});
    cases.push_back({5, 6, {"IsPenalty"}, {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "league " << c.league << ", TournamentType " << c.tournamentType);
        TournamentMatch m(c.league, {{"TournamentType", c.tournamentType}});
        m.finishAt(1, 1);
        // As the end of a drawn extra time leaves the panel; the row itself needs only equal goals.
        m.s.object("BtnExtraTime").setActive(false);
        m.s.object("BtnPenalty").setActive(true);
        m.s.markStore();
        m.s.tapObject("BtnPenalty");
        EXPECT_EQ(m.s.storedKeysSinceMark(), c.written);
        EXPECT_EQ(m.s.record().requests(), c.requests);
        EXPECT_EQ(m.pref("PenaltyMode"), c.requests.empty() ? -1 : c.league);
    }
}

// Extra time and penalties act only on equal goals: a button left on show after a decided
// match stores nothing and asks for no scene, though the tap is taken.
TEST(ExtraTimeButton, AndThePenaltyButtonDoNothingUnlessTheGoalsAreEqual) {
    for (const char* button : {"BtnExtraTime", "BtnPenalty"}) {
        SCOPED_TRACE(button);
        TournamentMatch m(2);
        m.finishAt(2, 1);
        m.s.object(button).setActive(true);
        m.s.markStore();
        m.s.tapObject(button);
        m.s.seconds(1);
        EXPECT_EQ(m.taps(), 1);
        EXPECT_TRUE(m.s.storedKeysSinceMark().empty());
        EXPECT_TRUE(m.s.record().requests().empty());
    }
}

// The shoot-out of a tournament match ends like one: the result is stored, only the league's
// continue button shows, and it goes back to the bracket.
TEST(PenaltyButton, AWonShootoutIsRecordedAndGoesOnToTheBracket) {
    IntPrefs prefs = {{"IsTournament", 2}, {"TournamentType", 3}, {"IsPenalty", 1}, {"PenaltyMode", 3}};
    ScenarioOptions options = matchOptions(prefs);
    options.withoutScenes = {"Menu"};
    MatchScenario m(options);
    m.s.start("PenaltyLeague_3");
    m.s.seconds(1);
    m.state().playerGoals = 4;
    m.state().opponentGoals = 3;
    auto& shootout = *m.s.object("PenaltyController").getBehaviour<PenaltyController>();
    for (int kick = 1; kick <= 10; ++kick) shootout.updateResultArray(kick % 2 ? "Player" : "Opponent", 1);
    m.s.seconds(0.5);
    ASSERT_TRUE(m.state().gameIsFinished);
    EXPECT_EQ(m.s.prefs().getInt("TorunamentMatchResult_League_3", -1), 1);
    EXPECT_EQ(m.s.prefs().getInt("torunamentLevel_League_3", -1), 1);
    EXPECT_TRUE(m.shown("ContinueTournamentBtnLeague_3"));
    EXPECT_FALSE(m.shown("BtnExtraTime"));
    EXPECT_FALSE(m.shown("BtnPenalty"));
    m.s.tapObject("ContinueTournamentBtnLeague_3");
    m.s.seconds(1);
    EXPECT_EQ(m.s.scene().name(), "TournamentLeague_3");
    EXPECT_EQ(m.s.prefs().getInt("IsPenalty", -1), 0);
}

TEST(ContinueButton, LeavesALostMatchForTheBracketHalfASecondLater) {
    TournamentMatch m(1, {{"ExtratimeNumber", 1}});
    m.finishAt(0, 2);
    m.s.markStore();
    m.s.tapObject("ContinueTournamentBtnLeague_1");
    EXPECT_EQ(m.s.storedKeysSinceMark(), std::vector<std::string>{"khsertlmatch_1"});
    EXPECT_EQ(m.pref("khsertlmatch_1"), 1);
    EXPECT_EQ(m.s.record().requests(), std::vector<std::string>{"interstitial"}) << "in the frame of the tap";

    EXPECT_NEAR(m.s.secondsUntil([&] { return m.s.record().asked("TournamentLeague_1"); }, 1), kLeaveWait,
                kWaitTolerance);
    EXPECT_EQ(m.s.record().requests(), (std::vector<std::string>{"interstitial", "scene TournamentLeague_1"}));
    m.s.frames(1);
    EXPECT_TRUE(m.inBracket());
    EXPECT_FALSE(m.s.prefs().has("ExtratimeNumber"));
    EXPECT_EQ(m.pref("IsPenalty"), 0);
}

struct Outcome {
    const char* what;
    int playerGoals, opponentGoals;
    int result, leftLost;  // -1: not stored
    std::vector<std::string> writtenAtTap;  // key bases, the league's number follows
};

// Every league's continue button after each outcome: a draw is stored as a match not won
// (result, then level), a loss left this way is marked, and a win was stored by the match end.
TEST(ContinueButton, RecordsEachOutcomeForItsLeague) {
    const Outcome outcomes[] = {
        {"win", 3, 1, 1, -1, {}},
        {"loss", 0, 2, 0, 1, {"khsertlmatch_"}},
        {"draw", 1, 1, 0, -1, {"TorunamentMatchResult_League_", "torunamentLevel_League_"}},
    };
    for (int league = 1; league <= 5; ++league) {
        for (const Outcome& o : outcomes) {
            SCOPED_TRACE(testing::Message() << "league " << league << ", " << o.what);
            TournamentMatch m(league);
            m.finishAt(o.playerGoals, o.opponentGoals);
            m.s.markStore();
            m.s.tapObject(m.continueButton());
            const std::string n = std::to_string(league);
            std::vector<std::string> written;
            for (const std::string& base : o.writtenAtTap) written.push_back(base + n);
            EXPECT_EQ(m.s.storedKeysSinceMark(), written);
            EXPECT_EQ(m.pref("TorunamentMatchResult_League_" + n), o.result);
            EXPECT_EQ(m.pref("torunamentLevel_League_" + n), 1);
            EXPECT_EQ(m.pref("khsertlmatch_" + n), o.leftLost);
            EXPECT_NEAR(m.s.secondsUntilAsked("TournamentLeague_" + n), kLeaveWait, kWaitTolerance);
            m.s.frames(1);
            EXPECT_TRUE(m.inBracket());
            EXPECT_FALSE(m.s.prefs().has("ExtratimeNumber"));
        }
    }
}

TEST(ContinueButton, LaterTapsOfTheSameMatchRecordNothingMore) {
    TournamentMatch m(4, {{"torunamentLevel_League_4", 2}});
    m.finishAt(1, 1);
    EXPECT_EQ(tapAndMeasurePulse(m.s, "ContinueTournamentBtnLeague_4"), (Pulse{1.1f, 6, 6}));
    m.s.tapObject("ContinueTournamentBtnLeague_4");
    EXPECT_EQ(m.taps(), 1) << "the second tap is not taken";
    EXPECT_EQ(m.pref("torunamentLevel_League_4"), 3);
    EXPECT_EQ(m.interstitials(), 1);
    m.s.seconds(1);
    EXPECT_TRUE(m.inBracket());
}

// A damaged store may hold any level: one more finished match holds it at the top of the
// range, whether the match end or the continue button records it.
TEST(TournamentRecord, LevelAtTheTopOfTheRangeStaysThereInsteadOfWrapping) {
    constexpr int kTop = std::numeric_limits<std::int32_t>::max();
    const std::pair<int, int> scores[] = {{2, 1}, {0, 1}, {1, 1}};
    for (auto [playerGoals, opponentGoals] : scores) {
        SCOPED_TRACE(testing::Message() << playerGoals << " : " << opponentGoals);
        TournamentMatch m(2, {{"torunamentLevel_League_2", kTop}});
        m.finishAt(playerGoals, opponentGoals);
        m.s.tapObject(m.continueButton());
        EXPECT_EQ(m.pref("torunamentLevel_League_2"), kTop);
    }
}

TEST(ResultPanel, TapBesideTheButtonsDoesNothing) {
    TournamentMatch m(3);
    m.finishAt(1, 0);
    m.s.tapObject("GameStatusBackground");
    EXPECT_EQ(m.taps(), 0);
    EXPECT_EQ(m.interstitials(), 0);
    EXPECT_TRUE(m.s.record().requests().empty());

    EXPECT_NEAR(secondsUntilTaken(m.s, "ContinueTournamentBtnLeague_3"), Scenario::kFrame, kWaitTolerance)
        << "taps stayed open: the very next click is taken";
    EXPECT_EQ(m.taps(), 1);
}

// A friendly's and a shoot-out's panel leave for the menu beside their restart: half a second
// after the tap, with no interstitial, and storing nothing the finished match had not stored.
TEST(ResultMainMenu, LeavesAFinishedFriendlyOrShootOutForTheMenuStoringNothing) {
    struct Case {
        const char* what;
        bool shootOut;
        int playerGoals, opponentGoals;
    };
    const Case cases[] = {{"a friendly won", false, 2, 1}, {"a friendly lost", false, 0, 3},
                          {"a shoot-out won", true, 3, 1}, {"a shoot-out drawn", true, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScenarioOptions options =
            matchOptions(c.shootOut ? IntPrefs{{"IsPenalty", 1}, {"PlayMode", 4}} : IntPrefs{{"GameMode", 0}});
        options.withoutScenes = {"Menu"};
        MatchScenario m(options);
        c.shootOut ? m.loadShootOut(1) : m.load(1);
        m.s.frames(1);
        m.quietComputer();
        m.finishAt(c.playerGoals, c.opponentGoals);
        m.s.seconds(1);
        ASSERT_TRUE(m.shown("ResultMainMenu"));
        EXPECT_TRUE(m.shown("RestartBtnSummary"));
        m.s.markStore();
        const auto stored = m.s.prefs().values();
        m.s.tapObject("ResultMainMenu");
        EXPECT_NEAR(m.s.secondsUntilAsked("Menu", 1), kLeaveWait, kWaitTolerance);
        EXPECT_EQ(m.s.record().requests(), std::vector<std::string>{"scene Menu"}) << "no interstitial";
        EXPECT_EQ(m.s.prefs().values(), stored);
        EXPECT_TRUE(m.s.storedKeysSinceMark().empty());
    }
}

// Once the main menu is chosen the panel's other buttons take no press during the wait.
TEST(ResultMainMenu, TheRestartTakesNoPressWhileTheMenuIsOnItsWay) {
    ScenarioOptions options = matchOptions({{"GameMode", 0}});
    options.withoutScenes = {"Menu"};
    MatchScenario m(options);
    m.load(1);
    m.s.frames(1);
    m.finishAt(1, 0);
    m.s.seconds(1);
    m.s.tapObject("ResultMainMenu");
    m.s.tapObject("RestartBtnSummary");
    m.s.seconds(kLeaveWait);
    EXPECT_EQ(m.s.record().requests(), std::vector<std::string>{"scene Menu"});
}

}  // namespace
}  // namespace tarvenia
