// The restart gate in real match scenes: a restart at once or behind a rewarded video, the
// video's outcomes, the ad layer's reward event, and the keys it shares with the pause controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "menus/reward_manager.h"
#include "names/game_names.h"
#include "support/match_scenario.h"

namespace tarvenia {
namespace {

const KeyCode kP{Key::Letter, 'P'};
const KeyCode kR{Key::Letter, 'R'};

IntPrefs tournament(int league, int level) {
    return {{"IsTournament", 2}, {"TournamentType", league}, {"torunamentLevel_League_" + std::to_string(league), level}};
}

struct GateMatch : MatchScenario {
    GateMatch(int league, IntPrefs prefs) : MatchScenario(matchOptions(std::move(prefs))), league(league) {
        loadToKickOff(league);
        quietComputer();
    }
    // The pause panel's restart, pressed from the pause.
    void restartFromPause() {
        s.key(kP);
        s.tapObject("RestartBtn");
    }
    bool dialogUp() { return s.shown("ConfirmWatchDailog"); }
    bool pausePanelUp() { return s.shown("PausePlane"); }
    double timeScale() { return s.game().timeScale(); }
    float volume() { return s.audio().globalVolume(); }
    std::vector<std::string> requests() { return s.record().requests(); }
    std::string reload() { return "scene " + scene_name::match(league); }
    int videos() { return int(std::count(s.ads().calls.begin(), s.ads().calls.end(), "showRewardedVideo")); }
    RewardManager& gate() { return *s.object("RewardManager").getBehaviour<RewardManager>(); }

    int league;
};

// Only a league tournament's level counts, and only the scene's own league's. League 1's and
// league 5's pause controllers, which also list the panel's restart, do not restart behind it.
TEST(RestartGate, RestartsAtOnceBeforeTheThirdTournamentMatchAndOffersAVideoFromIt) {
    struct Case {
        const char* what;
        int league;
        IntPrefs prefs;
        bool video;
    };
    const Case cases[] = {
        {"league 3, level 2", 3, tournament(3, 2), false},
        {"league 3, level 3", 3, tournament(3, 3), true},
        {"a friendly after a level-4 run", 3, {{"IsTournament", 0}, {"torunamentLevel_League_3", 4}}, false},
        {"not a league tournament", 3, {{"IsTournament", 1}, {"torunamentLevel_League_3", 4}}, false},
        {"another league's level", 3, {{"IsTournament", 2}, {"torunamentLevel_League_2", 4}}, false},
        {"league 1, level 3", 1, tournament(1, 3), true},
        {"league 5, level 3", 5, tournament(5, 3), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GateMatch m(c.league, c.prefs);
        m.restartFromPause();
        if (c.video) {
            EXPECT_TRUE(m.requests().empty());
            EXPECT_TRUE(m.dialogUp());
            EXPECT_FALSE(m.pausePanelUp());
            EXPECT_EQ(m.timeScale(), 0) << "the match stays frozen behind the dialog";
            EXPECT_EQ(m.gate().currentPage, Page::PAUSE);
            EXPECT_TRUE(m.gate().isPaused);
        } else {
            EXPECT_EQ(m.requests(), (std::vector<std::string>{"interstitial", m.reload()}));
            EXPECT_EQ(m.volume(), 1);
        }
    }
}

// A skipped video leaves the dialog up to watch again or cancel back to the pause panel; one
// watched to the end restarts once, though both its callback and the reward event say so.
TEST(RestartGate, AWatchedVideoRestartsASkippedOneLeavesTheDialogUp) {
    GateMatch m(3, tournament(3, 3));
    m.restartFromPause();
    m.s.ads().rewardedVideoCompletes = false;
    m.s.tapObject(reward_button::kWatch);
    EXPECT_EQ(m.videos(), 1);
    EXPECT_TRUE(m.requests().empty());
    EXPECT_TRUE(m.dialogUp());

    m.s.tapObject(reward_button::kCancel);
    EXPECT_FALSE(m.dialogUp());
    EXPECT_TRUE(m.pausePanelUp());
    EXPECT_EQ(m.timeScale(), 0);

    m.s.tapObject("RestartBtn");
    ASSERT_TRUE(m.dialogUp());
    m.s.ads().rewardedVideoCompletes = true;
    m.s.tapObject(reward_button::kWatch);
    EXPECT_EQ(m.videos(), 2);
    EXPECT_EQ(m.requests(), std::vector<std::string>{m.reload()}) << "no interstitial after a video";
    EXPECT_EQ(m.volume(), 1);
    EXPECT_EQ(m.timeScale(), 1);
}

TEST(RestartGate, TheAdLayersRewardEventRestartsLikeAWatchedVideo) {
    GateMatch m(4, tournament(4, 3));
    m.restartFromPause();
    ASSERT_TRUE(m.dialogUp());
    m.s.ads().earnReward();
    EXPECT_FALSE(m.dialogUp());
    m.s.frames(1);
    EXPECT_EQ(m.requests(), std::vector<std::string>{m.reload()});
}

// Both the pause controller and the gate read the keys: P resumes the match and takes the
// dialog away, and R, for developers only, reloads once with the sound back on.
TEST(RestartGate, ThePauseKeysTakeTheDialogAwayAndROnlyReloadsForDevelopers) {
    GateMatch m(2, tournament(2, 3));
    m.restartFromPause();
    ASSERT_TRUE(m.dialogUp());
    m.s.key(kP);
    EXPECT_FALSE(m.dialogUp());
    EXPECT_FALSE(m.pausePanelUp());
    EXPECT_EQ(m.timeScale(), 1);
    EXPECT_EQ(m.volume(), 1);
    EXPECT_EQ(m.gate().currentPage, Page::PLAY);
    m.s.key(kP);
    EXPECT_TRUE(m.pausePanelUp());
    EXPECT_FALSE(m.dialogUp());
    EXPECT_EQ(m.gate().currentPage, Page::PAUSE);

    m.s.key(kR);
    m.s.frames(2);
    EXPECT_TRUE(m.requests().empty()) << "R without --dev";
    m.s.game().settings().set(setting::kDeveloperMode, "1");
    m.s.key(kR);
    EXPECT_EQ(m.requests(), std::vector<std::string>{m.reload()});
    EXPECT_EQ(m.volume(), 1);
}

// The back key over the video dialog is its cancel: back to the pause panel, the match still
// frozen; the next back key resumes it.
TEST(RestartGate, TheBackKeyOverTheDialogGoesBackToThePausePanel) {
    GateMatch m(3, tournament(3, 3));
    m.restartFromPause();
    ASSERT_TRUE(m.dialogUp());
    m.s.key(KeyCode{Key::Escape});
    EXPECT_FALSE(m.dialogUp());
    EXPECT_TRUE(m.pausePanelUp());
    EXPECT_EQ(m.timeScale(), 0);
    EXPECT_EQ(m.volume(), 0);
    EXPECT_TRUE(m.requests().empty());
    m.s.key(KeyCode{Key::Escape});
    EXPECT_FALSE(m.pausePanelUp());
    EXPECT_EQ(m.timeScale(), 1);
}

}  // namespace
}  // namespace tarvenia
