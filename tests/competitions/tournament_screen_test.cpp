// The bracket screen of a league in its real scene: what a visit shows at each state of a run,
// and what its start and exit buttons and its keys do to the stored run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "competitions/tournament_manager.h"
#include "match/match_state.h"
#include "match/team_pictures.h"
#include "support/scenario.h"
#include "support/screen_checks.h"

namespace tarvenia {
namespace {

constexpr double kLeaveWait = 0.5;  // the start and exit rows wait this long before they act
constexpr double kPastTheLeave = kLeaveWait + 0.1;
const char* const kCaptions[] = {"BtnStartText", "BtnStartContinuText", "BtnStartExitText", "BtnStartFinishText",
                                 "BtnStarOhNoText"};

struct BracketScreen {
    // The scenes left out, so the screen is still there when it has asked for one of them.
    explicit BracketScreen(std::vector<std::pair<std::string, int>> prefs = {}, int league = 1,
                           std::vector<std::string> without = {"Menu"})
        : league(league) {
        ScenarioOptions options;
        options.intPrefs = std::move(prefs);
        options.withoutScenes = std::move(without);
        s = std::make_unique<Scenario>(options);
        s->start(scene());
        s->frames(1);
    }
    std::string scene() const { return "TournamentLeague_" + std::to_string(league); }
    // A key of this league: the base text and the league digit.
    std::string key(const std::string& base) const { return base + std::to_string(league); }
    int pref(const std::string& key) { return s->prefs().getInt(key, -1); }
    // What the match end stores after the player's match, then the next visit.
    void finishMatch(int result) {
        s->prefs().setInt(key("TorunamentMatchResult_League_"), result);
        s->prefs().setInt(key("torunamentLevel_League_"), s->prefs().getInt(key("torunamentLevel_League_")) + 1);
        reload();
    }
    void reload() {
        s->key(*KeyCode::fromName("R"));
        s->frames(1);
    }
    void tap(const std::string& button) {
        s->tapObject(button);
        s->seconds(kPastTheLeave);
    }
    bool shown(const std::string& name) { return s->shown(name); }
    std::string picture(const std::string& name) { return s->picture(name); }
    std::string teamName(int team) { return s->game().state<TeamRoster>().teams.at(std::size_t(team)).name; }
    std::string visibleCaption() {
        std::string visible;
        for (const char* caption : kCaptions)
            if (shown(caption)) visible += visible.empty() ? caption : std::string(" and ") + caption;
        return visible;
    }
    bool anyBracketKeyLeft() {
        for (const auto& [k, v] : s->prefs().values())
            if (k.find("League_" + std::to_string(league)) != std::string::npos) return true;
        return false;
    }

