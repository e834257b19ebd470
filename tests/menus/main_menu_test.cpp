// The main menu in its real scene: what it shows on entry, its start-up with the consent
// exchange, the league tabs, the keys each button writes and where it goes, the pages it
// opens, and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/match_state.h"
#include "menus/main_menu.h"
#include "platform/settings.h"
#include "support/scenario.h"
#include "support/screen_checks.h"

namespace tarvenia {
namespace {

constexpr double kStartUp = 1.05;   // taps are held back for 1.0 s after the menu loads
constexpr double kTapsBack = 1.05;  // and for 1.0 s after every routed tap

// Every key a menu button may write, preset to a value no button writes.
constexpr int kUntouched = 77;
const char* const kSettingKeys[] = {"GameMode",       "PlayMode",  "SoccerType",  "IsTournament",
                                    "TournamentType", "IsPenalty", "PenaltyMode", "PenaltyModeLeague"};

struct Menu {
    explicit Menu(ScenarioOptions options = {}, const std::map<std::string, std::string>& settings = {}) {
        // The shop and the cups table stay out, so the menu is still there once it asked for them.
        options.withoutScenes.insert(options.withoutScenes.end(), {"Shop", "Cups_Table"});
        s = std::make_unique<Scenario>(consentPopUpSeen(std::move(options)));
        for (const auto& [name, value] : settings) s->game().settings().set(name, value);
        s->start("Menu");
        s->seconds(kStartUp);
    }
    static ScenarioOptions presetKeys() {
        ScenarioOptions options;
        for (const char* key : kSettingKeys) options.intPrefs.emplace_back(key, kUntouched);
        return options;
    }
    std::string tabLook(int league) {
        return s->object(menu_button::kTab[std::size_t(league - 1)]).getBehaviour<TabAnimator>()->lastTrigger();
    }
    // League N's tab, then a tap on `button`.
    void tapInLeague(int league, const std::string& button) {
        s->tapObject(menu_button::kTab[std::size_t(league - 1)]);
        s->tapObject(button);
    }
    // The friendly button of league N; its mode panel is open and taps are back.
    void openModePanel(int league) {
        tapInLeague(league, menu_button::kFriendly[std::size_t(league - 1)]);
        s->seconds(kTapsBack);
    }
    std::map<std::string, int> settingKeys() {
        std::map<std::string, int> values;
        for (const char* key : kSettingKeys) values[key] = s->prefs().getInt(key, -1);
        return values;
    }

