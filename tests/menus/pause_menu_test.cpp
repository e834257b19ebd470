// The pause controllers in real match scenes: freezing and resuming, the pause keys, the name
// labels, the restart and leaving buttons, and the formation panel's freeze.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "match/match_state.h"
#include "menus/pause_menu.h"
#include "names/game_names.h"
#include "support/match_scenario.h"
#include "teams/ingame_formation.h"

namespace tarvenia {
namespace {

constexpr double kAWhile = 0.5;
constexpr const char* kSettingsConfirm = "MatchSettingsConfirm";
constexpr const char* kSettingsYes = "MatchSettingsConfirmYes";
constexpr const char* kSettingsNo = "MatchSettingsConfirmNo";

// League 1's scene carries PauseManager_1; league 5's carries PauseManager.
constexpr int kLeagueVariantScene = 1;
constexpr int kAllLeaguesScene = 5;

struct PauseMatch : MatchScenario {
    explicit PauseMatch(int league = kLeagueVariantScene, IntPrefs prefs = {})
        : MatchScenario(options(std::move(prefs))), league(league) {
        loadToKickOff(league);
        quietComputer();
    }
    // The scenes the panel leaves for stay out, so a test sees them asked for and stays.
    static ScenarioOptions options(IntPrefs prefs) {
        ScenarioOptions options = matchOptions(std::move(prefs));
        options.withoutScenes = {"Menu", "ConfigLeague_1", "ConfigLeague_2", "ConfigLeague_3", "ConfigLeague_4"};
        return options;
    }
    PauseController& pause() { return *s.object("PauseController").getBehaviour<PauseController>(); }
    double timeScale() { return s.game().timeScale(); }
    float volume() { return s.audio().globalVolume(); }
    bool namesShown() { return shown("PlayerOneName") && shown("PlayerTwoName"); }
    bool pausePanelUp() { return s.shown("PausePlane"); }
    bool formationPanelUp() { return s.shown("FormationPlane"); }
    // Frozen and muted behind the pause panel.
    bool paused() { return timeScale() == 0 && volume() == 0 && pausePanelUp(); }
    int interstitials() { return s.interstitials(); }
    bool reloaded() { return s.record().scenesAsked() == std::vector<std::string>{scene_name::match(league)}; }