    int league;
    std::unique_ptr<Scenario> s;
};

TEST(TournamentScreen, AFirstVisitDrawsSixteenTeamsAroundThePlayersAndStartsTheRoundOfSixteen) {
    BracketScreen screen({{"PlayerFlag", 7}});
    EXPECT_TRUE(screen.s->logged("No team list was configured; the bracket uses its own 52 teams"));
    EXPECT_EQ(screen.picture("LevelATeam0"), screen.teamName(7));
    std::set<std::string> badges;
    for (int slot = 0; slot < 16; ++slot) {
        std::string badge = screen.picture("LevelATeam" + std::to_string(slot));
        EXPECT_EQ(badge, screen.teamName(screen.pref("TournamentTeams_League_1" + std::to_string(slot))));
        badges.insert(badge);
    }
    EXPECT_EQ(badges.size(), 16u) << "sixteen different teams";
    EXPECT_FALSE(screen.shown("LevelBTeam0"));
    EXPECT_FALSE(screen.shown("LevelETeam0"));
    EXPECT_EQ(screen.s->ads().calls, std::vector<std::string>{"hideBanner"}) << "hidden as the bracket loads";
    EXPECT_EQ(screen.visibleCaption(), "BtnStartText");
    EXPECT_TRUE(screen.shown("BtnExit"));
    EXPECT_FALSE(screen.shown("CupWin"));
    EXPECT_TRUE(screen.shown("LevelATeam0Road")) << "the player's place is marked";
    EXPECT_FALSE(screen.shown("LevelATeam1Road"));

    const int opponent = screen.pref("TournamentTeams_League_11");
    screen.tap("BtnStart");
    EXPECT_EQ(screen.s->scene().name(), "GameLeague_1");
    Prefs& prefs = screen.s->prefs();
    EXPECT_EQ(prefs.getInt("PlayerFlag"), 7);
    EXPECT_EQ(prefs.getInt("OpponentFlag"), opponent);
    EXPECT_EQ(prefs.getString("Player1Name"), screen.teamName(7));
    EXPECT_EQ(prefs.getString("Player2Name"), screen.teamName(opponent));
    EXPECT_EQ(prefs.getString("PlayerOpponent"), screen.teamName(opponent));
    EXPECT_EQ(prefs.getInt("GameMode", -1), 0);
    EXPECT_EQ(prefs.getInt("IsTournament"), 2);
    EXPECT_EQ(prefs.getInt("TournamentType"), 1);
}

// A bracket not yet played is drawn again on every visit, with the team stored then.
TEST(TournamentScreen, AnUnplayedBracketIsDrawnAfreshWithTheCurrentTeam) {
    BracketScreen screen({{"PlayerFlag", 3}});
    screen.s->prefs().setInt("PlayerFlag", 40);
    screen.reload();
    EXPECT_EQ(screen.pref("TournamentTeams_League_10"), 40);
    EXPECT_EQ(screen.picture("LevelATeam0"), screen.teamName(40));
}

TEST(TournamentScreen, TheConfiguredTeamListNamesTheTeams) {
    ScenarioOptions options;
    Scenario s(options);
    std::vector<std::string> reversed = s.game().state<TeamRoster>().badgeNames();
    std::reverse(reversed.begin(), reversed.end());
    s.game().state<GlobalConfigData>().availableTeams = reversed;
    s.start("TournamentLeague_1");
    s.frames(1);
    EXPECT_EQ(s.object("LevelATeam0").renderer()->picture, reversed[0]);
    EXPECT_TRUE(s.logged("Selected Team Texture: " + reversed[0]));
    EXPECT_FALSE(s.logged("No team list was configured"));
}

TEST(TournamentScreen, ALostRoundOfSixteenShowsTheExitAndStartEndsTheRun) {
    BracketScreen screen;
    const int opponent = screen.pref("TournamentTeams_League_11");
    screen.finishMatch(0);
    EXPECT_EQ(screen.pref("WinnersLevelA_League_10"), opponent);
    EXPECT_EQ(screen.picture("LevelBTeam0"), screen.teamName(opponent));
    EXPECT_EQ(screen.visibleCaption(), "BtnStartExitText");
    EXPECT_FALSE(screen.shown("BtnExit"));

    screen.tap("BtnStart");
    EXPECT_TRUE(screen.s->logged("we have lost brother"));
    EXPECT_EQ(screen.s->record().lastSceneAsked(), "Menu");
    EXPECT_FALSE(screen.anyBracketKeyLeft());
}

// The coin flips of a level are drawn once; reloading shows the same bracket.
TEST(TournamentScreen, AReloadKeepsEveryResultAndWinner) {
    BracketScreen screen;
    screen.finishMatch(1);
    screen.finishMatch(1);
    auto stored = screen.s->prefs().values();
    std::vector<std::string> shownC;
    for (int slot = 0; slot < 4; ++slot) shownC.push_back(screen.picture("LevelCTeam" + std::to_string(slot)));
    for (int visit = 0; visit < 3; ++visit) screen.reload();
    EXPECT_EQ(screen.s->prefs().values(), stored);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(screen.picture("LevelCTeam" + std::to_string(slot)), shownC[slot]);
    EXPECT_EQ(screen.visibleCaption(), "BtnStartContinuText");
}

TEST(TournamentScreen, FourWinsPayTheCupAndTheNextVisitDrawsAfresh) {
    BracketScreen screen({{"PlayerFlag", 12}, {"PlayerMoney", 900}, {"LeagueCupText_1", 1}}, 1, {"Menu", "Cups_Table"});
    for (int round = 0; round < 4; ++round) screen.finishMatch(1);
    for (const char* level : {"LevelBTeam0", "LevelCTeam0", "LevelDTeam0", "LevelETeam0"})
        EXPECT_EQ(screen.picture(level), screen.teamName(12)) << level;
    EXPECT_TRUE(screen.shown("LevelETeam0"));
    EXPECT_TRUE(screen.shown("CupWin"));
    EXPECT_EQ(screen.visibleCaption(), "BtnStartFinishText");
    EXPECT_FALSE(screen.shown("BtnExit"));

    screen.tap("BtnStart");
    EXPECT_EQ(screen.s->prefs().getInt("PlayerMoney"), 5900);
    EXPECT_EQ(screen.pref("LeagueCupText_1"), 2);
    EXPECT_EQ(screen.s->record().lastSceneAsked(), "Cups_Table");
    EXPECT_EQ(screen.s->game().state<TournamentLevels>().torunamentLevel_League_1, 0);

    screen.reload();
    EXPECT_EQ(screen.pref("TournamentTeams_League_10"), 12);
    EXPECT_EQ(screen.visibleCaption(), "BtnStartText");
    EXPECT_FALSE(screen.shown("LevelBTeam0"));
    EXPECT_FALSE(screen.s->prefs().has("WinnersLevelA_League_10"));
}

// A finished run asks for the cups table or the menu once. Should that scene never come, neither
// the start button nor the developer keys find anything more to play, and the store stays as
// the end of the run left it.
TEST(TournamentScreen, NoButtonOfAFinishedRunStartsAMatch) {
    struct Case {
        std::vector<int> results;
        const char* leftFor;
    };
    const Case cases[] = {{{1, 1, 1, 1}, "Cups_Table"}, {{1, 0}, "Menu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftFor);
        BracketScreen screen({{"PlayerFlag", 12}}, 1, {"Menu", "Cups_Table"});
        screen.s->game().settings().set("dev", "1");
        for (int result : c.results) screen.finishMatch(result);
        screen.tap("BtnStart");
        ASSERT_EQ(screen.s->record().lastSceneAsked(), c.leftFor);
        const auto stored = screen.s->prefs().values();

        screen.s->seconds(1);
        screen.tap("BtnStart");
        screen.s->key(*KeyCode::fromName("W"));
        screen.s->seconds(1);
        const std::vector<std::string> asked = screen.s->record().scenesAsked();
        EXPECT_EQ(std::count(asked.begin(), asked.end(), "GameLeague_1"), 0);
        EXPECT_EQ(screen.s->prefs().values(), stored);
        EXPECT_FALSE(screen.anyBracketKeyLeft());
    }
}

TEST(TournamentScreen, ALostFinalCrownsTheOtherFinalistAndPaysNothing) {
    BracketScreen screen({{"PlayerFlag", 12}, {"PlayerMoney", 900}});
    for (int round = 0; round < 3; ++round) screen.finishMatch(1);
    const int otherFinalist = screen.pref("WinnersLevelC_League_11");
    screen.finishMatch(0);
    EXPECT_EQ(screen.picture("LevelETeam0"), screen.teamName(otherFinalist));
    EXPECT_TRUE(screen.shown("CupWin"));
    EXPECT_EQ(screen.visibleCaption(), "BtnStarOhNoText");

    screen.tap("BtnStart");
    EXPECT_EQ(screen.s->prefs().getInt("PlayerMoney"), 900);
    EXPECT_EQ(screen.pref("LeagueCupText_1"), -1);
    EXPECT_EQ(screen.s->record().lastSceneAsked(), "Menu");
    EXPECT_FALSE(screen.anyBracketKeyLeft());
}

// A lost match left by its continue button marks the loss; the visit shows the run as lost
// and the next one starts over.
TEST(TournamentScreen, TheLossMarkerShowsTheLevelAsLostThenANewRunBegins) {
    BracketScreen screen;
    screen.finishMatch(1);
    screen.s->prefs().setInt("TorunamentMatchResult_League_1", 1);
    screen.s->prefs().setInt("torunamentLevel_League_1", 2);
    screen.s->prefs().setInt("khsertlmatch_1", 1);
    screen.reload();
    EXPECT_EQ(screen.visibleCaption(), "BtnStartExitText");
    EXPECT_TRUE(screen.shown("LevelCTeam0"));
    EXPECT_EQ(screen.pref("khsertlmatch_1"), 0);
    EXPECT_FALSE(screen.s->prefs().has("torunamentLevel_League_1"));

    screen.reload();
    EXPECT_EQ(screen.visibleCaption(), "BtnStartText");
    EXPECT_FALSE(screen.shown("LevelBTeam0"));
}

// The back key asks for the menu as it goes down, not again as it comes up.
TEST(TournamentScreen, TheBackKeyLeavesTheRunAsItIsAndTheExitButtonDeletesIt) {
    BracketScreen screen;
    screen.finishMatch(1);
    auto stored = screen.s->prefs().values();
    auto asked = [&] { return screen.s->record().scenesAsked().size(); };
    const std::size_t before = asked();
    screen.s->keyDown(KeyCode{Key::Escape, 0});
    EXPECT_EQ(asked(), before + 1);
    EXPECT_EQ(screen.s->record().lastSceneAsked(), "Menu");
    screen.s->keyUp(KeyCode{Key::Escape, 0});
    EXPECT_EQ(asked(), before + 1);
    EXPECT_EQ(screen.s->prefs().values(), stored);

    screen.s->tapObject("BtnExit");
    EXPECT_TRUE(screen.s->shown("AbandonConfirm")) << "asked first";
    EXPECT_EQ(screen.s->prefs().values(), stored);
    screen.s->tapObject("AbandonConfirmYes");
    EXPECT_FALSE(screen.anyBracketKeyLeft()) << "deleted before the scene changes";
    EXPECT_NEAR(screen.s->secondsUntil([&] { return asked() == before + 2; }, 1), kLeaveWait, kWaitTolerance);
    EXPECT_EQ(screen.s->record().lastSceneAsked(), "Menu");
}

// The exit's question: "No" and the back key close it and change nothing, and the screen stays.
TEST(TournamentScreen, TheExitsNoAndTheBackKeyOverItKeepTheRunAndTheScreen) {
    BracketScreen screen;
    screen.finishMatch(1);
    const auto stored = screen.s->prefs().values();
    const std::size_t asked = screen.s->record().scenesAsked().size();
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "the back key" : "No");
        screen.s->tapObject("BtnExit");
        ASSERT_TRUE(screen.shown("AbandonConfirm"));
        if (byKey)
            screen.s->key(KeyCode{Key::Escape, 0});
        else
            screen.s->tapObject("AbandonConfirmNo");
        EXPECT_FALSE(screen.shown("AbandonConfirm"));
        screen.s->seconds(kPastTheLeave);
        EXPECT_EQ(screen.s->record().scenesAsked().size(), asked) << "the screen stays";
        EXPECT_EQ(screen.s->prefs().values(), stored);
    }
}

// Both buttons pulse to 1.1 at speed 11 and act half a second after the tap; the start button
// asks for the league's own match in every league, with no interstitial.
TEST(TournamentScreen, StartAndExitPulseThenActHalfASecondLaterInEveryLeague) {
    for (const char* button : {"BtnStart", "BtnExit"}) {
        BracketScreen screen;
        EXPECT_EQ(tapAndMeasurePulse(*screen.s, button), (Pulse{1.1f, 6, 6})) << button;
    }
    for (int league = 1; league <= 5; ++league) {
        SCOPED_TRACE(league);
        BracketScreen screen({}, league);
        screen.s->tapObject("BtnStart");
        const std::string match = "GameLeague_" + std::to_string(league);
        EXPECT_NEAR(screen.s->secondsUntilAsked(match), kLeaveWait, kWaitTolerance);
        EXPECT_EQ(screen.s->record().requests(), std::vector<std::string>{"scene " + match});
    }
}

struct CaptionCase {
    std::vector<int> results;  // of the matches played so far
    const char* caption;
    bool exitShown;
};

// The start caption by the level reached and the last result, at both ends of the levels 1 to 3.
TEST(TournamentScreen, TheCaptionFollowsTheLevelAndTheLastResult) {
    const CaptionCase cases[] = {
        {{}, "BtnStartText", true},
        {{1}, "BtnStartContinuText", true},
        {{0}, "BtnStartExitText", false},
        {{1, 1, 1}, "BtnStartContinuText", true},
        {{1, 1, 0}, "BtnStartExitText", false},
        {{1, 1, 1, 1}, "BtnStartFinishText", false},
        {{1, 1, 1, 0}, "BtnStarOhNoText", false},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.results.size() << " played, last " << (c.results.empty() ? -1 : c.results.back()));
        BracketScreen screen;
        for (int result : c.results) screen.finishMatch(result);
        EXPECT_EQ(screen.visibleCaption(), c.caption);
        EXPECT_EQ(screen.shown("BtnExit"), c.exitShown);
        EXPECT_EQ(screen.shown("CupWin"), c.results.size() == 4);
    }
}

