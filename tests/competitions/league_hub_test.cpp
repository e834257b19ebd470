// The league hubs in their real scenes: the keys each mode choice writes and where it leads, the
// other buttons, the start-up and tap gates, the back key, and the way in from the main menu.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/scenario.h"
#include "support/screen_checks.h"

namespace tarvenia {
namespace {

// The extra 0.05 s puts a tap clearly past the gate and not on its edge.
constexpr double kStartUp = 1.05;  // taps are held back for 1.0 s after a hub loads
constexpr int kUntouched = 77;     // a value no button writes
// Hub presets these keys to kUntouched and changedKeys reads them back, so a key missing from this
// list would escape the whole-map comparisons.
const char* const kSettingKeys[] = {"GameMode",       "PlayMode",  "SoccerType",  "IsTournament",
                                    "TournamentType", "IsPenalty", "PenaltyMode", "PenaltyModeLeague"};

// Runs one league's hub scene with the setting keys preset, so that a button's writes stand out,
// even a write of 0. A test normally calls pastStartUp, taps, then reads changedKeys or measures
// the wait for a scene.
struct Hub {
    // The options are taken by value, so the presets and scene names are added to a copy and the
    // caller's own preferences stay in it.
    explicit Hub(int league, ScenarioOptions options = {}) : league(league) {
        for (const char* key : kSettingKeys) options.intPrefs.emplace_back(key, kUntouched);
        // The scenes the hub leads to stay out, so the hub is still there once it asked for them.
        options.withoutScenes.insert(options.withoutScenes.end(),
                                     {"Menu", "Shop", "Cups_Table", config()});
        // The options are moved away here, so every change to them has to come before this line.
        s = std::make_unique<Scenario>(std::move(options));
        s->start("LeagueTeams_" + std::to_string(league));
    }
    std::string config() const { return "ConfigLeague_" + std::to_string(league); }
    void pastStartUp() { s->seconds(kStartUp); }
    // The setting keys a tap left changed, by name.
    std::map<std::string, int> changedKeys() {
        // A key that was removed reads as -1 and so counts as changed too.
        std::map<std::string, int> changed;
        for (const char* key : kSettingKeys)
            if (int value = s->prefs().getInt(key, -1); value != kUntouched) changed[key] = value;
        return changed;
    }