    std::unique_ptr<Scenario> s;
};

TEST(MainMenu, OpensAtLeagueOneWithTheStoredCountsAndTheModePanelsClosed) {
    ScenarioOptions options;
    options.intPrefs = {{"PlayerMoney", 12500}, {"NombreTotalups", 3}};
    Menu m(options);
    EXPECT_EQ(m.s->game().catalog().nameAt(0), "Menu") << "the game opens at its menu";
    EXPECT_EQ(m.s->text("CoinCounterValue"), "<b>12500</b>");
    EXPECT_EQ(m.s->text("CupCounterValue"), "<b>3</b>");
    for (std::size_t i = 0; i < 4; ++i) {
        for (const auto* names : {&menu_button::kFriendly, &menu_button::kTournament, &menu_button::kPenalty})
            EXPECT_EQ(m.s->shown((*names)[i]), i == 0) << (*names)[i];
        EXPECT_FALSE(m.s->shown(menu_button::kModePanel[i]));
    }
    EXPECT_EQ(m.tabLook(1), "Selected");
    EXPECT_EQ(m.s->game().timeScale(), 1);
    EXPECT_DOUBLE_EQ(m.s->game().fixedStep(), 0.02);
}

// A cups table never opened, or a count stored as text by a damaged store, shows 0.
TEST(MainMenu, CountersShowZeroForAbsentOrUnreadableCounts) {
    ScenarioOptions options;
    options.stringPrefs = {{"PlayerMoney", "lots"}};
    Menu m(options);
    EXPECT_EQ(m.s->text("CoinCounterValue"), "<b>0</b>");
    EXPECT_EQ(m.s->text("CupCounterValue"), "<b>0</b>");
    EXPECT_EQ(m.s->prefs().getString("PlayerMoney"), "lots") << "showing a count changes nothing stored";
}

// Clicked every frame from the load on, the cups button is first taken 1.0 s in, with the banner.
TEST(MainMenu, StartUpAsksForConsentStartsTheAdsAndHoldsTapsForOneSecondBeforeTheBanner) {
    ScenarioOptions options = consentPopUpSeen();
    options.withoutScenes = {"Cups_Table"};
    Scenario s(options);
    s.start("Menu");
    EXPECT_EQ(s.consent().calls, std::vector<std::string>{"requestInfoUpdate"}) << "not tagged as under age";
    EXPECT_EQ(s.ads().calls, std::vector<std::string>{"initialize"});
    EXPECT_NEAR(secondsUntilTaken(s, "CupsBtn"), 1.0, kWaitTolerance);
    EXPECT_EQ(s.ads().calls, (std::vector<std::string>{"initialize", "showBanner bottom"}));
    EXPECT_TRUE(s.record().scenesAsked().empty()) << "every earlier click was dropped";
    EXPECT_NEAR(s.secondsUntilAsked("Cups_Table"), 0.5, kWaitTolerance);
}

struct ConsentCase {
    const char* what;
    ConsentError updateResult;
    bool formAvailable;
    bool consentRequired;
    std::vector<std::string> calls;
};

TEST(MainMenu, TheConsentExchangeLoadsAndShowsAFormOnlyWhenOneIsNeeded) {
    const ConsentCase cases[] = {
        {"update failed", std::string("no network for consent"), true, true, {"requestInfoUpdate"}},
        {"no form", std::nullopt, false, true, {"requestInfoUpdate"}},
        {"form, consent not required", std::nullopt, true, false, {"requestInfoUpdate", "loadForm"}},
        {"form, consent required", std::nullopt, true, true, {"requestInfoUpdate", "loadForm", "showForm"}},
    };
    for (const ConsentCase& c : cases) {
        Scenario s;
        s.consent().updateResult = c.updateResult;
        s.consent().formAvailable = c.formAvailable;
        s.consent().consentRequired = c.consentRequired;
        s.start("Menu");
        EXPECT_EQ(s.consent().calls, c.calls) << c.what;
        EXPECT_EQ(s.logged("no network for consent"), bool(c.updateResult)) << c.what;
    }
}

// A dismissed form is followed by a fresh load, shown only while consent is still required; a
// layer that answers at once gets one exchange a frame, never a pile of them in one.
TEST(MainMenu, ADismissedFormIsLoadedAgainAndShownOnlyWhileConsentIsStillRequired) {
    Scenario s;
    s.consent().formAvailable = true;
    s.consent().consentRequired = true;
    s.start("Menu");
    auto shows = [&] { return std::count(s.consent().calls.begin(), s.consent().calls.end(), "showForm"); };
    EXPECT_EQ(shows(), 1);
    s.frames(3);
    EXPECT_EQ(shows(), 4);
    s.consent().consentRequired = false;
    s.frames(3);
    EXPECT_EQ(shows(), 4);
    EXPECT_EQ(s.consent().calls.back(), "loadForm");
    EXPECT_EQ(std::count(s.consent().calls.begin(), s.consent().calls.end(), "loadForm"), 5);
}

TEST(MainMenu, ATabShowsItsLeaguesButtonsAndLooksSelected) {
    Menu m;
    m.s->tapObject(menu_button::kTab[2]);
    for (int league = 1; league <= 4; ++league) {
        const std::size_t i = std::size_t(league - 1);
        EXPECT_EQ(m.s->shown(menu_button::kFriendly[i]), league == 3);
        EXPECT_EQ(m.s->shown(menu_button::kTournament[i]), league == 3);
        EXPECT_EQ(m.s->shown(menu_button::kPenalty[i]), league == 3);
        EXPECT_EQ(m.tabLook(league), league == 3 ? "Selected" : "Normal");
    }
    m.s->tapObject(menu_button::kTab[0]);
    EXPECT_TRUE(m.s->shown(menu_button::kFriendly[0]));
    EXPECT_FALSE(m.s->shown(menu_button::kFriendly[2]));
    EXPECT_EQ(m.tabLook(1), "Selected");
    EXPECT_EQ(m.tabLook(3), "Normal");
}

TEST(MainMenu, AFriendlyButtonResetsTheModeKeysAtTheTapAndOpensItsPanelLater) {
    for (int league = 1; league <= 4; ++league) {
        SCOPED_TRACE(league);
        const std::string n = std::to_string(league);
        const std::string panel = "MenuLeague_" + n + "Mode";
        Menu m(Menu::presetKeys());
        m.tapInLeague(league, "LeagueTeams_" + n);
        std::map<std::string, int> expected = m.settingKeys();
        for (auto& [key, value] : expected) value = kUntouched;
        expected["GameMode"] = 0;
        expected["IsTournament"] = 0;
        expected["IsPenalty"] = 0;
        expected["PenaltyModeLeague"] = 100;
        EXPECT_EQ(m.settingKeys(), expected);
        EXPECT_NEAR(m.s->secondsUntil([&] { return m.s->shown(panel); }, 1), 0.3, kWaitTolerance);

        m.s->seconds(kTapsBack);
        m.s->tapObject("ButtonExitMenu_" + n);
        EXPECT_NEAR(m.s->secondsUntil([&] { return !m.s->shown(panel); }, 1), 0.3, kWaitTolerance);
        EXPECT_EQ(m.s->record().shownChanges(panel), (std::vector<bool>{false, true, false}))
            << "hidden at the load, shown, hidden";
        EXPECT_TRUE(m.s->record().requests().empty());
    }
}

struct ModeCase {
    int league;
    std::string button;
    bool onModePanel;
    std::map<std::string, int> written;
    bool interstitial;
};

// Every league's rows: the two friendly modes and the tournament, then the penalty leagues,
// whose PlayMode and order of keys differ from league to league.
std::vector<ModeCase> modeCases() {
    const char* const againstComputer[] = {"gameModeLeague_1_1", "gameModeLeague_1_2", "gameModeLeague_1_3",
                                           "gameMode_1_4"};
    const char* const twoPlayers[] = {"gameModeLeague_2_1", "gameModeLeague_2_2", "gameModeLeague_2_3",
                                      "gameMode_2_4"};
    std::vector<ModeCase> cases;
    for (int n = 1; n <= 4; ++n) {
        for (int gameMode : {0, 1})
            cases.push_back({n, (gameMode == 0 ? againstComputer : twoPlayers)[n - 1], true,
                             {{"GameMode", gameMode}, {"PlayMode", 0}, {"SoccerType", n}, {"IsTournament", 0},
                              {"IsPenalty", 0}, {"PenaltyModeLeague", 100}},
                             true});
        cases.push_back({n, "TournamentLeague_" + std::to_string(n), false,
                         {{"GameMode", 0}, {"IsTournament", 2}, {"TournamentType", n}, {"SoccerType", n},
                          {"IsPenalty", 0}, {"PenaltyModeLeague", 100}},
                         true});
    }
    const ModeCase penalties[] = {
        {1, "penaltyLeague_1", false,
         {{"GameMode", 0}, {"IsTournament", 0}, {"IsPenalty", 1}, {"PenaltyMode", 1}, {"PlayMode", 4},
          {"PenaltyModeLeague", 1}}, false},
        {2, "penaltyLeague_2", false,
         {{"GameMode", 0}, {"IsTournament", 0}, {"IsPenalty", 1}, {"PenaltyMode", 2}, {"PlayMode", 1},
          {"PenaltyModeLeague", 2}}, false},
        {3, "penaltyLeague_3", false,
         {{"GameMode", 0}, {"IsTournament", 0}, {"IsPenalty", 1}, {"PenaltyMode", 3}, {"PlayMode", 4},
          {"PenaltyModeLeague", 3}}, false},
        {4, "PenaltyLeague_4", false,
         {{"GameMode", 0}, {"IsTournament", 0}, {"IsPenalty", 1}, {"PenaltyMode", 4}, {"PlayMode", 4},
          {"PenaltyModeLeague", 4}}, false},
    };
    cases.insert(cases.end(), std::begin(penalties), std::end(penalties));
    return cases;
}

// Each mode writes its keys in the frame of the tap and asks for its league's configuration
// 0.6 s later; every other key stays as it was, so a penalty league leaves "SoccerType" and
// "TournamentType" alone.
TEST(MainMenu, EachModeButtonWritesItsKeysAndLoadsItsConfigurationScene) {
    for (const ModeCase& c : modeCases()) {
        SCOPED_TRACE(c.button);
        Menu m(Menu::presetKeys());
        if (c.onModePanel) m.openModePanel(c.league);
        if (c.onModePanel)
            m.s->tapObject(c.button);
        else
            m.tapInLeague(c.league, c.button);
        std::map<std::string, int> expected = m.settingKeys();
        for (auto& [key, value] : expected) value = c.written.count(key) ? c.written.at(key) : kUntouched;
        EXPECT_EQ(m.settingKeys(), expected);
        EXPECT_EQ(m.s->interstitials(), c.interstitial ? 1 : 0) << "asked for in the frame of the tap";
        const std::string config = "ConfigLeague_" + std::to_string(c.league);
        EXPECT_NEAR(m.s->secondsUntilAsked(config), 0.6, kWaitTolerance);
        std::vector<std::string> requests{"scene " + config};
        if (c.interstitial) requests.insert(requests.begin(), "interstitial");
        EXPECT_EQ(m.s->record().requests(), requests);
    }
}

// The league buttons stand off the screen; shown, they pick a league for a normal match.
TEST(MainMenu, ALeagueButtonPicksTheLeagueForANormalMatchAndComesBackToTheMenu) {
    for (int league = 1; league <= 4; ++league) {
        SCOPED_TRACE(league);
        const std::string button = "League_" + std::to_string(league);
        Menu m(Menu::presetKeys());
        EXPECT_FALSE(m.s->shown(button));
        m.s->object("LeagueButtons").setActive(true);
        m.s->tapObject(button);
        EXPECT_EQ(m.settingKeys(), (std::map<std::string, int>{{"GameMode", 0},
                                                               {"IsPenalty", 0},
                                                               {"IsTournament", 0},
                                                               {"PenaltyMode", kUntouched},
                                                               {"PenaltyModeLeague", 4},
                                                               {"PlayMode", 0},
                                                               {"SoccerType", league},
                                                               {"TournamentType", kUntouched}}));
        EXPECT_NEAR(m.s->secondsUntilAsked("Menu"), 0.6, kWaitTolerance);
        m.s->frames(1);
        EXPECT_EQ(m.s->record().requests(), std::vector<std::string>{"scene Menu"}) << "no interstitial";
        EXPECT_TRUE(m.s->shown(menu_button::kFriendly[0])) << "a new visit starts at league 1";
    }
}

TEST(MainMenu, ShopAndCupsButtonsAskForTheirScenesAfterTheirWaits) {
    struct Case {
        const char* button;
        double wait;
        const char* scene;
    };
    const Case cases[] = {{"Btn-01", 0.6, "Shop"}, {"CupsBtn", 0.5, "Cups_Table"}, {"Status_1", 0.5, "Cups_Table"}};
    for (const Case& c : cases) {
        Menu m;
        m.s->tapObject(c.button);
        EXPECT_NEAR(m.s->secondsUntilAsked(c.scene), c.wait, kWaitTolerance) << c.button;
        EXPECT_EQ(m.s->record().requests(), std::vector<std::string>{std::string("scene ") + c.scene}) << c.button;
    }
}

// Taps come back 1.0 s after a tap, whatever the row's wait: after the cups button's 0.5 s and
// after the 0.3 s in which the mode panel opens, whose close button is then clicked.
TEST(MainMenu, TapsAreShutForOneSecondAfterEachTap) {
    struct Case {
        const char* first;
        double panelUp;  // seconds before the second button is on show
        const char* second;
    };
    const Case cases[] = {{"CupsBtn", 0, "Btn-01"}, {"LeagueTeams_1", 0.35, "ButtonExitMenu_1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Menu m;
        m.s->tapObject(c.first);
        m.s->seconds(c.panelUp);
        EXPECT_NEAR(c.panelUp + secondsUntilTaken(*m.s, c.second), 1.0, kWaitTolerance);
    }
}

// The menu's pulse: 1.17 times the size, at 9 phases a second (7 frames up and 7 down).
TEST(MainMenu, ATappedButtonPulsesToOnePointOneSevenAndBackInFourteenFrames) {
    for (const char* button : {"CupsBtn", "LeagueTeams_1", "RateUs"}) {
        Menu m;
        EXPECT_EQ(tapAndMeasurePulse(*m.s, button), (Pulse{1.17f, 7, 7})) << button;
    }
}

// The key acts as it goes down, in the same frame, also while a tap waits.
TEST(MainMenu, TheBackKeyQuitsAtOnceEvenWhileATapWaits) {
    Menu m;
    m.tapInLeague(1, "TournamentLeague_1");
    EXPECT_FALSE(m.s->game().quitRequested());
    m.s->keyDown(KeyCode{Key::Escape});
    EXPECT_TRUE(m.s->game().quitRequested());
}

// The back key closes the topmost pop-up first and quits only with none left. The consent
// question stays until it is answered; the connection panel, which stops the game, leaves the
// key to the menu.
TEST(MainMenu, TheBackKeyClosesTheTopmostPopUpBeforeItQuits) {
    const KeyCode back{Key::Escape};
    struct Case {
        const char* what;
        std::vector<std::string> up;  // opened in this order, each over the last
        std::vector<std::string> upAfterTheKey;
        bool quits;
    };
    const Case cases[] = {
        {"a mode panel", {"MenuLeague_1Mode"}, {}, false},
        {"the language list", {"LanguageDropDownList"}, {}, false},
        {"the language list over a mode panel", {"MenuLeague_1Mode", "LanguageDropDownList"}, {"MenuLeague_1Mode"}, false},
        {"the consent question over a mode panel", {"MenuLeague_1Mode", "GdprPopup"}, {"MenuLeague_1Mode", "GdprPopup"},
         false},
        {"the connection panel", {"ConnxionVerification"}, {"ConnxionVerification"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu m;
        for (const std::string& name : c.up) m.s->object(name).setActive(true);
        m.s->key(back);
        for (const std::string& name : c.up) {
            const bool stays = std::find(c.upAfterTheKey.begin(), c.upAfterTheKey.end(), name) != c.upAfterTheKey.end();
            EXPECT_EQ(m.s->shown(name), stays) << name;
        }
        EXPECT_EQ(m.s->game().quitRequested(), c.quits);
    }
    Menu m;
    m.openModePanel(1);
    m.s->key(back);
    EXPECT_FALSE(m.s->shown("MenuLeague_1Mode"));
    EXPECT_FALSE(m.s->game().quitRequested());
    m.s->key(back);
    EXPECT_TRUE(m.s->game().quitRequested()) << "with no pop-up left the key quits";
}

TEST(MainMenu, TheQuitButtonsQuitAfterTheirWait) {
    for (const char* button : {"Btn-03", "GoBack"}) {
        Menu m;
        // GoBack sits on the connection panel, which covers the menu's own Quit.
        m.s->object("ConnxionVerification").setActive(std::string(button) == "GoBack");
        m.s->tapObject(button);
        EXPECT_NEAR(m.s->secondsUntil([&] { return m.s->game().quitRequested(); }, 1), 0.6, kWaitTolerance)
            << button;
    }
}

TEST(MainMenu, PageButtonsOpenTheAddressesOfTheSettingsAndStay) {
    const std::map<std::string, std::string> pages{{setting::kStoreAppPage, "https://store.example/app?id="},
                                                   {setting::kAppId, "org.tarvenia.soccer"},
                                                   {setting::kDeveloperPage, "https://store.example/dev/tarvenia"},
                                                   {setting::kPrivacyPage, "https://tarvenia.example/privacy"}};
    struct Case {
        const char* button;
        double wait;
        const char* opened;
    };
    const Case cases[] = {
        {"RateUs", 0.6, "https://store.example/app?id=org.tarvenia.soccer"},
        {"Update", 0.1, "https://store.example/app?id=org.tarvenia.soccer"},
        {"moreApps", 0.6, "https://store.example/dev/tarvenia"},
        {"PrivacyPolicy", 0.6, "https://tarvenia.example/privacy"},
    };
    for (const Case& c : cases) {
        Menu m({}, pages);
        if (std::string(c.button) == "Update") {
            m.s->object("ConnxionVerification").setActive(true);
            m.s->object("Update").setActive(true);
        }
        m.s->tapObject(c.button);
        EXPECT_NEAR(m.s->secondsUntil([&] { return !m.s->record().pagesOpened().empty(); }, 1), c.wait,
                    kWaitTolerance)
            << c.button;
        m.s->seconds(0.5);
        EXPECT_EQ(m.s->record().requests(), std::vector<std::string>{std::string("page ") + c.opened}) << c.button;
        EXPECT_EQ(m.s->scene().name(), "Menu") << "the game stays where it is";
    }
}

// With no address set (the desktop game's default) a page button opens nothing and says so.
TEST(MainMenu, APageWithNoAddressOpensNothingAndSaysSoInAToast) {
    for (const char* button : {"RateUs", "moreApps", "PrivacyPolicy"}) {
        Menu m({}, {{setting::kAppId, "org.tarvenia.soccer"}});
        EXPECT_FALSE(m.s->shown("ToastPill"));
        m.s->tapObject(button);
        m.s->seconds(0.65);
        EXPECT_TRUE(m.s->shell().opened.empty()) << button;
        ASSERT_TRUE(m.s->shown("ToastPill")) << button;
        EXPECT_EQ(m.s->text("ToastText"), "<b>This page is not available in this version.</b>");
        m.s->seconds(2.6);
        EXPECT_FALSE(m.s->shown("ToastPill")) << "the note goes by itself";
    }
}

TEST(MainMenu, APageTheBrowserRefusesIsReportedInAToast) {
    Menu m({}, {{setting::kPrivacyPage, "https://tarvenia.example/privacy"}});
    m.s->shell().refuses = true;
    m.s->tapObject("PrivacyPolicy");
    m.s->seconds(0.65);
    ASSERT_TRUE(m.s->shown("ToastPill"));
    EXPECT_EQ(m.s->text("ToastText"), "<b>The page could not be opened.</b>");
}

TEST(MainMenu, TryAgainLoadsTheMenuAgain) {
    Menu m;
    m.s->object("ConnxionVerification").setActive(true);
    m.s->tapObject("TryAgain");
    EXPECT_NEAR(m.s->secondsUntilAsked("Menu"), 0.1, kWaitTolerance);
    m.s->frames(1);
    EXPECT_EQ(m.s->record().scenesAsked(), std::vector<std::string>{"Menu"});
    EXPECT_FALSE(m.s->shown("ConnxionVerification"));
}

// The built-in player answers the first run's consent pop-up, then takes a friendly against the
// computer in league 1.
TEST(MainMenu, TheMainPathPlaysAFriendlyAgainstTheComputerInLeagueOne) {
    ScenarioOptions options = Menu::presetKeys();
    options.autoplay = true;
    Scenario s(options);
    s.start("Menu");
    ASSERT_TRUE(s.runUntil([&] { return s.record().asked("ConfigLeague_1"); }, 10));
    EXPECT_EQ(s.prefs().getInt("PA#1", -1), 1) << "the first run's consent pop-up answered, without personalised ads";
    EXPECT_EQ(s.prefs().getInt("GameMode"), 0);
    EXPECT_EQ(s.prefs().getInt("PlayMode"), 0);
    EXPECT_EQ(s.prefs().getInt("SoccerType"), 1);
    EXPECT_EQ(s.prefs().getInt("IsTournament"), 0);
    EXPECT_EQ(s.prefs().getInt("IsPenalty"), 0);
    EXPECT_EQ(s.prefs().getInt("PenaltyModeLeague"), 100);
}

// With no other input the built-in player goes from the menu through a configuration screen
// into a match and plays it to its result.
TEST(MainMenu, TheBuiltInPlayerPlaysAMatchFromTheMenuToItsResult) {
    ScenarioOptions options;
    options.autoplay = true;
    options.seed = 3;
    Scenario s(options);
    s.start("Menu");
    ASSERT_TRUE(s.runUntil([&] { return s.scene().name() == "GameLeague_1"; }, 20));
    EXPECT_EQ(s.record().scenesAsked(), (std::vector<std::string>{"ConfigLeague_1", "GameLeague_1"}));
    EXPECT_EQ(s.prefs().getString("Player1Name"), "Brazil");
    // Three minutes on the clock, and time for the kick-off and the last shot.
    EXPECT_TRUE(s.runUntil([&] { return s.game().state<MatchState>().gameIsFinished; }, 240));
}

}  // namespace
}  // namespace tarvenia
