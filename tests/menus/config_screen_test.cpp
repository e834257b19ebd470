// The match configuration screen in its real scene: what each mode offers, the selectors and
// their wrap-around, the locks and the start gate, the start button's key writes and the scene
// it opens, the skip to a tournament under way, the back buttons, and stored choices that are
// out of range or of the wrong type.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/match_state.h"
#include "menus/config_controller.h"
#include "platform/ui/ui_widgets.h"
#include "support/scenario.h"
#include "support/screen_checks.h"

namespace tarvenia {
namespace {

// Drives the configuration screen in a simulated run of the game. Three option builders seed the
// stored mode keys, and `Config` opens the matching scene with them. The tests then tap named
// objects, let simulated time pass, and compare pictures, labels, bars, stored keys and requested
// scenes with fixed expectations. The screen counts its choices from 0, and the tap on the start
// button writes them, while the scene change follows half a second later. The stored mode
// therefore has to be in place before the scene starts, and tests that time something tap without
// the extra wait that `Config::tap` adds.
constexpr double kPulse = 0.25;  // an arrow takes taps again once its pulse is over
constexpr double kLeave = 0.5;   // the start and back buttons leave half a second after the tap
// The length of the team list, so the last index is 51: one step left from team 0 is stored as
// `kTeams - 1`.
constexpr int kTeams = 52;

// The league goes into `SoccerType` only; the scene number is a separate argument of `Config`, so
// a test of another league has to give both.
ScenarioOptions friendly(int league = 1) {
    ScenarioOptions options;
    options.intPrefs = {{"IsTournament", 0}, {"IsPenalty", 0}, {"PlayMode", 0}, {"SoccerType", league}};
    return options;
}

// `IsTournament` 2 with no level key stored is a tournament with no match played yet. Adding a
// level above 0 for the same league makes the screen skip itself.
ScenarioOptions newTournament(int league) {
    ScenarioOptions options;
    options.intPrefs = {{"IsTournament", 2}, {"TournamentType", league}, {"SoccerType", league}, {"IsPenalty", 0}};
    return options;
}

// The league is stored under `PenaltyMode`, and `SoccerType` is left unset, so nothing here can
// stand in for a penalty league that leads nowhere.
ScenarioOptions penaltyLeague(int league, int playMode) {
    ScenarioOptions options;
    options.intPrefs = {{"IsTournament", 0}, {"IsPenalty", 1}, {"PlayMode", playMode}, {"PenaltyMode", league}};
    return options;
}

// Owns one run of the game. The constructor starts the scene at once, so every stored key has to
// be in `options` by then. `league` only picks which `ConfigLeague_` scene opens and is not
// written to the store; a test can thus open scene 1 with a stored league of 0 or 5.
struct Config {
    explicit Config(ScenarioOptions options, int league = 1) : s(std::move(options)) {
        s.start("ConfigLeague_" + std::to_string(league));
    }
    ConfigController& controller() { return *s.object("ConfigController").getBehaviour<ConfigController>(); }
    float bar(const std::string& name) { return s.object(name).getBehaviour<UiRatingBar>()->value(); }
    // Taps `button` and waits out its pulse, so the next tap counts.
    void tap(const std::string& button, int times = 1) {
        // With `times` at 0 nothing is tapped and no time passes, which the formation picture test
        // uses for its untouched case.
        for (int i = 0; i < times; ++i) {
            s.tapObject(button);
            // The 0.25 s wait is a little longer than the 0.2 s pulse. Without it, a second tap
            // would land while the arrow is still pulsing and would not count.
            s.seconds(kPulse);
        }
    }
    // The start button's writes, read back from the store.
    int storedAfterStart(const std::string& key) {
        // Each call taps the start button, so call it once per `Config` and read further keys
        // straight from `prefs()`. No time passes between the tap and the read, so this also
        // requires the write to happen on the tap itself and not when the scene changes. The
        // default of -1 tells a missing key from a stored 0.
        s.tapObject("Btn-Start");
        return s.prefs().getInt(key, -1);
    }

