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

namespace tarvenia {
namespace {

constexpr double kPulse = 0.25;  // an arrow takes taps again once its pulse is over
constexpr double kLeave = 0.5;   // the start and back buttons leave half a second after the tap
constexpr int kTeams = 52;

ScenarioOptions friendly(int league = 1) {
    ScenarioOptions options;
    options.intPrefs = {{"IsTournament", 0}, {"IsPenalty", 0}, {"PlayMode", 0}, {"SoccerType", league}};
    return options;
}

ScenarioOptions newTournament(int league) {
    ScenarioOptions options;
    options.intPrefs = {{"IsTournament", 2}, {"TournamentType", league}, {"SoccerType", league}, {"IsPenalty", 0}};
    return options;
}

ScenarioOptions penaltyLeague(int league, int playMode) {
    ScenarioOptions options;
    options.intPrefs = {{"IsTournament", 0}, {"IsPenalty", 1}, {"PlayMode", playMode}, {"PenaltyMode", league}};
    return options;
}

struct Config {
    explicit Config(ScenarioOptions options, int league = 1) : s(std::move(options)) {
        s.start("ConfigLeague_" + std::to_string(league));
    }
    ConfigController& controller() { return *s.object("ConfigController").getBehaviour<ConfigController>(); }
    bool shown(const std::string& name) { return s.object(name).activeInHierarchy(); }
    std::string text(const std::string& name) { return s.object(name).text()->text; }
    std::string picture(const std::string& name) { return s.object(name).renderer()->picture; }
    float bar(const std::string& name) { return s.object(name).getBehaviour<UiRatingBar>()->value(); }
    // Taps `button` and waits out its pulse, so the next tap counts.
    void tap(const std::string& button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            s.tapObject(button);
            s.seconds(kPulse);
        }
    }
    int interstitials() { return int(std::count(s.ads().calls.begin(), s.ads().calls.end(), "showInterstitial")); }