// Winning or losing by key, and printing the bracket, are for developers only.
TEST(TournamentScreen, TheDeveloperKeysWorkOnlyInDeveloperMode) {
    BracketScreen screen;
    screen.s->key(*KeyCode::fromName("W"));
    screen.s->key(*KeyCode::fromName("P"));
    screen.s->frames(1);
    EXPECT_FALSE(screen.s->prefs().has("torunamentLevel_League_1"));
    EXPECT_FALSE(screen.s->logged("Team 0 Flag Index = "));

    screen.s->game().settings().set("dev", "1");
    screen.s->key(*KeyCode::fromName("W"));
    screen.s->frames(1);
    EXPECT_EQ(screen.pref("torunamentLevel_League_1"), 1);
    EXPECT_EQ(screen.pref("TorunamentMatchResult_League_1"), 1);
    EXPECT_EQ(screen.visibleCaption(), "BtnStartContinuText");
    screen.s->key(*KeyCode::fromName("L"));
    screen.s->frames(1);
    EXPECT_EQ(screen.pref("torunamentLevel_League_1"), 2);
    EXPECT_EQ(screen.visibleCaption(), "BtnStartExitText");
    screen.s->key(*KeyCode::fromName("W"));  // a lost run stays lost
    screen.s->frames(1);
    EXPECT_EQ(screen.pref("torunamentLevel_League_1"), 2);
    EXPECT_EQ(screen.pref("TorunamentMatchResult_League_1"), 0);
    screen.s->key(*KeyCode::fromName("P"));
    EXPECT_TRUE(screen.s->logged("Team 0 Flag Index = " + std::to_string(screen.pref("TournamentTeams_League_10"))));
    EXPECT_TRUE(screen.s->logged("Winners B 1 Flag Index = "));
}