    Scenario s;
};

TEST(ConfigScreen, AFriendlyOpensOnTheFirstEntryOfEveryListWithBothSidesSideBySide) {
    Config c(friendly());
    for (const char* side : {"p1", "p2"}) {
        EXPECT_EQ(c.s.picture(std::string(side) + "Team"), "Brazil") << side;
        // Brazil's ratings are 10, 9 and 8, drawn against a divider of 10.
        EXPECT_FLOAT_EQ(c.bar(std::string(side) + "PowerBar"), 1.0f) << side;
        EXPECT_FLOAT_EQ(c.bar(std::string(side) + "TimeBar"), 0.9f) << side;
        EXPECT_FLOAT_EQ(c.bar(std::string(side) + "AimBar"), 0.8f) << side;
        EXPECT_EQ(c.s.text(std::string(side) + "FormationLabel"), "<b>1-2-2</b>") << side;
        // Each name is checked against its own kind: those containing "Lock" must be hidden, the
        // selectors must be on show.
        for (const char* part : {"TeamSel", "FormationSel", "TeamLock", "FormationLock"})
            EXPECT_EQ(c.s.shown(std::string(side) + part), std::string(part).find("Lock") == std::string::npos)
                << side << part;
    }
    EXPECT_EQ(c.s.text("Player1NameConfig"), "<b>Brazil</b>");
    EXPECT_EQ(c.s.text("gameTimeLabel"), "<b>3 minutes</b>");
    EXPECT_EQ(c.s.text("gamePlayersLabel"), "<b>5 units</b>");
    EXPECT_EQ(c.s.picture("fieldIcon"), "pitch");
    EXPECT_TRUE(c.s.shown("timeSel") && c.s.shown("PlayersSel") && c.s.shown("Field"));
    EXPECT_TRUE(c.s.shown("Btn3Back_1"));
    EXPECT_FALSE(c.s.shown("GoBack2Menu_1"));
    // The whole call list is compared, so any other ad call while the screen opens fails here as
    // well.
    EXPECT_EQ(c.s.ads().calls, std::vector<std::string>{"hideBanner"});
}

TEST(ConfigScreen, TeamArrowsWrapBothWaysAndTheBarsAndNameFollow) {
    Config c(friendly());
    // Side 1 starts on team 0, so one step left goes to 51, the last team.
    c.tap("p1-TBL");
    EXPECT_EQ(c.s.picture("p1Team"), "Chile");
    EXPECT_EQ(c.s.text("Player1NameConfig"), "<b>Chile</b>");
    // Team 51 rates 7, 9 and 7.
    EXPECT_FLOAT_EQ(c.bar("p1PowerBar"), 0.7f);
    EXPECT_FLOAT_EQ(c.bar("p1TimeBar"), 0.9f);
    EXPECT_FLOAT_EQ(c.bar("p1AimBar"), 0.7f);
    EXPECT_EQ(c.s.picture("p2Team"), "Brazil") << "the other side keeps its team";
    c.tap("p1-TBR");
    EXPECT_EQ(c.s.picture("p1Team"), "Brazil");
    c.tap("p2-TBL");
    EXPECT_EQ(c.s.picture("p2Team"), "Chile") << "side 2 wraps below the first team as well";
    EXPECT_EQ(c.s.text("Player2NameConfig"), "<b>Chile</b>");
    EXPECT_FLOAT_EQ(c.bar("p2PowerBar"), 0.7f);
    // Side 2 stands on team 51, so three steps right pass 0 and 1 and end on 2.
    c.tap("p2-TBR", 3);
    EXPECT_EQ(c.s.picture("p2Team"), "Argentina");
    // One step left and one right have brought side 1 back to 0. The same tap on the start button
    // also writes side 2's flag, which the next line reads without tapping again.
    EXPECT_EQ(c.storedAfterStart("PlayerFlag"), 0);
    EXPECT_EQ(c.s.prefs().getInt("Player2Flag"), 2);
}

// One row of the selector table. The taps start from counter 0 on a fresh screen, so `expected` is
// where the counter ends after `times` steps, wrapping included.
struct ArrowCase {
    const char* arrow;
    int times;
    const char* storedAs;  // the key the start button writes the counter to
    int expected;
    // The object whose text is read before the start button is tapped; `shows` is that text with
    // its bold tags.
    const char* label;
    const char* shows;
};

// Every selector wraps at both ends; the units arrows alone count the other way (left adds one).
TEST(ConfigScreen, SelectorArrowsStepAndWrapAndTheUnitsArrowsCountTheOtherWay) {
    // The rows work out modulo the list length. Six steps right through five formations end on 1,
    // and four through three fields also end on 1. One tap on the right units arrow goes from 0
    // down past the start to 2, which is three units, so the label is always five minus the
    // counter.
    const ArrowCase cases[] = {
        {"playerBtnRight", 1, "GamePlayersNumber", 2, "gamePlayersLabel", "<b>3 units</b>"},
        {"playerBtnLeft", 1, "GamePlayersNumber", 1, "gamePlayersLabel", "<b>4 units</b>"},
        {"playerBtnLeft", 3, "GamePlayersNumber", 0, "gamePlayersLabel", "<b>5 units</b>"},
        {"durationBtnLeft", 1, "GameTime", 2, "gameTimeLabel", "<b>8 minutes</b>"},
        {"durationBtnRight", 1, "GameTime", 1, "gameTimeLabel", "<b>5 minutes</b>"},
        {"durationBtnRight", 3, "GameTime", 0, "gameTimeLabel", "<b>3 minutes</b>"},
        {"p1-FBL", 1, "PlayerFormation", 4, "p1FormationLabel", "<b>1-1-1-1-1</b>"},
        {"p1-FBR", 5, "PlayerFormation", 0, "p1FormationLabel", "<b>1-2-2</b>"},
        {"p2-FBL", 1, "Player2Formation", 4, "p2FormationLabel", "<b>1-1-1-1-1</b>"},
        {"p2-FBR", 6, "Player2Formation", 1, "p2FormationLabel", "<b>1-3-1</b>"},
        {"Field-TBL", 1, "GameField", 2, "fieldLabel", "<b>Indoor hall</b>"},
        {"Field-TBR", 4, "GameField", 1, "fieldLabel", "<b>Chequered grass</b>"},
    };
    for (const ArrowCase& a : cases) {
        SCOPED_TRACE(testing::Message() << a.arrow << " x" << a.times);
        // A new screen for each row puts all counters back to 0 and gives the start button a first
        // tap.
        Config c(friendly());
        c.tap(a.arrow, a.times);
        EXPECT_EQ(c.s.text(a.label), a.shows);
        EXPECT_EQ(c.storedAfterStart(a.storedAs), a.expected);
    }
}

// Both sides' formation pictures show as many units as the match will field: five, four or
// three, the last of the formation's units left out.
TEST(ConfigScreen, TheFormationPicturesShowTheUnitsTheMatchWillField) {
    struct Case {
        const char* arrow;
        int times;
        int units;
    };
    // The units are five minus the counter: no tap leaves 0 and five units, one tap left gives 1
    // and four, one tap right wraps to 2 and three. With zero taps the arrow named in the first
    // case does not matter.
    for (const Case& a : {Case{"playerBtnLeft", 0, 5}, Case{"playerBtnLeft", 1, 4}, Case{"playerBtnRight", 1, 3}}) {
        SCOPED_TRACE(a.units);
        Config c(friendly());
        c.tap(a.arrow, a.times);
        for (const char* side : {"p1", "p2"})
            for (int unit = 1; unit <= 5; ++unit)
                EXPECT_EQ(c.s.shown(side + std::string("FormationUnit") + std::to_string(unit)), unit <= a.units)
                    << side << " unit " << unit;
        // Changing the formation redraws the units, which must not bring back one the match will
        // not field. Unit 4 is the one to watch, as it is hidden only when three units play.
        c.tap("p1-FBR");
        EXPECT_EQ(c.s.shown("p1FormationUnit4"), a.units >= 4) << "also for the next formation";
    }
}

TEST(ConfigScreen, TheFieldArrowsShowEachLookInThePreview) {
    Config c(friendly());
    c.tap("Field-TBR");
    EXPECT_EQ(c.s.picture("fieldIcon"), "pitch_chequered");
    c.tap("Field-TBR");
    EXPECT_EQ(c.s.picture("fieldIcon"), "pitch_indoor");
}

// The arrow takes a second tap once its own pulse is over (0.2 s at speed 11), while the flag,
// whose pulse began 0.07 s after the tap, still pulses.
TEST(ConfigScreen, ATeamArrowTappedAgainQuicklyCountsOnceItsPulseIsOver) {
    for (const char* side : {"p1", "p2"}) {
        SCOPED_TRACE(side);
        Config c(friendly());
        const std::string flag = std::string(side) + "Team";
        const float flagRest = c.s.object(flag).localScale().x;
        // Taps directly, because `Config::tap` would wait until the arrow's pulse is over and
        // leave nothing to measure.
        c.s.tapObject(std::string(side) + "-TBR");
        const double flagPulses = c.s.secondsUntil([&] { return c.s.object(flag).localScale().x > flagRest; }, 1);
        EXPECT_NEAR(flagPulses, 0.07, kWaitTolerance);
        // The first tap has already moved the side to team 1, Germany. Argentina is team 2, so its
        // picture can only appear once a second tap has counted.
        const double taken =
            secondsUntilTaken(c.s, std::string(side) + "-TBR", [&] { return c.s.picture(flag) == "Argentina"; });
        // The two waits follow one another, so their sum is the time since the first tap: about
        // 0.07 s until the flag starts, then about 0.13 s more until the arrow takes a tap.
        EXPECT_NEAR(flagPulses + taken, 0.2, kWaitTolerance) << "the next team after the arrow's pulse, not before";
        EXPECT_GT(c.s.object(flag).localScale().x, flagRest) << "the flag is still pulsing";
    }
}

// The screen's pulse: 1.1 times the size, at 11 phases a second (6 frames up and 6 down), on
// the arrows and on the buttons that leave.
TEST(ConfigScreen, ATappedButtonPulsesToOnePointOneAndBackInTwelveFrames) {
    for (const char* button : {"p1-TBR", "playerBtnLeft", "Btn-Start", "Btn3Back_1"}) {
        // Each button gets its own screen, since two of the four lead away from it.
        Config c(friendly());
        EXPECT_EQ(tapAndMeasurePulse(c.s, button), (Pulse{1.1f, 6, 6})) << button;
    }
}

// Lock badges hang on entries that are neither free nor bought; any of them on show fades the
// start button and lets taps pass through it.
TEST(ConfigScreen, ALockedTeamOrFormationShowsItsBadgeAndClosesTheStartButton) {
    ScenarioOptions options = friendly();
    // The key `shopTeam-2` set to 1 marks team 2 as bought. It goes in before the scene starts, as
    // part of the stored options.
    options.intPrefs.emplace_back("shopTeam-2", 1);
    Config c(options);
    // Teams 1 and 2 and formation 1 are for sale in this test; team 2 is bought.
    c.controller().teamSettings = [](int team) { return Vec4{8, 8, 8, team == 1 || team == 2 ? 0.0f : 1.0f}; };
    // The second component is the formation's free flag, as the fourth is for a team: 0 means it
    // has to be bought. Both functions are swapped after the screen has opened, so they take
    // effect from the next arrow tap on.
    c.controller().formationInfo = [](int formation) { return Vec4{100, formation == 1 ? 0.0f : 1.0f, 0, 0}; };
    c.tap("p1-TBR");
    EXPECT_TRUE(c.s.shown("p1TeamLock"));
    EXPECT_FALSE(c.s.object("Btn-Start").colliderEnabled());
    EXPECT_FLOAT_EQ(c.s.object("Btn-Start").renderer()->color.a, 0.3f);
    c.s.tapObject("Btn-Start");
    // Waits just past the usual half-second delay, so that a scene change set off by the tap would
    // have been recorded by now.
    c.s.seconds(kLeave + 0.1);
    EXPECT_TRUE(c.s.record().scenesAsked().empty()) << "a tap on the faded button does nothing";

    // Team 2 has the same 0 as team 1 in its settings; only the stored purchase opens it.
    c.tap("p1-TBR");
    EXPECT_FALSE(c.s.shown("p1TeamLock")) << "a bought team is open";
    EXPECT_TRUE(c.s.logged("Player has already purchased this team!"));
    EXPECT_TRUE(c.s.object("Btn-Start").colliderEnabled());
    EXPECT_FLOAT_EQ(c.s.object("Btn-Start").renderer()->color.a, 1.0f);

    // Side 1 shows no badge at this point, so a single badge on side 2 is enough to close the
    // button.
    c.tap("p2-FBR");
    EXPECT_TRUE(c.s.shown("p2FormationLock"));
    EXPECT_FALSE(c.s.object("Btn-Start").colliderEnabled());
    // Formation 2 is free, and with the last badge gone the button opens again.
    c.tap("p2-FBR");
    EXPECT_FALSE(c.s.shown("p2FormationLock"));
    EXPECT_TRUE(c.s.object("Btn-Start").colliderEnabled());
}

TEST(ConfigScreen, TheStartButtonWritesEveryChoiceInOrderAndOpensTheLeaguesMatch) {
    Config c(friendly(3), 3);
    c.tap("p1-TBR", 1);
    c.tap("p2-TBL", 1);
    c.tap("p1-FBR", 2);
    c.tap("p2-FBR", 1);
    c.tap("durationBtnRight", 2);
    c.tap("playerBtnLeft", 1);
    c.tap("Field-TBL", 1);
    // Set after the arrow taps, so the list below holds only what the start button writes.
    c.s.markStore();
    c.s.tapObject("Btn-Start");
    // The comparison is exact in order and number, so adding, dropping or moving a write in the
    // start button means changing this list. The second side's team and formation are each written
    // twice, under `Player2` and under `Opponent` keys, with the same value.
    EXPECT_EQ(c.s.storedKeysSinceMark(), (std::vector<std::string>{"PlayerFormation", "PlayerFlag", "Player1Name", "Player2Name",
                                                 "PlayerOpponent", "Player2Formation", "OpponentFormation",
                                                 "Player2Flag", "OpponentFlag", "GameTime", "GamePlayersNumber",
                                                 "GameField"}));
    Prefs& p = c.s.prefs();
    EXPECT_EQ(p.getInt("PlayerFormation"), 2);
    EXPECT_EQ(p.getInt("PlayerFlag"), 1);
    EXPECT_EQ(p.getString("Player1Name"), "Germany");
    EXPECT_EQ(p.getString("Player2Name"), "Chile");
    EXPECT_EQ(p.getString("PlayerOpponent"), "Chile");
    EXPECT_EQ(p.getInt("Player2Formation"), 1);
    EXPECT_EQ(p.getInt("OpponentFormation"), 1);
    // One step left from team 0 wraps to 51, which agrees with the name Chile stored above.
    EXPECT_EQ(p.getInt("Player2Flag"), kTeams - 1);
    EXPECT_EQ(p.getInt("OpponentFlag"), kTeams - 1);
    EXPECT_EQ(p.getInt("GameTime"), 2);
    EXPECT_EQ(p.getInt("GamePlayersNumber"), 1);
    // One step left from field 0 wraps to 2, the indoor look checked at the end in the match
    // scene.
    EXPECT_EQ(p.getInt("GameField"), 2);
    EXPECT_EQ(c.s.game().state<GlobalConfigData>().availableTeams.size(), std::size_t(kTeams));
    EXPECT_EQ(c.s.game().state<GlobalConfigData>().availableTeams[1], "Germany");

    EXPECT_NEAR(c.s.secondsUntilAsked("GameLeague_3"), kLeave, kWaitTolerance);
    EXPECT_EQ(c.s.record().requests(), std::vector<std::string>{"scene GameLeague_3"}) << "no interstitial";
    // The scene is only asked for at this point; one frame lets it load before `Pitch` is looked
    // up in it.
    c.s.frames(1);
    EXPECT_EQ(c.s.object("Pitch").renderer()->picture, "pitch_indoor") << "the match plays on the chosen field";
}

struct RouteCase {
    std::string what;
    // Added after the friendly defaults that the test stores for each case, so a case lists only
    // the keys that differ and counts on the later entry for a key taking effect.
    std::vector<std::pair<std::string, int>> keys;
    // Picks the configuration scene and is also the default `SoccerType`. For leagues outside 1 to
    // 4 it is 1, while the key under test holds the outside number.
    int league;
    std::vector<std::string> requests;  // what the start button asks for, half a second after the tap
};

// Every league of the three modes, and the stored leagues just past either end.
std::vector<RouteCase> routeCases() {
    std::vector<RouteCase> cases;
    for (int n = 1; n <= 4; ++n) {
        const std::string league = std::to_string(n);
        cases.push_back({"friendly of league " + league, {{"SoccerType", n}}, n, {"scene GameLeague_" + league}});
        cases.push_back({"penalty league " + league,
                         {{"IsPenalty", 1}, {"PlayMode", n == 2 ? 1 : 4}, {"PenaltyMode", n}},
                         n,
                         {"interstitial", "scene PenaltyLeague_" + league}});
        cases.push_back({"new tournament of league " + league,
                         {{"IsTournament", 2}, {"TournamentType", n}},
                         n,
                         {"scene TournamentLeague_" + league}});
    }
    // The valid leagues run from 1 to 4, so 0 and 5 are the nearest values beyond each end.
    for (int outside : {0, 5}) {
        const std::string league = std::to_string(outside);
        cases.push_back({"friendly of league " + league, {{"SoccerType", outside}}, 1, {}});
        // Unlike the other two modes, a penalty league out of range still leads somewhere. It
        // opens `GameLeague_1`, in line with the `SoccerType` of 1 stored as default, and without
        // the interstitial.
        cases.push_back({"penalty league " + league,
                         {{"IsPenalty", 1}, {"PlayMode", 4}, {"PenaltyMode", outside}},
                         1,
                         {"scene GameLeague_1"}});
        cases.push_back({"tournament of league " + league, {{"IsTournament", 2}, {"TournamentType", outside}}, 1, {}});
    }
    return cases;
}

TEST(ConfigScreen, TheStartButtonOpensTheSceneOfTheStoredMode) {
    for (const RouteCase& r : routeCases()) {
        SCOPED_TRACE(r.what);
        ScenarioOptions options;
        options.intPrefs = {{"IsTournament", 0}, {"IsPenalty", 0}, {"PlayMode", 0}, {"SoccerType", r.league}};
        for (const auto& key : r.keys) options.intPrefs.push_back(key);
        Config c(options, r.league);
        c.s.tapObject("Btn-Start");
        // With nothing expected there is no event to wait for, so the test lets the delay run out
        // and then checks that the list is still empty.
        if (r.requests.empty()) {
            c.s.seconds(kLeave + 0.1);
        } else {
            // Stops at the first request of any kind. The full comparison below therefore also
            // requires a penalty league's interstitial and its scene to be asked for at the same
            // moment, in that order.
            EXPECT_NEAR(c.s.secondsUntil([&] { return !c.s.record().requests().empty(); }, 1), kLeave,
                        kWaitTolerance);
        }
        EXPECT_EQ(c.s.record().requests(), r.requests);
    }
}

// The bracket is under way from its first won or lost match on: the screen goes straight back
// to it as it loads.
TEST(ConfigScreen, ATournamentInProgressSkipsTheScreen) {
    const std::pair<int, int> leagueAndLevel[] = {{1, 1}, {2, 3}, {3, 1}, {4, 4}};
    for (auto [league, level] : leagueAndLevel) {
        SCOPED_TRACE(league);
        ScenarioOptions options = newTournament(league);
        // The spelling `torunamentLevel` is the stored key as the game reads it; a corrected
        // spelling here would leave the level unset and the screen would not be skipped.
        options.intPrefs.emplace_back("torunamentLevel_League_" + std::to_string(league), level);
        Config c(options, league);
        // Checked before any frame has run: the request is made while the scene loads, and the
        // frame after it carries out the change.
        EXPECT_EQ(c.s.record().scenesAsked(), std::vector<std::string>{"TournamentLeague_" + std::to_string(league)});
        c.s.frames(1);
        EXPECT_EQ(c.s.scene().name(), "TournamentLeague_" + std::to_string(league));
        EXPECT_FALSE(c.s.prefs().values().count("PlayerFlag")) << "nothing is chosen on the way";
    }
    // The options are built in a lambda called on the spot, since the level key has to be added
    // before `Config` starts the scene.
    Config notYet([] {
        ScenarioOptions options = newTournament(2);
        options.intPrefs.emplace_back("torunamentLevel_League_2", 0);
        return options;
    }(), 2);
    notYet.s.frames(1);
    EXPECT_TRUE(notYet.s.record().scenesAsked().empty()) << "level 0: a new run, chosen here";
}

TEST(ConfigScreen, ANewTournamentAsksOnlyForSideOnesTeamAndFormation) {
    Config c(newTournament(2), 2);
    c.s.frames(1);
    // Stops the test if the screen was skipped, because the lookups below need its objects.
    ASSERT_EQ(c.s.scene().name(), "ConfigLeague_2");
    for (const char* part : {"p1TeamSel", "p1FormationSel", "GoBack2Menu_1", "Btn-Start"})
        EXPECT_TRUE(c.s.shown(part)) << part;
    for (const char* part : {"p2TeamSel", "p2FormationSel", "timeSel", "PlayersSel", "Field", "Btn3Back_1"})
        EXPECT_FALSE(c.s.shown(part)) << part;
    c.tap("p1-TBR", 3);
    c.s.tapObject("Btn-Start");
    c.s.frames(1);
    EXPECT_EQ(c.s.prefs().getInt("PlayerFlag"), 3);
    // The selectors for these keys are hidden, yet the start button still writes them, each at its
    // untouched 0. The default of -1 would show a key that was not written.
    for (const char* key : {"Player2Flag", "OpponentFlag", "Player2Formation", "OpponentFormation", "GameTime",
                            "GamePlayersNumber", "GameField"})
        EXPECT_EQ(c.s.prefs().getInt(key, -1), 0) << key;
    EXPECT_EQ(c.s.prefs().getString("PlayerOpponent"), "Brazil");
    // One frame has already run since the tap, so the measured wait is that much short of half a
    // second and the tolerance has to cover it.
    EXPECT_NEAR(c.s.secondsUntilAsked("TournamentLeague_2"), kLeave, kWaitTolerance);
}

TEST(ConfigScreen, APenaltyLeagueOffersTeamsAndTheFieldOnly) {
    Config c(penaltyLeague(2, 1), 2);
    for (const char* part : {"p1TeamSel", "p2TeamSel", "Field", "GoBack2Menu_1"}) EXPECT_TRUE(c.s.shown(part)) << part;
    for (const char* part : {"p1FormationSel", "p2FormationSel", "timeSel", "PlayersSel", "Btn3Back_1"})
        EXPECT_FALSE(c.s.shown(part)) << part;
    c.s.tapObject("Btn-Start");
    c.s.seconds(kLeave + 0.05);
    // The interstitial comes before the scene, and both have been asked for once the half second
    // is over.
    EXPECT_EQ(c.s.record().requests(), (std::vector<std::string>{"interstitial", "scene PenaltyLeague_2"}));
}

TEST(ConfigScreen, BackButtonsReturnToTheMenuHalfASecondLater) {
    struct Case {
        ScenarioOptions options;
        const char* back;
    };
    // Each mode shows its own back button and hides the other, so the button has to be paired with
    // options that put it on show.
    const Case cases[] = {{friendly(), "Btn3Back_1"}, {newTournament(1), "GoBack2Menu_1"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.back);
        Config c(k.options);
        c.s.tapObject(k.back);
        EXPECT_NEAR(c.s.secondsUntilAsked("Menu"), kLeave, kWaitTolerance);
        c.s.frames(1);
        EXPECT_EQ(c.s.scene().name(), "Menu");
    }
}

// The back key acts as it goes down; its release does nothing more.
TEST(ConfigScreen, TheBackKeyAsksForTheMenuAsItGoesDown) {
    ScenarioOptions options = friendly();
    options.withoutScenes = {"Menu"};  // so the screen is still there for the release
    Config c(options);
    c.s.keyDown(KeyCode{Key::Escape});
    // The request is there with no time having passed, unlike the back buttons on screen, which
    // wait half a second.
    EXPECT_EQ(c.s.record().scenesAsked(), std::vector<std::string>{"Menu"});
    c.s.keyUp(KeyCode{Key::Escape});
    c.s.frames(1);
    // The list is compared whole, so a second request made on the release would show as a second
    // entry.
    EXPECT_EQ(c.s.record().scenesAsked(), std::vector<std::string>{"Menu"});
}

// Whole numbers and text are kept apart because they are stored as different types, and a key
// holding text is one of the cases under test.
struct BadStoredCase {
    const char* what;
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, std::string>> strings;
};

// The screen never reads back the choices of an earlier match, so whatever is stored under
// them (out of range, negative or text) it opens on the first entry of every list; the start
// button replaces them with the shown choices, which the match then reads; no other key moves.
TEST(ConfigScreen, BadStoredChoicesShowTheFirstEntriesAndTheMatchReadsWhatTheScreenStored) {
    const BadStoredCase cases[] = {
        {"out of range",
         {{"PlayerFlag", 52}, {"OpponentFlag", 900}, {"PlayerFormation", 5}, {"GameTime", 3}, {"GamePlayersNumber", 9},
          {"GameField", 3}},
         {}},
        {"negative",
         {{"PlayerFlag", -1}, {"Player2Flag", -52}, {"PlayerFormation", -1}, {"GameTime", -1},
          {"GamePlayersNumber", -3}, {"GameField", -1}},
         {}},
        {"text", {}, {{"PlayerFlag", "Brazil"}, {"Player2Formation", "1-3-1"}, {"GameTime", "long"},
                      {"GamePlayersNumber", "five"}, {"GameField", "grass"}}},
    };
    // The twelve keys the start button writes. They are left out when the store is compared before
    // and after, so a key added to the button has to be added here too.
    const std::vector<std::string> chosen{"PlayerFormation",  "PlayerFlag",        "Player1Name", "Player2Name",
                                          "PlayerOpponent",   "Player2Formation",  "OpponentFormation",
                                          "Player2Flag",      "OpponentFlag",      "GameTime",
                                          "GamePlayersNumber", "GameField"};
    for (const BadStoredCase& b : cases) {
        ScenarioOptions options = friendly();
        for (const auto& key : b.ints) options.intPrefs.push_back(key);
        options.stringPrefs = b.strings;
        // Not one of the screen's choices: it gives the comparison below a key that must come
        // through unchanged.
        options.intPrefs.emplace_back("PlayerMoney", 1234);
        Config c(options);
        EXPECT_EQ(c.s.picture("p1Team"), "Brazil") << b.what;
        EXPECT_EQ(c.s.picture("p2Team"), "Brazil") << b.what;
        EXPECT_EQ(c.s.text("p1FormationLabel"), "<b>1-2-2</b>") << b.what;
        EXPECT_EQ(c.s.text("gameTimeLabel"), "<b>3 minutes</b>") << b.what;
        EXPECT_EQ(c.s.text("gamePlayersLabel"), "<b>5 units</b>") << b.what;
        EXPECT_EQ(c.s.picture("fieldIcon"), "pitch") << b.what;

        // A copy taken before the tap. With the chosen keys removed from both copies, equality
        // means that no other key was added, dropped or altered.
        std::map<std::string, PrefValue> before = c.s.prefs().values();
        c.s.tapObject("Btn-Start");
        c.s.frames(1);
        std::map<std::string, PrefValue> after = c.s.prefs().values();
        for (const std::string& key : chosen) {
            before.erase(key);
            after.erase(key);
        }
        EXPECT_EQ(after, before) << b.what << ": only the choices are written";
        for (const std::string& key : chosen) {
            // Skips the three keys that hold team names; the other nine are numbers, and each must
            // be 0 for the first entry. The -1 default also catches a key left as text or not
            // written.
            if (key.find("Name") == std::string::npos && key != "PlayerOpponent") {
                EXPECT_EQ(c.s.prefs().getInt(key, -1), 0) << b.what << " " << key;
            }
        }

        // Together with the frame run after the tap this takes the run past the delay, so the
        // match scene has loaded.
        c.s.seconds(kLeave);
        ASSERT_EQ(c.s.scene().name(), "GameLeague_1") << b.what;
        EXPECT_EQ(c.s.object("Pitch").renderer()->picture, "pitch") << b.what;
        EXPECT_EQ(c.s.object("PlayerOneName").text()->text, "Brazil") << b.what;
        EXPECT_FALSE(c.s.logged("Stored field")) << b.what << ": the match found a valid field";
    }
}

// Mode keys of the wrong type read as 0: a friendly of no league, which leads nowhere.
TEST(ConfigScreen, ModeKeysStoredAsTextReadAsAFriendlyOfNoLeague) {
    // Starts from empty options instead of `friendly()`, so that the mode keys exist as text only.
    ScenarioOptions options;
    options.stringPrefs = {{"IsTournament", "yes"}, {"IsPenalty", "no"}, {"SoccerType", "league"},
                           {"PlayMode", "penalties"}};
    Config c(options);
    EXPECT_TRUE(c.s.shown("p2TeamSel") && c.s.shown("timeSel") && c.s.shown("Btn3Back_1"));
    c.s.tapObject("Btn-Start");
    c.s.seconds(kLeave + 0.05);
    EXPECT_TRUE(c.s.record().requests().empty());
    EXPECT_TRUE(c.s.logged("No scene for the stored mode"));
    // Reading the key as a number gives 0 but must not replace the stored text.
    EXPECT_EQ(c.s.prefs().getString("SoccerType"), "league") << "the stored mode is left as it was";
}

TEST(ConfigScreen, TheMainPathIsTheStartButtonWhileItLeadsSomewhere) {
    Config c(friendly());
    EXPECT_EQ(mainPathOf(c.s.scene()), std::optional<std::string>("Btn-Start"));
    // League 9 is beyond the four that exist, so the start button is on show but has no scene to
    // open, and no main path is reported.
    Config nowhere(friendly(9));
    EXPECT_EQ(mainPathOf(nowhere.s.scene()), std::nullopt);
}

}  // namespace
}  // namespace tarvenia
