// The main menu's consent pop-up and push start-up: offered once per installation, each choice
// told to the ad layer and stored half a second after its press, the keys' suffix, the privacy
// link, and the notification permission asked for only when it is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/settings.h"
#include "scenes/menu_consent_popup.h"
#include "scenes/screen_prefabs.h"
#include "support/scenario.h"
#include "support/screen_checks.h"

namespace tarvenia {
namespace {

constexpr const char* kPopUp = "GdprPopup";
constexpr double kPastTapGate = 0.05;  // presses are taken from 0.02 s after the load
constexpr double kPastFirstRunCheck = 1.05;

// Follows the pop-up for `seconds`: true when it stayed as `shown` in every frame.
bool stays(Scenario& s, bool shown, double seconds) {
    for (double t = 0; t < seconds; t += Scenario::kFrame) {
        if (s.shown(kPopUp) != shown) return false;
        s.frames(1);
    }
    return true;
}

TEST(ConsentPopUp, AFirstRunShowsItAndMarksItShownAfterOneSecondSoNoLaterRunShowsIt) {
    Scenario s;
    s.start("Menu");
    EXPECT_TRUE(stays(s, true, 0.98)) << "on show from the load";
    EXPECT_FALSE(s.prefs().has("opened"));
    s.seconds(0.04);
    EXPECT_EQ(s.prefs().getInt("opened", -1), 1);
    EXPECT_TRUE(stays(s, true, 1)) << "left on show, unanswered";

    s.game().loadScene("Menu");
    s.frames(1);
    EXPECT_TRUE(stays(s, false, 2)) << "a later visit never shows it";
    EXPECT_FALSE(s.prefs().has("PA#1"));
}

TEST(ConsentPopUp, EachChoiceSetsTheConsentThenStartsTheAdsAndStoresItHalfASecondAfterThePress) {
    struct Case {
        const char* button;
        const char* consent;
        int stored;
    };
    for (const Case& c : {Case{"PERSONAL", "setConsent true", 0}, Case{"NONPERSONAL", "setConsent false", 1}}) {
        SCOPED_TRACE(c.button);
        Scenario s;
        s.start("Menu");
        s.seconds(kPastTapGate);
        s.ads().calls.clear();
        s.press(s.screenPointOf(s.object(c.button).position()));
        EXPECT_NEAR(s.secondsUntil([&] { return s.prefs().has("PA#1"); }, 1), 0.5, kWaitTolerance);
        EXPECT_EQ(s.prefs().getInt("PA#1", -1), c.stored);
        EXPECT_EQ(s.ads().calls, (std::vector<std::string>{c.consent, "initialize"}));
        EXPECT_FALSE(s.shown(kPopUp));
        s.release(s.screenPointOf(s.object(c.button).position()));
        EXPECT_TRUE(s.record().scenesAsked().empty()) << "the press reached no menu button";
    }
}

// A copy of the pop-up whose keys end in "EU": the plain "opened" is never written, so every run
// shows it at first, and the check after one second hides it once "openedEU" holds 1.
TEST(ConsentPopUp, WithASuffixEveryKeyCarriesItAndALaterRunShowsThePopUpForOneSecond) {
    Scenario s(withoutGameScenes());
    s.addScene("EuropeanMenu", [](Scene& scene) { addConsentPopUp(setUpMenuScreen(scene), "EU", nullptr); });
    s.start("EuropeanMenu");
    s.seconds(kPastFirstRunCheck);
    EXPECT_TRUE(s.shown(kPopUp));
    EXPECT_EQ(s.prefs().getInt("openedEU", -1), 1);
    s.tapObject("NONPERSONAL");
    s.seconds(0.5);
    EXPECT_EQ(s.prefs().getInt("PA#1EU", -1), 1);
    EXPECT_FALSE(s.prefs().has("PA#1"));
    EXPECT_FALSE(s.prefs().has("opened"));

    s.game().loadScene("EuropeanMenu");
    s.frames(1);
    EXPECT_TRUE(stays(s, true, 0.98));
    s.seconds(0.04);
    EXPECT_FALSE(s.shown(kPopUp));
}

TEST(ConsentPopUp, ThePrivacyLinkOpensThePrivacyPage) {
    Scenario s;
    s.game().settings().set(setting::kPrivacyPage, "https://tarvenia-soccer.example/privacy");
    s.start("Menu");
    s.seconds(kPastTapGate);
    s.tapObject("GdprPrivacyLink");
    EXPECT_EQ(s.shell().opened, std::vector<std::string>{"https://tarvenia-soccer.example/privacy"});
    EXPECT_TRUE(s.shown(kPopUp));
}

TEST(PushStartUp, AsksForTheMissingPermissionWithoutWaitingThenInitialisesWithTheIdentifier) {
    const std::string id = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
    const std::string initialise = "initialize " + id;
    for (bool granted : {false, true}) {
        SCOPED_TRACE(granted ? "granted" : "not granted");
        Scenario s(consentPopUpSeen());
        s.game().settings().set(setting::kPushId, id);
        s.push().granted = granted;
        s.start("Menu");
        const std::vector<std::string> calls =
            granted ? std::vector<std::string>{initialise}
                    : std::vector<std::string>{"requestPermission android.permission.POST_NOTIFICATIONS", initialise};
        EXPECT_EQ(s.push().calls, calls);
    }
}

}  // namespace
}  // namespace tarvenia