    int league;
    std::unique_ptr<Scenario> s;
};

// Every mode choice of hub 2, with the values the hub's design gives; the tournament of hub 3
// in the order of its writes.
TEST(LeagueHub, EachModeChoiceWritesItsKeysAndOpensTheLeaguesConfigurationAfterItsWait) {
    // The keys map is the complete set of changes: a key left out, such as TournamentType for the
    // first button, must still hold kUntouched after the tap.
    struct Case {
        const char* button;
        std::map<std::string, int> keys;
        bool interstitial;
    };
    // The two game modes differ in GameMode alone. The penalty row writes the league number to
    // PenaltyModeLeague where the other three write 100, and it is the one choice that shows no
    // interstitial.
    const Case cases[] = {
        {"gameModeLeague_1_2",
         {{"GameMode", 0}, {"PlayMode", 0}, {"SoccerType", 2}, {"IsTournament", 0}, {"IsPenalty", 0},
          {"PenaltyModeLeague", 100}},
         true},
        {"gameModeLeague_2_2",
         {{"GameMode", 1}, {"PlayMode", 0}, {"SoccerType", 2}, {"IsTournament", 0}, {"IsPenalty", 0},
          {"PenaltyModeLeague", 100}},
         true},
        {"TournamentLeague_2",
         {{"GameMode", 0}, {"IsTournament", 2}, {"TournamentType", 2}, {"SoccerType", 2}, {"IsPenalty", 0},
          {"PenaltyModeLeague", 100}},
         true},
        {"penaltyLeague_2",
         {{"GameMode", 0}, {"IsTournament", 0}, {"IsPenalty", 1}, {"PenaltyMode", 2}, {"PlayMode", 1},
          {"PenaltyModeLeague", 2}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each case starts a new hub, because stored keys, the interstitial count and the pause
        // after a tap would otherwise carry over from the case before.
        Hub hub(2);
        hub.pastStartUp();
        hub.s->tapObject(c.button);
        // Compared before the wait is measured, so the tap itself has to store the keys and not
        // the later scene change.
        EXPECT_EQ(hub.changedKeys(), c.keys);
        EXPECT_EQ(hub.s->interstitials(), c.interstitial ? 1 : 0);
        EXPECT_TRUE(hub.s->logged(std::string("League 2 hub: ") + c.button + " chosen"));
        EXPECT_NEAR(hub.s->secondsUntilAsked("ConfigLeague_2"), 0.6, kWaitTolerance);
    }
}

TEST(LeagueHub, HubThreesTournamentWritesItsKeysInOrderAndOpensConfigLeague3) {
    Hub hub(3);
    hub.pastStartUp();
    // Marked just before the tap, so that the preset keys and whatever was stored during start-up
    // stay out of the list.
    hub.s->markStore();
    hub.s->tapObject("TournamentLeague_3");
    hub.s->frames(1);
    // The vector comparison fixes the order and also refuses an extra write, which the map of
    // changed keys could not tell apart from a single one.
    EXPECT_EQ(hub.s->storedKeysSinceMark(), (std::vector<std::string>{"GameMode", "IsTournament", "TournamentType",
                                                                      "SoccerType", "IsPenalty", "PenaltyModeLeague"}));
    EXPECT_EQ(hub.changedKeys()["TournamentType"], 3);
    EXPECT_NEAR(hub.s->secondsUntilAsked("ConfigLeague_3"), 0.6, kWaitTolerance);
}

// Hub 4's penalty button is "PenaltyLeague_4": an object under the other hubs' spelling is no
// button of this hub.
TEST(LeagueHub, HubFoursPenaltyRowAnswersPenaltyLeague4Only) {
    {
        // The inner block ends this hub before the second one starts.
        Hub hub(4);
        hub.pastStartUp();
        hub.s->tapObject("PenaltyLeague_4");
        // PlayMode is 4 here, while the same row of hub 2 writes 1, so the value cannot be shared
        // between the hubs.
        EXPECT_EQ(hub.changedKeys(), (std::map<std::string, int>{{"GameMode", 0},
                                                                  {"IsTournament", 0},
                                                                  {"IsPenalty", 1},
                                                                  {"PenaltyMode", 4},
                                                                  {"PlayMode", 4},
                                                                  {"PenaltyModeLeague", 4}}));
        EXPECT_NEAR(hub.s->secondsUntilAsked("ConfigLeague_4"), 0.6, kWaitTolerance);
    }
    Hub hub(4);
    hub.pastStartUp();
    // The object stays the same and only its name changes, so a tap that does nothing shows that
    // the hub goes by the exact name, capital letter included.
    hub.s->object("PenaltyLeague_4").setName("penaltyLeague_4");
    hub.s->tapObject("penaltyLeague_4");
    // One second is longer than the 0.6 s wait, so a delayed scene request would have shown up by
    // now.
    hub.s->seconds(1);
    EXPECT_EQ(hub.changedKeys(), (std::map<std::string, int>{}));
    EXPECT_TRUE(hub.s->record().requests().empty());
}

TEST(LeagueHub, TheOtherButtonsLeadWhereTheHubsDesignSaysAfterTheirWaits) {
    struct Case {
        const char* button;
        double wait;
        const char* scene;
    };
    // Two buttons lead to the cups table and two to the menu, and the shop's wait is 0.6 s where
    // the others take 0.5 s. None of them may touch a setting key.
    const Case cases[] = {{"CupsBtn", 0.5, "Cups_Table"},   {"Status_1", 0.5, "Cups_Table"},
                          {"Btn-01", 0.6, "Shop"},          {"GoBackMenu_1", 0.5, "Menu"},
                          {"GoBack2Menu_1", 0.5, "Menu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Hub hub(1);
        hub.pastStartUp();
        hub.s->tapObject(c.button);
        EXPECT_NEAR(hub.s->secondsUntilAsked(c.scene), c.wait, kWaitTolerance);
        EXPECT_EQ(hub.changedKeys(), (std::map<std::string, int>{}));
    }
    Hub hub(1);
    hub.pastStartUp();
    // This button asks the game to quit instead of loading a scene, so the test watches the quit
    // flag.
    hub.s->tapObject("Btn-03");
    const double quitAfter = hub.s->secondsUntil([&] { return hub.s->game().quitRequested(); }, 2);
    EXPECT_NEAR(quitAfter, 0.6, kWaitTolerance);
}

TEST(LeagueHub, TapsAreIgnoredInTheFirstSecondAndInTheSecondAfterATap) {
    Hub hub(3);
    // pastStartUp is left out on purpose, since this wait is the start-up gate itself. The next
    // line then measures from the tap taken here, so the two lines cannot be swapped.
    EXPECT_NEAR(secondsUntilTaken(*hub.s, "RateUs"), 1.0, kWaitTolerance);
    EXPECT_NEAR(secondsUntilTaken(*hub.s, "CupsBtn"), 1.0, kWaitTolerance);
}

TEST(LeagueHub, ATappedButtonPulsesToOnePointOneSeven) {
    Hub hub(1);
    hub.pastStartUp();
    // The hub's buttons grow to 1.17, where those of the cups table reach 1.1.
    EXPECT_EQ(tapAndMeasurePulse(*hub.s, "RateUs"), (Pulse{1.17f, 7, 7}));
}

TEST(LeagueHub, TheBackKeyReturnsToTheMenuAtOnceWithNoSoundOrPulse) {
    Hub hub(2);
    hub.pastStartUp();
    // Read before the key press, so the comparison needs no assumption about the button's normal
    // size.
    const float restingScale = hub.s->object("CupsBtn").localScale().x;
    hub.s->keyDown(KeyCode{Key::Escape});
    // No time passes between the key and this check, unlike the on-screen menu buttons, which wait
    // 0.5 s.
    EXPECT_EQ(hub.s->record().lastSceneAsked(), "Menu");
    EXPECT_TRUE(hub.s->audio().played().empty());
    EXPECT_EQ(hub.s->object("CupsBtn").localScale().x, restingScale);
}

TEST(LeagueHub, TheCountersShowTheStoredCupsAndCoinsAndTheBannerShowsAtTheTop) {
    ScenarioOptions options;
    options.intPrefs = {{"NombreTotalups", 3}, {"PlayerMoney", 4200}};
    Hub hub(1, options);
    hub.s->frames(1);
    EXPECT_EQ(hub.s->text("CupCounterValue"), "<b>3</b>");
    EXPECT_EQ(hub.s->text("CoinCounterValue"), "<b>4200</b>");
    // The whole list is compared, so a second banner call would fail as well.
    EXPECT_EQ(hub.s->ads().calls, std::vector<std::string>{"showBanner top"});
}

// Each league's panel on the main menu has one more button: the way to its hub.
TEST(LeagueHub, TheMainMenuOpensEachLeaguesHubFromItsPanel) {
    for (int league = 1; league <= 4; ++league) {
        SCOPED_TRACE(league);
        const std::string hub = "LeagueTeams_" + std::to_string(league);
        ScenarioOptions options = consentPopUpSeen();
        // The hub's scene is kept out, so the menu is still there while the wait is measured.
        options.withoutScenes = {hub};
        Scenario s(options);
        s.start("Menu");
        s.seconds(kStartUp);
        // The first tap opens the league's panel and the second presses the hub button in it; the
        // 0.6 s are counted from the second.
        s.tapObject("BtnGame" + std::to_string(league));
        s.tapObject("LeagueHub_" + std::to_string(league));
        EXPECT_NEAR(s.secondsUntilAsked(hub), 0.6, kWaitTolerance);
    }
}

}  // namespace
}  // namespace tarvenia