    int league;
};

// The back key acts as it comes up, not as it goes down.
TEST(PauseKeys, TheBackKeyTwiceComesBackToTheEarlierSpeedAndFullVolume) {
    PauseMatch m;
    m.s.game().setTimeScale(0.5);

    m.s.keyDown(KeyCode{Key::Escape});
    EXPECT_EQ(m.timeScale(), 0.5) << "not yet: the key is still down";
    m.s.keyUp(KeyCode{Key::Escape});
    EXPECT_TRUE(m.paused());
    const double clockBefore = m.s.scene().time();
    EXPECT_EQ(m.pause().currentPage, Page::PAUSE);
    EXPECT_TRUE(m.s.logged("Game is Paused..."));
    m.s.seconds(kAWhile);
    EXPECT_NEAR(m.s.scene().time(), clockBefore, 0.01) << "the match stands still";

    m.s.keyDown(KeyCode{Key::Escape});
    EXPECT_TRUE(m.paused());
    m.s.keyUp(KeyCode{Key::Escape});
    EXPECT_EQ(m.timeScale(), 0.5);
    EXPECT_EQ(m.volume(), 1);
    EXPECT_FALSE(m.pausePanelUp());
    EXPECT_EQ(m.pause().currentPage, Page::PLAY);
    EXPECT_TRUE(m.s.logged("Unpause"));
}

// The back key on the formation panel is its Done button: the match runs on with the panel
// closed, and no pause panel opens on the key's release. Under the pause panel the panel
// leaves the key to the pause, which resumes.
TEST(PauseKeys, TheBackKeyOnTheFormationPanelIsItsDoneButton) {
    for (int league : {kLeagueVariantScene, kAllLeaguesScene}) {
        SCOPED_TRACE(league);
        PauseMatch m(league);
        m.s.tapObject(pause_button::kFirstSideFormation);
        ASSERT_TRUE(m.formationPanelUp());
        m.s.key(KeyCode{Key::Escape});
        m.s.frames(1);
        EXPECT_FALSE(m.formationPanelUp());
        EXPECT_FALSE(m.pausePanelUp());
        EXPECT_EQ(m.timeScale(), 1);
        EXPECT_EQ(m.pause().currentPage, Page::PLAY);
    }
    // PauseManager shows the panel over a running match, so P can pause over it.
    PauseMatch m(kAllLeaguesScene);
    m.s.tapObject(pause_button::kFirstSideFormation);
    m.s.key(KeyCode{Key::Letter, 'P'});
    ASSERT_TRUE(m.pausePanelUp());
    m.s.key(KeyCode{Key::Escape});
    EXPECT_FALSE(m.pausePanelUp());
    EXPECT_FALSE(m.formationPanelUp());
    EXPECT_EQ(m.timeScale(), 1);
}

// Over an ended match there is nothing to resume and no formation to change: the pause keys
// open nothing over the result panel.
TEST(PauseKeys, OpenNothingOnceTheMatchHasEnded) {
    for (int league : {kLeagueVariantScene, kAllLeaguesScene}) {
        SCOPED_TRACE(league);
        PauseMatch m(league);
        m.finishAt(1, 0);
        m.s.frames(1);
        m.s.key(KeyCode{Key::Letter, 'P'});
        m.s.key(KeyCode{Key::Escape});
        EXPECT_FALSE(m.pausePanelUp());
        EXPECT_FALSE(m.formationPanelUp());
        EXPECT_EQ(m.pause().currentPage, Page::PLAY);
        EXPECT_EQ(m.timeScale(), 1);
        EXPECT_FALSE(m.s.logged("Game is Paused..."));
    }
}

// With three or four units a side the panel offers no formation and has no hole where the
// row stood: the rows below close up one row (66 px and a 16 px gap) and the panel is one row
// shorter than its 600 px, still centred, so its title comes down by half a row.
TEST(PausePanel, ClosesUpWhereTheFormationRowIsHidden) {
    struct Case {
        int teamSizeCode;
        bool formationRow;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        SCOPED_TRACE(c.teamSizeCode);
        PauseMatch m(kLeagueVariantScene, {{"GamePlayersNumber", c.teamSizeCode}});
        m.s.tapObject(pause_button::kPause);
        auto screenY = [&](const char* name) { return m.s.screenPointOf(m.s.object(name).position()).y; };
        EXPECT_EQ(m.s.shown("PauseFormationBtn_1"), c.formationRow);
        const float rows = c.formationRow ? 2 : 1;
        EXPECT_NEAR(screenY("ConfigLeagueBtn_1") - screenY("RestartBtn"), rows * 82, 0.5);
        EXPECT_NEAR(screenY("MenuBtn_1") - screenY("ConfigLeagueBtn_1"), 82, 0.5);
        EXPECT_NEAR(screenY(pause_button::kOptions) - screenY("MenuBtn_1"), 82, 0.5);
        EXPECT_FLOAT_EQ(m.s.object("PausePlaneBackground").localScale().y, c.formationRow ? 690 : 608);
        EXPECT_NEAR(screenY("PausePlaneBackground"), 360, 0.5);
    }
}

// P acts as it goes down, not again as it comes up.
TEST(PauseKeys, PPausesAndResumesInEveryVariant) {
    const KeyCode p{Key::Letter, 'P'};
    for (int league : {kLeagueVariantScene, 2, 3, 4, kAllLeaguesScene}) {
        SCOPED_TRACE(league);
        PauseMatch m(league);
        m.s.keyDown(p);
        EXPECT_TRUE(m.paused());
        m.s.keyUp(p);
        EXPECT_TRUE(m.paused()) << "the release does not resume";
        m.s.keyDown(p);
        EXPECT_EQ(m.timeScale(), 1);
        EXPECT_EQ(m.volume(), 1);
        EXPECT_FALSE(m.pausePanelUp());
        m.s.keyUp(p);
        EXPECT_EQ(m.timeScale(), 1) << "the release does not pause";
    }
}

// A stray R on a desktop keyboard must not throw the match away; developers keep the shortcut.
TEST(PauseKeys, RReloadsTheMatchOnlyWithTheDeveloperSetting) {
    PauseMatch player;
    player.s.key(KeyCode{Key::Letter, 'R'});
    player.s.frames(2);
    EXPECT_FALSE(player.reloaded());
    EXPECT_GT(player.s.scene().time(), PauseMatch::kKickOffSeconds);

    PauseMatch developer;
    developer.s.game().settings().set(setting::kDeveloperMode, "1");
    developer.s.keyDown(KeyCode{Key::Letter, 'R'});
    EXPECT_TRUE(developer.reloaded()) << "as the key goes down";
}

TEST(PauseNames, TheKeyLeavesTheNamesOnScreenThePauseButtonHidesThem) {
    PauseMatch m;
    m.s.key(KeyCode{Key::Letter, 'P'});
    EXPECT_TRUE(m.namesShown());
    m.s.key(KeyCode{Key::Letter, 'P'});

    m.s.tapObject(pause_button::kPause);
    EXPECT_TRUE(m.pausePanelUp());
    EXPECT_FALSE(m.shown("PlayerOneName"));
    EXPECT_FALSE(m.shown("PlayerTwoName"));
    m.s.tapObject(pause_button::kResume);
    EXPECT_TRUE(m.namesShown());
    EXPECT_EQ(m.timeScale(), 1);
}

// A panel hid the names; a resume by key brings them back rather than losing them for the match.
TEST(PauseNames, AResumeByKeyBringsBackNamesAPanelHid) {
    PauseMatch m;
    m.s.tapObject(pause_button::kPause);
    m.s.key(KeyCode{Key::Escape});
    EXPECT_TRUE(m.namesShown());
    EXPECT_EQ(m.timeScale(), 1);
    EXPECT_FALSE(m.pausePanelUp());
}

TEST(PauseNames, PauseManagerLeavesTheNamesAlone) {
    PauseMatch m(kAllLeaguesScene);
    m.s.tapObject(pause_button::kPause);
    EXPECT_TRUE(m.pausePanelUp());
    EXPECT_TRUE(m.namesShown());
    m.s.tapObject(pause_button::kResume);
    EXPECT_FALSE(m.pausePanelUp());
    EXPECT_EQ(m.timeScale(), 1);
}

// While the pause panel is up its shade takes every press: the HUD and the pitch under it
// cannot be reached.
TEST(PauseNames, NothingUnderThePausePanelTakesAPress) {
    PauseMatch m;
    m.s.tapObject(pause_button::kPause);
    m.s.tapObject(pause_button::kPause);
    m.s.tapObject("P1-newFormationButton");
    EXPECT_TRUE(m.pausePanelUp());
    EXPECT_FALSE(m.formationPanelUp());
    EXPECT_EQ(m.timeScale(), 0);
}

// Once the result panel shows, the HUD's pause and formation buttons under its shade no
// longer answer: the finished match cannot be paused or re-formed behind the panel.
TEST(PauseNames, TheHudButtonsDoNothingBehindTheResultPanel) {
    for (int league : {kLeagueVariantScene, kAllLeaguesScene}) {
        SCOPED_TRACE(league);
        PauseMatch m(league, {{"GameMode", 1}});
        m.finishAt(1, 0);
        m.s.seconds(1);
        ASSERT_TRUE(m.s.object("GameStatusPlane").activeInHierarchy());
        for (const char* button : {pause_button::kPause, pause_button::kFirstSideFormation,
                                   pause_button::kSecondSideFormation}) {
            SCOPED_TRACE(button);
            m.s.object(button).setActive(true);
            m.s.tapObject(button);
            EXPECT_EQ(m.pause().currentPage, Page::PLAY);
            EXPECT_FALSE(m.pausePanelUp());
            EXPECT_FALSE(m.formationPanelUp());
            EXPECT_EQ(m.timeScale(), 1);
            EXPECT_TRUE(m.namesShown());
        }
    }
}

// Either side's formation button, in a match of two players.
TEST(FormationPanelFreeze, ALeagueVariantFreezesTheMatchUntilDone) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        PauseMatch m(kLeagueVariantScene, {{"GameMode", 1}});
        m.s.game().setTimeScale(0.75);
        m.s.tapObject("P" + std::to_string(side) + "-newFormationButton");
        EXPECT_TRUE(m.formationPanelUp());
        EXPECT_EQ(m.timeScale(), 0);
        EXPECT_EQ(m.volume(), 0);
        EXPECT_FALSE(m.shown("PlayerOneName"));
        EXPECT_FALSE(m.shown("PlayerTwoName"));
        EXPECT_EQ(m.s.game().state<FormationChangeRequest>().formationChangeRequestID, side);

