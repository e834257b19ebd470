// The match screens of a networked friendly: a pause that stops neither copy's clock and offers
// only Resume and Leave match, and the panel that says why a match ended early.
#include <gtest/gtest.h>

#include <string>

#include "match/match_state.h"
#include "match/pref_keys.h"
#include "names/game_names.h"
#include "online/online_play.h"
#include "platform/game.h"
#include "support/match_scenario.h"

namespace tarvenia {
namespace {

// Brings a two-player match to kick-off with the online state switched on, so each test starts
// from a running match and drives it through OnlinePlay's fields, with no network or second copy.
class OnlineMatchScreens : public ::testing::Test {
protected:
    OnlineMatchScreens() : m(matchOptions({{keys::gameMode, kTwoPlayers}})) {
        // Set before loading, so that the match scene finds online play on from its first frame.
        online().active = true;
        m.loadToKickOff();
    }
    OnlinePlay& online() { return m.s.game().state<OnlinePlay>(); }
    MatchScenario m;
};

TEST_F(OnlineMatchScreens, PauseKeepsTheMatchRunningAndOffersResumeAndLeaveMatchOnly) {
    m.s.key(KeyCode{Key::Letter, 'P'});
    ASSERT_TRUE(m.shown("PausePlane"));
    EXPECT_EQ(m.s.game().timeScale(), 1);
    const double before = m.s.scene().time();
    const std::string clockBefore = m.text("TimeText");
    m.s.seconds(2);
    EXPECT_NEAR(m.s.scene().time() - before, 2.0, 1e-6) << "the match's time goes on";
    EXPECT_NE(m.text("TimeText"), clockBefore);
    EXPECT_TRUE(m.s.shown("ResumeBtn"));
    EXPECT_TRUE(m.s.shown("LeaveMatchBtn"));
    // The lookup must give null: the offline buttons have to be absent from the scene, not merely
    // hidden.
    for (const char* offline : {"RestartBtn", "MenuBtn_1", "ConfigLeagueBtn_1", "PauseFormationBtn_1"})
        EXPECT_EQ(m.s.scene().find(offline), nullptr) << offline;

    m.s.tapObject("ResumeBtn");
    EXPECT_FALSE(m.shown("PausePlane"));
}

TEST_F(OnlineMatchScreens, OnlyTheCopyWhosePlayerTappedLeaveMatchLeaves) {
    m.s.key(KeyCode{Key::Letter, 'P'});
    online().ownInput = false;  // the tap replayed from the other player's input
    m.s.tapObject("LeaveMatchBtn");
    // The replayed tap must leave the flag alone, or both copies would leave. The panel stays open
    // after it, so the next tap needs no second P.
    EXPECT_FALSE(online().leaveAsked);
    online().ownInput = true;
    m.s.tapObject("LeaveMatchBtn");
    EXPECT_TRUE(online().leaveAsked);
}

TEST_F(OnlineMatchScreens, AnEarlyEndingStopsTheMatchUnderItsMessageWithAWayToTheMenu) {
    EXPECT_FALSE(m.s.shown("OnlineEndPanel"));
    // Setting the key by hand stands in for a session's ending; it is the one endingTextKey gives
    // for PeerSilent. The next frame must show the panel and set the time scale to 0.
    online().endingKey = "online_end_silent";
    m.s.frames(1);
    ASSERT_TRUE(m.s.shown("OnlineEndPanel"));
    EXPECT_EQ(m.s.text("OnlineEndMessage"), "The other player stopped answering.");
    EXPECT_EQ(m.s.game().timeScale(), 0);
    m.s.tapObject("OnlineEndMenuBtn");
    m.s.frames(2);
    EXPECT_EQ(m.s.scene().name(), scene_name::kMenu);
}

}  // namespace
}  // namespace tarvenia