    Scenario s;
};

TEST(ConfigScreen, AFriendlyOpensOnTheFirstEntryOfEveryListWithBothSidesSideBySide) {
    Config c(friendly());
    for (const char* side : {"p1", "p2"}) {
        EXPECT_EQ(c.picture(std::string(side) + "Team"), "Brazil") << side;
        // Brazil's ratings are 10, 9 and 8, drawn against a divider of 10.
        EXPECT_FLOAT_EQ(c.bar(std::string(side) + "PowerBar"), 1.0f) << side;
        EXPECT_FLOAT_EQ(c.bar(std::string(side) + "TimeBar"), 0.9f) << side;
        EXPECT_FLOAT_EQ(c.bar(std::string(side) + "AimBar"), 0.8f) << side;
        EXPECT_EQ(c.text(std::string(side) + "FormationLabel"), "<b>1-2-2</b>") << side;
        for (const char* part : {"TeamSel", "FormationSel", "TeamLock", "FormationLock"})
            EXPECT_EQ(c.shown(std::string(side) + part), std::string(part).find("Lock") == std::string::npos)
                << side << part;
    }
    EXPECT_EQ(c.text("Player1NameConfig"), "<b>Brazil</b>");
    EXPECT_EQ(c.text("gameTimeLabel"), "<b>3 minutes</b>");
    EXPECT_EQ(c.text("gamePlayersLabel"), "<b>5 units</b>");
    EXPECT_EQ(c.picture("fieldIcon"), "pitch");
    EXPECT_TRUE(c.shown("timeSel") && c.shown("PlayersSel") && c.shown("Field"));
    EXPECT_TRUE(c.shown("Btn3Back_1"));
    EXPECT_FALSE(c.shown("GoBack2Menu_1"));
    EXPECT_EQ(c.s.ads().calls, std::vector<std::string>{"hideBanner"});
}

TEST(ConfigScreen, TeamArrowsWrapBothWaysAndTheBarsAndNameFollow) {
    Config c(friendly());
    c.tap("p1-TBL");
    EXPECT_EQ(c.controller().p1TeamCounter, kTeams - 1);
    EXPECT_EQ(c.picture("p1Team"), "Chile");
    EXPECT_EQ(c.text("Player1NameConfig"), "<b>Chile</b>");
    // Team 51 rates 7, 9 and 7.
    EXPECT_FLOAT_EQ(c.bar("p1PowerBar"), 0.7f);
    EXPECT_FLOAT_EQ(c.bar("p1TimeBar"), 0.9f);
    EXPECT_FLOAT_EQ(c.bar("p1AimBar"), 0.7f);
    EXPECT_EQ(c.picture("p2Team"), "Brazil") << "the other side keeps its team";
    c.tap("p1-TBR");
    EXPECT_EQ(c.controller().p1TeamCounter, 0);
    EXPECT_EQ(c.picture("p1Team"), "Brazil");
    c.tap("p2-TBR", 2);
    EXPECT_EQ(c.picture("p2Team"), c.controller().availableTeams[2]);
    EXPECT_EQ(c.controller().p1TeamCounter, 0);
}

struct ArrowCase {
    const char* arrow;
    int times;
    int ConfigController::*counter;
    int expected;
    const char* label;
    const char* shows;
};

// Every selector wraps at both ends; the units arrows alone count the other way (left adds one).
TEST(ConfigScreen, SelectorArrowsStepAndWrapAndTheUnitsArrowsCountTheOtherWay) {
    using C = ConfigController;
    const ArrowCase cases[] = {
        {"playerBtnRight", 1, &C::playersCounter, 2, "gamePlayersLabel", "<b>3 units</b>"},
        {"playerBtnLeft", 1, &C::playersCounter, 1, "gamePlayersLabel", "<b>4 units</b>"},
        {"playerBtnLeft", 3, &C::playersCounter, 0, "gamePlayersLabel", "<b>5 units</b>"},
        {"durationBtnLeft", 1, &C::timeCounter, 2, "gameTimeLabel", "<b>8 minutes</b>"},
        {"durationBtnRight", 1, &C::timeCounter, 1, "gameTimeLabel", "<b>5 minutes</b>"},
        {"durationBtnRight", 3, &C::timeCounter, 0, "gameTimeLabel", "<b>3 minutes</b>"},
        {"p1-FBL", 1, &C::p1FormationCounter, 4, "p1FormationLabel", nullptr},
        {"p2-FBR", 6, &C::p2FormationCounter, 1, "p2FormationLabel", "<b>1-3-1</b>"},
        {"Field-TBL", 1, &C::selectedFieldIndex, 2, "fieldLabel", "<b>Indoor hall</b>"},
        {"Field-TBR", 4, &C::selectedFieldIndex, 1, "fieldLabel", "<b>Chequered grass</b>"},
    };
    for (const ArrowCase& a : cases) {
        Config c(friendly());
        c.tap(a.arrow, a.times);
        EXPECT_EQ(c.controller().*a.counter, a.expected) << a.arrow << " x" << a.times;
        if (a.shows) {
            EXPECT_EQ(c.text(a.label), a.shows) << a.arrow << " x" << a.times;
        }
    }
}

TEST(ConfigScreen, TheFieldArrowsShowEachLookInThePreview) {
    Config c(friendly());
    c.tap("Field-TBR");
    EXPECT_EQ(c.picture("fieldIcon"), "pitch_chequered");
    c.tap("Field-TBR");
    EXPECT_EQ(c.picture("fieldIcon"), "pitch_indoor");
}

// The arrow takes a second tap once its own pulse is over, while the flag still pulses.
TEST(ConfigScreen, ATeamArrowTappedAgainQuicklyCountsOnceItsPulseIsOver) {
    Config c(friendly());
    const float flagRest = c.s.object("p1Team").localScale().x;
    c.s.tapObject("p1-TBR");
    c.s.tapObject("p1-TBR");
    EXPECT_EQ(c.controller().p1TeamCounter, 1) << "a tap during the arrow's pulse is dropped";
    ASSERT_TRUE(c.s.runUntil([&] { return c.controller().canTap; }, 1));
    EXPECT_GT(c.s.object("p1Team").localScale().x, flagRest) << "the flag is still pulsing";
    c.s.tapObject("p1-TBR");
    EXPECT_EQ(c.controller().p1TeamCounter, 2);
}

// Lock badges hang on entries that are neither free nor bought; any of them on show fades the
// start button and lets taps pass through it.
TEST(ConfigScreen, ALockedTeamOrFormationShowsItsBadgeAndClosesTheStartButton) {
    ScenarioOptions options = friendly();
    options.intPrefs.emplace_back("shopTeam-2", 1);
    Config c(options);
    // Teams 1 and 2 and formation 1 are for sale in this test; team 2 is bought.
    c.controller().teamSettings = [](int team) { return Vec4{8, 8, 8, team == 1 || team == 2 ? 0.0f : 1.0f}; };
    c.controller().formationInfo = [](int formation) { return Vec4{100, formation == 1 ? 0.0f : 1.0f, 0, 0}; };
    c.tap("p1-TBR");
    EXPECT_TRUE(c.shown("p1TeamLock"));
    EXPECT_FALSE(c.s.object("Btn-Start").colliderEnabled());
    EXPECT_FLOAT_EQ(c.s.object("Btn-Start").renderer()->color.a, 0.3f);
    c.s.tapObject("Btn-Start");
    c.s.seconds(kLeave + 0.1);
    EXPECT_EQ(c.s.scene().name(), "ConfigLeague_1") << "a tap on the faded button does nothing";

    c.tap("p1-TBR");
    EXPECT_FALSE(c.shown("p1TeamLock")) << "a bought team is open";
    EXPECT_TRUE(c.s.logged("Player has already purchased this team!"));
    EXPECT_TRUE(c.s.object("Btn-Start").colliderEnabled());
    EXPECT_FLOAT_EQ(c.s.object("Btn-Start").renderer()->color.a, 1.0f);

    c.tap("p2-FBR");
    EXPECT_TRUE(c.shown("p2FormationLock"));
    EXPECT_FALSE(c.s.object("Btn-Start").colliderEnabled());
    c.tap("p2-FBR");
    EXPECT_FALSE(c.shown("p2FormationLock"));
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
    const std::size_t before = c.s.storedKeysInWriteOrder().size();
    c.s.tapObject("Btn-Start");
    c.s.frames(1);
    std::vector<std::string> written = c.s.storedKeysInWriteOrder();
    written.erase(written.begin(), written.begin() + std::ptrdiff_t(std::min(before, written.size())));
    EXPECT_EQ(written, (std::vector<std::string>{"PlayerFormation", "PlayerFlag", "Player1Name", "Player2Name",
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
    EXPECT_EQ(p.getInt("Player2Flag"), kTeams - 1);
    EXPECT_EQ(p.getInt("OpponentFlag"), kTeams - 1);
    EXPECT_EQ(p.getInt("GameTime"), 2);
    EXPECT_EQ(p.getInt("GamePlayersNumber"), 1);
    EXPECT_EQ(p.getInt("GameField"), 2);
    EXPECT_EQ(c.s.game().state<GlobalConfigData>().availableTeams.size(), std::size_t(kTeams));
    EXPECT_EQ(c.s.game().state<GlobalConfigData>().availableTeams[1], "Germany");

    c.s.seconds(kLeave - 0.1);
    EXPECT_EQ(c.s.scene().name(), "ConfigLeague_3");
    c.s.seconds(0.15);
    EXPECT_EQ(c.s.scene().name(), "GameLeague_3");
    EXPECT_EQ(c.s.object("Pitch").renderer()->picture, "pitch_indoor") << "the match plays on the chosen field";
}

struct RouteCase {
    const char* what;
    std::vector<std::pair<std::string, int>> keys;
    int league;
    const char* scene;  // where the start button leads; the screen itself when nowhere
    int interstitials;
};

TEST(ConfigScreen, TheStartButtonOpensTheSceneOfTheStoredMode) {
    const RouteCase cases[] = {
        {"friendly of league 2", {{"SoccerType", 2}}, 2, "GameLeague_2", 0},
        {"friendly of no league", {{"SoccerType", 7}}, 1, "ConfigLeague_1", 0},
        {"penalty league 2", {{"IsPenalty", 1}, {"PlayMode", 1}, {"PenaltyMode", 2}}, 2, "PenaltyLeague_2", 1},
        {"penalty league 4", {{"IsPenalty", 1}, {"PlayMode", 4}, {"PenaltyMode", 4}}, 4, "PenaltyLeague_4", 1},
        {"penalty league of no league", {{"IsPenalty", 1}, {"PlayMode", 4}, {"PenaltyMode", 0}}, 1, "GameLeague_1", 0},
        {"new tournament of league 3", {{"IsTournament", 2}, {"TournamentType", 3}}, 3, "TournamentLeague_3", 0},
        {"tournament of no league", {{"IsTournament", 2}, {"TournamentType", 5}}, 1, "ConfigLeague_1", 0},
    };
    for (const RouteCase& r : cases) {
        ScenarioOptions options;
        options.intPrefs = {{"IsTournament", 0}, {"IsPenalty", 0}, {"PlayMode", 0}, {"SoccerType", r.league}};
        for (const auto& key : r.keys) options.intPrefs.push_back(key);
        Config c(options, r.league);
        c.s.tapObject("Btn-Start");
        c.s.seconds(kLeave + 0.05);
        EXPECT_EQ(c.s.scene().name(), r.scene) << r.what;
        EXPECT_EQ(c.interstitials(), r.interstitials) << r.what;
    }
}

// The bracket is under way: the screen goes straight back to it.
TEST(ConfigScreen, ATournamentInProgressSkipsTheScreen) {
    ScenarioOptions options = newTournament(2);
    options.intPrefs.emplace_back("torunamentLevel_League_2", 3);
    Config c(options, 2);
    c.s.frames(1);
    EXPECT_EQ(c.s.scene().name(), "TournamentLeague_2");
    EXPECT_EQ(c.s.countLogged("Scene \"ConfigLeague_2\" loaded"), 1);
    EXPECT_FALSE(c.s.prefs().values().count("PlayerFlag")) << "nothing is chosen on the way";
}

TEST(ConfigScreen, ANewTournamentAsksOnlyForSideOnesTeamAndFormation) {
    Config c(newTournament(2), 2);
    c.s.frames(1);
    ASSERT_EQ(c.s.scene().name(), "ConfigLeague_2");
    for (const char* part : {"p1TeamSel", "p1FormationSel", "GoBack2Menu_1", "Btn-Start"})
        EXPECT_TRUE(c.shown(part)) << part;
    for (const char* part : {"p2TeamSel", "p2FormationSel", "timeSel", "PlayersSel", "Field", "Btn3Back_1"})
        EXPECT_FALSE(c.shown(part)) << part;
    c.tap("p1-TBR", 3);
    c.s.tapObject("Btn-Start");
    c.s.frames(1);
    EXPECT_EQ(c.s.prefs().getInt("PlayerFlag"), 3);
    for (const char* key : {"Player2Flag", "OpponentFlag", "Player2Formation", "OpponentFormation", "GameTime",
                            "GamePlayersNumber", "GameField"})
        EXPECT_EQ(c.s.prefs().getInt(key, -1), 0) << key;
    EXPECT_EQ(c.s.prefs().getString("PlayerOpponent"), "Brazil");
    c.s.seconds(kLeave);
    EXPECT_EQ(c.s.scene().name(), "TournamentLeague_2");
}

TEST(ConfigScreen, APenaltyLeagueOffersTeamsAndTheFieldOnly) {
    Config c(penaltyLeague(2, 1), 2);
    for (const char* part : {"p1TeamSel", "p2TeamSel", "Field", "GoBack2Menu_1"}) EXPECT_TRUE(c.shown(part)) << part;
    for (const char* part : {"p1FormationSel", "p2FormationSel", "timeSel", "PlayersSel", "Btn3Back_1"})
        EXPECT_FALSE(c.shown(part)) << part;
    c.s.tapObject("Btn-Start");
    c.s.seconds(kLeave + 0.05);
    EXPECT_EQ(c.interstitials(), 1);
    EXPECT_EQ(c.s.scene().name(), "PenaltyLeague_2");
}

TEST(ConfigScreen, BackButtonsAndTheBackKeyReturnToTheMenu) {
    struct Case {
        ScenarioOptions options;
        const char* back;  // empty: the back key
    };
    const Case cases[] = {{friendly(), "Btn3Back_1"}, {newTournament(1), "GoBack2Menu_1"}, {friendly(), ""}};
    for (const Case& k : cases) {
        Config c(k.options);
        if (*k.back) {
            c.s.tapObject(k.back);
            c.s.seconds(kLeave - 0.1);
            EXPECT_EQ(c.s.scene().name(), "ConfigLeague_1") << k.back;
            c.s.seconds(0.15);
        } else {
            c.s.key(KeyCode{Key::Escape});
            c.s.frames(1);
        }
        EXPECT_EQ(c.s.scene().name(), "Menu") << k.back;
    }
}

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
    const std::vector<std::string> chosen{"PlayerFormation",  "PlayerFlag",        "Player1Name", "Player2Name",
                                          "PlayerOpponent",   "Player2Formation",  "OpponentFormation",
                                          "Player2Flag",      "OpponentFlag",      "GameTime",
                                          "GamePlayersNumber", "GameField"};
    for (const BadStoredCase& b : cases) {
        ScenarioOptions options = friendly();
        for (const auto& key : b.ints) options.intPrefs.push_back(key);
        options.stringPrefs = b.strings;
        options.intPrefs.emplace_back("PlayerMoney", 1234);
        Config c(options);
        EXPECT_EQ(c.picture("p1Team"), "Brazil") << b.what;
        EXPECT_EQ(c.picture("p2Team"), "Brazil") << b.what;
        EXPECT_EQ(c.text("p1FormationLabel"), "<b>1-2-2</b>") << b.what;
        EXPECT_EQ(c.text("gameTimeLabel"), "<b>3 minutes</b>") << b.what;
        EXPECT_EQ(c.text("gamePlayersLabel"), "<b>5 units</b>") << b.what;
        EXPECT_EQ(c.picture("fieldIcon"), "pitch") << b.what;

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
            if (key.find("Name") == std::string::npos && key != "PlayerOpponent") {
                EXPECT_EQ(c.s.prefs().getInt(key, -1), 0) << b.what << " " << key;
            }
        }

        c.s.seconds(kLeave);
        ASSERT_EQ(c.s.scene().name(), "GameLeague_1") << b.what;
        EXPECT_EQ(c.s.object("Pitch").renderer()->picture, "pitch") << b.what;
        EXPECT_EQ(c.s.object("PlayerOneName").text()->text, "Brazil") << b.what;
        EXPECT_FALSE(c.s.logged("Stored field")) << b.what << ": the match found a valid field";
    }
}

// Mode keys of the wrong type read as 0: a friendly of no league, which leads nowhere.
TEST(ConfigScreen, ModeKeysStoredAsTextReadAsAFriendlyOfNoLeague) {
    ScenarioOptions options;
    options.stringPrefs = {{"IsTournament", "yes"}, {"IsPenalty", "no"}, {"SoccerType", "league"},
                           {"PlayMode", "penalties"}};
    Config c(options);
    EXPECT_TRUE(c.shown("p2TeamSel") && c.shown("timeSel") && c.shown("Btn3Back_1"));
    c.s.tapObject("Btn-Start");
    c.s.seconds(kLeave + 0.05);
    EXPECT_EQ(c.s.scene().name(), "ConfigLeague_1");
    EXPECT_TRUE(c.s.logged("No scene for the stored mode"));
    EXPECT_EQ(c.s.prefs().getString("SoccerType"), "league") << "the stored mode is left as it was";
}

TEST(ConfigScreen, TheMainPathIsTheStartButtonWhileItLeadsSomewhere) {
    Config c(friendly());
    EXPECT_EQ(c.controller().mainPath(), std::optional<std::string>("Btn-Start"));
    Config nowhere(friendly(9));
    EXPECT_EQ(nowhere.controller().mainPath(), std::nullopt);
}

}  // namespace
}  // namespace tarvenia
