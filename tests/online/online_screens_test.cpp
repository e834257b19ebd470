// The way into a networked friendly: the main menu's button, the choice between hosting and
// joining, the keypad that types the host's address, and what a network that refuses shows.
#include <gtest/gtest.h>

#include "match/pref_keys.h"
#include "names/game_names.h"
#include "online/online_match.h"
#include "platform/game.h"
#include "scenes/online_choice_scene.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

// The game's own scenes on the harness, whose network is the null one: it refuses everything.
class OnlineScreens : public ::testing::Test {
protected:
    OnlineScreens() : s(consentPopUpSeen(lastAddress())) {}
    static ScenarioOptions lastAddress() {
        ScenarioOptions options;
        options.stringPrefs.emplace_back(kLastAddressKey, "10.0.0");
        return options;
    }
    void tap(const std::string& name) {
        s.tapObject(name);
        s.seconds(0.5);
    }
    Scenario s;
};

TEST_F(OnlineScreens, TheMenusButtonLeadsToTheChoiceWithTheLastAddressOffered) {
    s.start(scene_name::kMenu);
    s.seconds(1);
    tap(kPlayOnlineButton);
    ASSERT_EQ(s.scene().name(), kOnlineChoiceScene);
    EXPECT_EQ(s.text("OnlineAddress"), "10.0.0");
}

TEST(OnlineChoice, TheTitleBarShowsTheStoredCoinsAndCups) {
    ScenarioOptions options;
    options.intPrefs = {{"NombreTotalups", 3}, {"PlayerMoney", 4200}};
    Scenario s(options);
    s.start(kOnlineChoiceScene);
    s.frames(1);
    EXPECT_EQ(s.text("CupCounterValue"), "<b>3</b>");
    EXPECT_EQ(s.text("CoinCounterValue"), "<b>4200</b>");
}

TEST_F(OnlineScreens, TheKeypadTypesTheAddressAndJoiningRemembersIt) {
    s.start(kOnlineChoiceScene);
    s.seconds(1);
    for (const char* key : {"OnlineKey_Dot", "OnlineKey_5", "OnlineKeyDelete", "OnlineKey_7", "OnlineKey_Colon",
                            "OnlineKey_4", "OnlineKey_0"})
        tap(key);
    EXPECT_EQ(s.text("OnlineAddress"), "10.0.0.7:40");
    tap("OnlineJoinBtn");
    EXPECT_EQ(s.prefs().getString(kLastAddressKey), "10.0.0.7:40");
    EXPECT_EQ(s.text("OnlineChoiceNote"), "The network refused: check that\nno other game uses the port.");
    EXPECT_EQ(s.scene().name(), kOnlineChoiceScene);
    EXPECT_FALSE(s.game().state<online::OnlineMatchHolder>().match);
}

// The keyboard types as the keypad does (letters in lower case, the shifted semicolon as a colon)
// and Enter joins.
TEST_F(OnlineScreens, TheKeyboardTypesTheAddressAndEnterJoins) {
    s.start(kOnlineChoiceScene);
    s.seconds(1);
    for (const char* name : {"Backspace", "Backspace", "Backspace", "Backspace", "Backspace", "Backspace", "H",
                             "O", "S", "T", "Period", "L", "A", "N", "Colon", "4", "0", "1", "Backspace", "Enter"}) {
        s.key(*KeyCode::fromName(name));
        s.frames(1);
    }
    EXPECT_EQ(s.prefs().getString(kLastAddressKey), "host.lan:40");
    EXPECT_EQ(s.text("OnlineAddress"), "host.lan:40");
}

TEST_F(OnlineScreens, AnAddressThatIsNotOneIsExplainedAndNotKept) {
    s.start(kOnlineChoiceScene);
    s.seconds(1);
    tap("OnlineKey_Colon");
    tap("OnlineJoinBtn");
    EXPECT_EQ(s.text("OnlineChoiceNote"), "Type the address your friend sees,\nlike 192.168.1.20:27960.");
    EXPECT_EQ(s.prefs().getString(kLastAddressKey), "10.0.0");
}

TEST_F(OnlineScreens, HostingPicksTheFriendlyOnTheConfigurationScreenWhoseStartHosts) {
    s.prefs().setInt(keys::gameMode, 0);
    s.start(kOnlineChoiceScene);
    s.seconds(1);
    tap("OnlineHostBtn");
    ASSERT_EQ(s.scene().name(), scene_name::config(1));
    EXPECT_EQ(s.prefs().getInt(keys::gameMode), 1) << "both sides are people";
    s.seconds(1);
    tap("Btn-Start");
    s.seconds(1);
    EXPECT_EQ(s.scene().name(), kOnlineChoiceScene) << "the null network cannot listen: back to the choice";
}

}  // namespace
}  // namespace tarvenia