TEST(TournamentScreen, ALeagueTwoRunLeavesLeagueOneAlone) {
    BracketScreen screen({{"torunamentLevel_League_1", 3}, {"TorunamentMatchResult_League_1", 1}}, 2);
    screen.tap("BtnStart");
    for (const auto& [k, v] : screen.s->prefs().values()) {
        if (k.find("League_1") == std::string::npos) continue;
        EXPECT_TRUE(k == "torunamentLevel_League_1" || k == "TorunamentMatchResult_League_1") << k;
    }
    EXPECT_EQ(screen.s->prefs().getInt("TournamentType"), 2);
    EXPECT_EQ(screen.s->scene().name(), "GameLeague_2");
}

// A damaged or hand-edited store: a level the bracket does not have starts a new run, and a team
// id without a badge shows another badge, so the screen always has a way on.
TEST(TournamentScreen, ADamagedStoreStartsANewRunOrShowsAStandInBadge) {
    for (int level : {-1, 5, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(level);
        BracketScreen screen({{"torunamentLevel_League_1", level}, {"PlayerFlag", 2}});
        EXPECT_TRUE(screen.s->logged("out of range; a new run begins"));
        EXPECT_EQ(screen.visibleCaption(), "BtnStartText");
        EXPECT_EQ(screen.pref("TournamentTeams_League_10"), 2);
        screen.tap("BtnStart");
        EXPECT_EQ(screen.s->scene().name(), "GameLeague_1");
    }
    BracketScreen screen({{"torunamentLevel_League_1", 1}, {"TorunamentMatchResult_League_1", 1},
                          {"TournamentTeams_League_10", 999}, {"TournamentTeams_League_11", -4}});
    EXPECT_TRUE(screen.s->logged("No badge for team id 999"));
    EXPECT_FALSE(screen.picture("LevelBTeam0").empty());
    screen.tap("BtnStart");
    EXPECT_EQ(screen.s->scene().name(), "GameLeague_1");
}

}  // namespace
}  // namespace tarvenia