        m.s.tapObject(pause_button::kFormationDone);
        EXPECT_FALSE(m.formationPanelUp());
        EXPECT_EQ(m.timeScale(), 0.75);
        EXPECT_EQ(m.volume(), 1);
        EXPECT_TRUE(m.namesShown());
        EXPECT_EQ(m.pause().currentPage, Page::PLAY);
    }
}

TEST(FormationPanelFreeze, PauseManagerKeepsTheMatchRunning) {
    PauseMatch m(kAllLeaguesScene);
    double before = m.s.scene().time();
    m.s.tapObject("P1-newFormationButton");
    EXPECT_TRUE(m.formationPanelUp());
    m.s.seconds(kAWhile);
    EXPECT_GT(m.s.scene().time(), before + kAWhile / 2);
    EXPECT_EQ(m.pause().currentPage, Page::PLAY);
    m.s.tapObject(pause_button::kFormationDone);
    EXPECT_FALSE(m.formationPanelUp());
}

// Opened from the pause panel, the formation panel hands back a running match at the speed
// the match had before the pause, in both kinds of variant.
TEST(FormationPanelFreeze, FromThePausePanelDoneResumesTheMatch) {
    for (int league : {kLeagueVariantScene, kAllLeaguesScene}) {
        SCOPED_TRACE(league);
        PauseMatch m(league);
        m.s.game().setTimeScale(0.5);
        m.s.key(KeyCode{Key::Letter, 'P'});
        m.s.tapObject(pause_button::formationButton(1));
        EXPECT_FALSE(m.pausePanelUp());
        EXPECT_TRUE(m.formationPanelUp());
        m.s.tapObject(pause_button::kFormationDone);
        EXPECT_FALSE(m.formationPanelUp());
        EXPECT_EQ(m.timeScale(), 0.5);
        EXPECT_EQ(m.pause().currentPage, Page::PLAY);
    }
}

TEST(PauseRestart, TheSummaryRestartAsksForAnInterstitialOnlyOutsideTournaments) {
    struct Case {
        int league;
        int isTournament;
        int interstitials;
    };
    const Case cases[] = {{kLeagueVariantScene, 0, 1}, {kLeagueVariantScene, 2, 0}, {kAllLeaguesScene, 0, 1},
                          {kAllLeaguesScene, 2, 0},    {kAllLeaguesScene, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "league " << c.league << ", IsTournament " << c.isTournament);
        PauseMatch m(c.league, {{"IsTournament", c.isTournament}});
        m.finishAt(1, 1);
        m.s.frames(1);
        m.s.object(pause_button::kRestartSummary).setActive(true);  // a tournament hides it; the row still holds
        m.s.tapObject(pause_button::kRestartSummary);
        std::vector<std::string> requests{"scene " + scene_name::match(c.league)};
        if (c.interstitials) requests.insert(requests.begin(), "interstitial");
        EXPECT_EQ(m.s.record().requests(), requests);
        EXPECT_EQ(m.timeScale(), 1);
    }
}

// In every match scene the restart gate answers the panel's restart, also where the pause
// controller's table lists it (league 1's variant and PauseManager): one interstitial and one
// reload, into a match with its sound back on.
TEST(PauseRestart, ThePanelRestartReloadsOnceInEveryLeague) {
    for (int league : {kLeagueVariantScene, 2, 3, 4, kAllLeaguesScene}) {
        SCOPED_TRACE(league);
        PauseMatch m(league);
        m.s.key(KeyCode{Key::Letter, 'P'});
        m.s.tapObject(pause_button::kRestart);
        EXPECT_EQ(m.s.record().requests(),
                  (std::vector<std::string>{"interstitial", "scene " + scene_name::match(league)}));
        EXPECT_EQ(m.volume(), 1);
        EXPECT_EQ(m.timeScale(), 1);
        EXPECT_FALSE(m.pausePanelUp());
    }
}

// Each league variant's own two buttons, the configuration one with an interstitial first;
// PauseManager's in league 5's scene go without.
TEST(PauseLeaving, ConfigurationAndMenuResumeThenAskForTheirScene) {
    struct Case {
        int league;
        std::string button;
        std::vector<std::string> requests;
    };
    std::vector<Case> cases;
    for (int n = 1; n <= 4; ++n) {
        const std::string league = std::to_string(n);
        cases.push_back({n, "ConfigLeagueBtn_" + league, {"interstitial", "scene ConfigLeague_" + league}});
        cases.push_back({n, "MenuBtn_" + league, {"scene Menu"}});
    }
    cases.push_back({kAllLeaguesScene, "ConfigLeague_4Btn", {"scene ConfigLeague_4"}});
    cases.push_back({kAllLeaguesScene, "MenuBtn_4", {"scene Menu"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "league " << c.league << ", " << c.button);
        PauseMatch m(c.league);
        m.s.tapObject(pause_button::kPause);
        m.s.tapObject(c.button);
        const bool asksFirst = c.button.rfind("Config", 0) == 0;
        EXPECT_EQ(m.s.shown(kSettingsConfirm), asksFirst);
        if (asksFirst) {
            EXPECT_TRUE(m.s.record().requests().empty()) << "nothing before the answer";
            EXPECT_TRUE(m.paused());
            m.s.tapObject(kSettingsYes);
        }
        EXPECT_EQ(m.s.record().requests(), c.requests);
        EXPECT_FALSE(m.pausePanelUp());
        EXPECT_EQ(m.timeScale(), 1);
        EXPECT_EQ(m.volume(), 1);
        EXPECT_TRUE(m.namesShown());
    }
}

// The configuration button asks first. "No" and the back key over the question leave the match
// frozen behind the pause panel, ask for nothing and store nothing.
TEST(PauseLeaving, MatchSettingsNoAndTheBackKeyKeepThePausedMatch) {
    struct Case {
        int league;
        const char* button;
        bool byKey;
    };
    const Case cases[] = {{kLeagueVariantScene, "ConfigLeagueBtn_1", false},
                          {kLeagueVariantScene, "ConfigLeagueBtn_1", true},
                          {kAllLeaguesScene, "ConfigLeague_4Btn", false},
                          {kAllLeaguesScene, "ConfigLeague_4Btn", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << (c.byKey ? ", back key" : ", No"));
        PauseMatch m(c.league);
        m.s.tapObject(pause_button::kPause);
        const auto stored = m.s.prefs().values();
        m.s.tapObject(c.button);
        ASSERT_TRUE(m.s.shown(kSettingsConfirm));
        if (c.byKey)
            m.s.key(KeyCode{Key::Escape});
        else
            m.s.tapObject(kSettingsNo);
        m.s.seconds(kAWhile);
        EXPECT_FALSE(m.s.shown(kSettingsConfirm));
        EXPECT_TRUE(m.paused()) << "the key's release does not resume";
        EXPECT_EQ(m.pause().currentPage, Page::PAUSE);
        EXPECT_TRUE(m.s.record().requests().empty());
        EXPECT_EQ(m.s.prefs().values(), stored);
    }
}

// The P key resumes the match under the question: the question goes with the pause panel.
TEST(PauseLeaving, ResumingTheMatchTakesTheMatchSettingsQuestionAway) {
    PauseMatch m;
    m.s.tapObject(pause_button::kPause);
    m.s.tapObject("ConfigLeagueBtn_1");
    ASSERT_TRUE(m.s.shown(kSettingsConfirm));
    m.s.key(KeyCode{Key::Letter, 'P'});
    EXPECT_FALSE(m.s.shown(kSettingsConfirm));
    EXPECT_FALSE(m.pausePanelUp());
    EXPECT_EQ(m.timeScale(), 1);
    EXPECT_TRUE(m.s.record().requests().empty());
}

// PauseManager routes every league's configuration button, with no interstitial.
TEST(PauseLeaving, PauseManagerLeavesForAnyLeaguesConfigurationWithoutAnInterstitial) {
    PauseMatch m(kAllLeaguesScene);
    m.s.object("MenuBtn_4").setName("ConfigLeagueBtn_2");
    m.s.key(KeyCode{Key::Letter, 'P'});
    m.s.tapObject("ConfigLeagueBtn_2");
    m.s.tapObject(kSettingsYes);
    EXPECT_EQ(m.s.record().requests(), std::vector<std::string>{"scene ConfigLeague_2"});
    EXPECT_EQ(m.timeScale(), 1);
}

// Only league 1's variant routes the panel's restart itself; PauseManager names league 4's
// configuration button differently from league 4's own variant.
TEST(PauseLeaving, EachVariantRoutesItsOwnButtons) {
    struct Case {
        int league;
        const char* routed;
        const char* notRouted;
    };
    const Case cases[] = {{1, "RestartBtn", "ConfigLeagueBtn_2"},
                          {2, "ConfigLeagueBtn_2", "RestartBtn"},
                          {4, "ConfigLeagueBtn_4", "ConfigLeague_4Btn"},
                          {kAllLeaguesScene, "ConfigLeague_4Btn", "ConfigLeagueBtn_4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        PauseMatch m(c.league);
        std::vector<std::string> names = m.pause().object().getBehaviour<TapScreen>()->tapButtonNames();
        EXPECT_NE(std::find(names.begin(), names.end(), c.routed), names.end());
        EXPECT_EQ(std::find(names.begin(), names.end(), c.notRouted), names.end());
    }
}

}  // namespace
}  // namespace tarvenia
