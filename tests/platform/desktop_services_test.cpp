// The desktop stand-ins for the ad, consent and push layers, and the settings' built-in values.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>

#include "platform/behaviour.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_consent.h"
#include "platform/desktop/desktop_push.h"
#include "platform/desktop/desktop_shell.h"
#include "platform/desktop/settings_defaults.h"
#include "platform/ui/screen_controller.h"
#include "platform/ui/tap_screen.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

constexpr Vec2 kScreenCentre{640, 360};

// Stands for the game under the ads: a wall of button facing the camera, counting the taps
// that reach it.
class TapCounter : public Behaviour {
public:
    // Keeps a reference, so the counter must live at least as long as the scene can still deliver
    // taps.
    explicit TapCounter(int& taps) : taps_(taps) {}
    void onPointerUp() override { ++taps_; }

private:
    int& taps_;
};

Camera perspectiveCamera() { return {}; }
Camera tiltedCamera() {
    Camera c;
    // Off-centre, pitched, rolled and with its own field of view, so a layer placed for a camera
    // that looks straight ahead would miss the screen edges here.
    c.position = {2, -8, -9};
    c.eulerDegrees = {-35, 0, 12};
    c.fieldOfViewDegrees = 45;
    return c;
}
Camera orthographicCamera() {
    Camera c;
    c.orthographic = true;
    c.orthographicSize = 8;
    c.position = {3, 1, -10};
    return c;
}

struct ScreenBox {
    // Starts inside out, so the first corner replaces all four sides whatever its coordinates are.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};

// Where a quad of the layer lands on the screen, in logical pixels.
ScreenBox screenBox(const Scene& scene, const GameObject& quad) {
    ScreenBox box;
    Mat4 world = quad.worldMatrix();
    // The corners of a quad one unit wide, centred on its origin. The world matrix brings in the
    // real size, so a quad scaled to 100 runs from -50 to 50.
    for (Vec3 corner : {Vec3{-0.5f, -0.5f, 0}, Vec3{0.5f, -0.5f, 0}, Vec3{0.5f, 0.5f, 0}, Vec3{-0.5f, 0.5f, 0}}) {
        auto p = scene.camera().worldToScreen(world.transformPoint(corner));
        // A corner that has no place on the screen gives up the whole box. The inside-out default
        // comes back, and its sides of 1e9 cannot pass expectBox.
        if (!p) return {};
        // The new values are worked out from the old box before the assignment, so each corner can
        // only widen it.
        box = {std::min(box.left, p->x), std::min(box.top, p->y), std::max(box.right, p->x), std::max(box.bottom, p->y)};
    }
    return box;
}

void expectBox(const ScreenBox& box, float left, float top, float right, float bottom) {
    // Half a pixel absorbs float rounding in the projection, yet a strip one pixel off still
    // fails.
    constexpr float kTolerance = 0.5f;
    EXPECT_NEAR(box.left, left, kTolerance);
    EXPECT_NEAR(box.top, top, kTolerance);
    EXPECT_NEAR(box.right, right, kTolerance);
    EXPECT_NEAR(box.bottom, bottom, kTolerance);
}

// A scenario with two scenes of different cameras, each a wall of game button, and the stand-ins.
class DesktopLayersTest : public ::testing::Test {
protected:
    // Registers the scenes without building them. The builders run when a derived fixture or a
    // test starts or loads a scene, by which time every member exists.
    DesktopLayersTest() {
        addScene("Pitch", perspectiveCamera());
        addScene("Board", orthographicCamera());
        addScene("Tilted", tiltedCamera());
    }

    void addScene(const std::string& name, Camera camera) {
        // The camera is captured by value because the builder runs after this call has returned.
        // The fixture is captured by pointer, for its tap counter.
        s.addScene(name, [this, camera](Scene& scene) {
            scene.camera() = camera;
            GameObject& wall = scene.create("GameWall");
            // Ten units along the view and turned with the camera, so the wall faces it squarely
            // under all three cameras.
            wall.setLocalPosition(camera.position + camera.forward() * 10);
            wall.setLocalEuler(camera.eulerDegrees);
            // The collider below is one unit wide, so this scale makes it 100 by 100, enough for a
            // tap far from the centre, such as the one at the bottom edge, to land on it.
            wall.setLocalScale({100, 100, 1});
            wall.addCollider({Collider::Shape::Box, {1, 1, 0.1f}});
            wall.addBehaviour<TapCounter>(gameTaps);
        });
    }

    // Frames of the game with the stand-ins' own per-frame step, as the game loop runs them.
    void run(double seconds) {
        // Rounded, not cut off: a quotient such as 5.9999 must still give six frames, or a test
        // waiting close to a time limit would fall a frame short.
        for (long i = std::lround(seconds / Scenario::kFrame); i > 0; --i) {
            s.frames(1);
            // The fixture owns these two, so it steps them itself. They run after the game's
            // frame, so a scene switched in that frame is already the current one when they
            // advance.
            ads.advance(Scenario::kFrame);
            consent.advance(Scenario::kFrame);
        }
    }

    // find() skips hidden objects, so something that exists but is inactive counts as not on show.
    bool onShow(const std::string& name) { return s.scene().find(name) != nullptr; }

    Scenario s{withoutGameScenes()};
    int gameTaps = 0;
    // The second argument says whether ads are drawn. With false, the calls are answered at once
    // and nothing appears.
    DesktopAds ads{s.game().log(), true};
    DesktopConsent consent{s.game().log()};
};

class DesktopAdsTest : public DesktopLayersTest {
protected:
    DesktopAdsTest() {
        s.game().settings().set(setting::kAdStandIns, "on");
        // Attached before the first scene exists. Other tests attach in the middle of a scene, so
        // both orders have to work.
        ads.attach(s.game());
        s.start("Pitch");
    }
};

// The expected numbers are a strip of 728 by 90 centred on the screen: (1280 - 728) / 2 = 276 on
// the left, 276 + 728 = 1004 on the right, and 720 - 90 = 630 for the upper edge at the bottom.
TEST_F(DesktopAdsTest, BannerIsAStandardStripAtTheChosenEdgeOfEveryCamera) {
    for (const char* scene : {"Pitch", "Tilted", "Board"}) {
        SCOPED_TRACE(scene);
        s.game().loadScene(scene);
        // A requested scene takes over at the end of a frame, so some frames must pass before the
        // banner is placed in it.
        run(0.1);
        ads.showBanner(BannerPosition::Top);
        expectBox(screenBox(s.scene(), s.object("AdBannerStrip")), 276, 0, 1004, 90);
        // Asked for while the top banner is still up, so this has to move or replace that one and
        // not add a second.
        ads.showBanner(BannerPosition::Bottom);
        run(0.1);
        expectBox(screenBox(s.scene(), s.object("AdBannerStrip")), 276, 630, 1004, 720);
        // findAny() also returns hidden objects and gives the earliest created first. An old strip
        // merely hidden would be returned here in place of the visible one.
        EXPECT_EQ(s.scene().findAny("AdBannerStrip"), s.scene().find("AdBannerStrip")) << "one strip left";
        // The strip shows where the ad would be; it does not take the game's taps.
        s.tapScreen({640, 700});
        // The tap at y = 700 lies inside the strip, which covers 630 to 720, and still reaches the
        // wall behind it.
        EXPECT_EQ(gameTaps, 1);
        gameTaps = 0;
        ads.hideBanner();
        EXPECT_FALSE(onShow("AdBanner"));
    }
    EXPECT_EQ(s.countLogged("Ads: hide banner"), 3);
}

// Checked at 1.3 and again at 1.6 seconds, so the close button has to appear between the two. A
// tap before then neither closes the ad nor reaches the game.
TEST_F(DesktopAdsTest, InterstitialBlocksTapsAndOffersItsCloseButtonAfterTheDelay) {
    s.game().setTimeScale(0);  // the delay runs on real time, also in a paused game
    ads.showInterstitial();
    expectBox(screenBox(s.scene(), s.object("AdBackdrop")), 0, 0, 1280, 720);
    run(1.3);
    EXPECT_FALSE(onShow("AdCloseButton"));
    s.tapScreen(kScreenCentre);
    EXPECT_EQ(gameTaps, 0);
    EXPECT_TRUE(onShow("AdInterstitial"));

    run(0.3);
    ASSERT_TRUE(onShow("AdCloseButton"));
    Vec2 close = s.screenPointOf(s.object("AdCloseButton").position());
    // The two bounds hold the button in the upper right corner of the 1280 by 720 screen without
    // fixing its exact pixel.
    EXPECT_GT(close.x, 1150);
    EXPECT_LT(close.y, 130);
    s.tapObject("AdCloseButton");
    EXPECT_FALSE(onShow("AdInterstitial"));
    EXPECT_TRUE(s.logged("Ads: interstitial closed"));
    // The same point that was blocked before. It reaches the wall now, so the ad alone was in the
    // way and left nothing behind.
    s.tapScreen(kScreenCentre);
    EXPECT_EQ(gameTaps, 1);
}

// The built-in player sees a full-screen ad as the whole screen: nothing to tap until the close
// mark shows, then the close mark; a rewarded video offers nothing, so it is watched to its end.
TEST_F(DesktopAdsTest, AFullScreenAdIsTheScreenForTheBuiltInPlayer) {
    ads.showInterstitial();
    s.frames(1);
    EXPECT_EQ(mainPathOf(s.scene()), std::nullopt);
    run(1.6);
    EXPECT_EQ(mainPathOf(s.scene()), std::optional<std::string>("AdCloseButton"));
    s.tapObject("AdCloseButton");
    ads.showRewardedVideo([](bool) {});
    run(1);
    // A skip button can be tapped after one second, as the skipped case of the next test does, yet
    // the player is not offered it as a path.
    EXPECT_EQ(mainPathOf(s.scene()), std::nullopt);
}

// Runs the video once to its end and once skipped. Both passes then wait on, so that a late second
// answer or a stray reward would show up in the results.
TEST_F(DesktopAdsTest, RewardedVideoCompletesAfterItsCountdownOrFailsWhenSkipped) {
    s.game().setTimeScale(0);
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "watched");
        std::vector<std::string> results;
        // Set anew in each pass because it captures that pass's own list of results.
        ads.setRewardListener([&] { results.push_back("reward"); });
        ads.showRewardedVideo([&](bool completed) { results.push_back(completed ? "watched" : "skipped"); });
        EXPECT_EQ(s.object("AdCountdown").text()->text, "5");
        s.tapScreen(kScreenCentre);
        EXPECT_EQ(gameTaps, 0);
        if (skip) {
            run(1);
            s.tapObject("AdSkipButton");
        } else {
            // With 4.8 of the 5 seconds gone, 0.2 remain and the card shows 1: the countdown
            // rounds up. The further 0.3 seconds bring the total to 5.1, just past the end.
            run(4.8);
            EXPECT_TRUE(results.empty());
            EXPECT_EQ(s.object("AdCountdown").text()->text, "1");
            run(0.3);
        }
        // Longer than a whole video, so a countdown still running after a skip would have time to
        // finish and answer again.
        run(6);
        // The order matters as well: the caller hears that the video was watched before the reward
        // listener runs.
        const std::vector<std::string> watched{"watched", "reward"};
        EXPECT_EQ(results, skip ? std::vector<std::string>{"skipped"} : watched)
            << "answered once, when it ended, and rewarded only when watched to the end";
        EXPECT_FALSE(onShow("AdRewardedVideo"));
    }
    EXPECT_TRUE(s.logged("Ads: rewarded video watched to the end"));
    EXPECT_TRUE(s.logged("Ads: rewarded video skipped"));
}

// The close button needs more than 1.3 seconds. Before and after the switch the ad has 1.0 + 0.2 =
// 1.2, so no button yet, and 0.4 more makes 1.6. Had the time started again with the new scene,
// only 0.6 would have passed and the last tap would find no button.
TEST_F(DesktopAdsTest, WhatIsOnShowFollowsIntoTheNextSceneWithItsTimeRunningOn) {
    ads.showBanner(BannerPosition::Bottom);
    ads.showInterstitial();
    run(1.0);
    s.game().loadScene("Board");
    run(0.2);
    ASSERT_EQ(s.scene().name(), "Board");
    EXPECT_TRUE(onShow("AdBanner"));
    // The new scene has an orthographic camera, so the backdrop must be fitted again to fill the
    // screen.
    expectBox(screenBox(s.scene(), s.object("AdBackdrop")), 0, 0, 1280, 720);
    EXPECT_FALSE(onShow("AdCloseButton"));
    run(0.4);
    s.tapObject("AdCloseButton");
    EXPECT_FALSE(onShow("AdInterstitial"));
    EXPECT_TRUE(onShow("AdBanner"));
}

TEST_F(DesktopAdsTest, OnlyOneFullScreenAdAtATime) {
    ads.showInterstitial();
    // Left empty until the callback runs, which tells a refusal (false) from no answer at all.
    std::optional<bool> answer;
    ads.showRewardedVideo([&](bool completed) { answer = completed; });
    // No frame has run since the call: the refusal is given inside showRewardedVideo.
    EXPECT_EQ(answer, false);
    ads.showInterstitial();
    run(2);
    s.tapObject("AdCloseButton");
    // One tap empties the layer, so the second interstitial was dropped and not queued behind the
    // first.
    EXPECT_FALSE(onShow("AdLayer")) << "the first interstitial was the only one";
}

TEST_F(DesktopAdsTest, AdsThatEndTakeTheirObjectsWithThem) {
    // Held by pointer so that it can end while the scene goes on, with a full-screen ad still up.
    auto other = std::make_unique<DesktopAds>(s.game().log(), true);
    other->attach(s.game());
    other->showRewardedVideo([](bool) {});
    other.reset();
    s.tapScreen(kScreenCentre);
    EXPECT_EQ(gameTaps, 1);
    // Looks among hidden objects too: the layer has to be gone, not just switched off.
    EXPECT_EQ(s.scene().findAny("AdLayer"), nullptr);
}

TEST_F(DesktopLayersTest, AdsTurnedOffDrawNothingAndGrantRewards) {
    DesktopAds hidden(s.game().log(), false);
    hidden.attach(s.game());
    s.start("Pitch");
    std::optional<bool> answer;
    int rewards = 0;
    hidden.setRewardListener([&] { ++rewards; });
    hidden.showBanner(BannerPosition::Top);
    hidden.showInterstitial();
    hidden.showRewardedVideo([&](bool completed) { answer = completed; });
    hidden.advance(Scenario::kFrame);
    EXPECT_EQ(answer, true);
    // The reward listener runs exactly once, as after a video watched to its end, although no card
    // was shown.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(s.scene().findAny("AdLayer"), nullptr);
    EXPECT_TRUE(s.logged("Ads: interstitial closed at once: ads are not drawn"));
    EXPECT_TRUE(s.logged("Ads: rewarded video counted as watched: ads are not drawn"));
}

class DesktopConsentTest : public DesktopLayersTest {
protected:
    DesktopConsentTest() {
        s.game().settings().set(setting::kAdStandIns, "on");
        consent.attach(s.game());
        s.start("Pitch");
    }
    void setMode(const std::string& mode) { s.game().settings().set(setting::kConsentMode, mode); }
};

TEST_F(DesktopConsentTest, ModeSettingDecidesTheAnswers) {
    struct Case {
        std::optional<std::string> mode;  // empty: the built-in value
        bool updateFails, formAvailable, required, loadFails;
    };
    // Order matters: the row without a mode must come first, while the built-in value still
    // stands. A mode set by one row stays in the settings for the next.
    const Case cases[] = {
        {std::nullopt, false, false, false, true},
        {"none", false, false, false, true},
        {"form", false, true, true, false},
        {"error", true, false, false, true},
        {"sometimes", false, false, false, true},
    };
    addDefaultSettings(s.game().settings());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.value_or("built in"));
        if (c.mode) setMode(*c.mode);
        // Two layers of optional: the outer one says whether the callback ran, the inner one
        // whether it carried an error.
        std::optional<ConsentError> update, load;
        consent.requestInfoUpdate(false, [&](ConsentError e) { update = e; });
        consent.loadForm([&](ConsentError e) { load = e; });
        ASSERT_TRUE(update && load) << "every callback is answered";
        EXPECT_EQ(update->has_value(), c.updateFails);
        EXPECT_EQ(consent.isFormAvailable(), c.formAvailable);
        EXPECT_EQ(consent.isConsentRequired(), c.required);
        EXPECT_EQ(load->has_value(), c.loadFails);
    }
    // An unknown mode behaves like "none", and the row's several calls leave one log line between
    // them, not one per call.
    EXPECT_EQ(s.countLogged("Consent: unknown consent.mode \"sometimes\""), 1);
}

TEST_F(DesktopConsentTest, FormIsAnsweredByEitherButtonAndThenNoLongerRequired) {
    setMode("form");
    for (const char* button : {"ConsentAgreeButton", "ConsentDeclineButton"}) {
        SCOPED_TRACE(button);
        DesktopConsent fresh(s.game().log());
        fresh.attach(s.game());
        int dismissals = 0;
        fresh.loadForm([](ConsentError) {});
        fresh.showForm([&](ConsentError e) {
            EXPECT_FALSE(e);
            ++dismissals;
        });
        EXPECT_EQ(s.object("ConsentAgreeButton").text()->text, "Agree");
        EXPECT_EQ(s.object("ConsentDeclineButton").text()->text, "Decline");
        // The centre of the form is on neither button, so it has to stay open and unanswered.
        s.tapScreen(kScreenCentre);
        EXPECT_EQ(dismissals, 0);
        s.tapObject(button);
        EXPECT_EQ(dismissals, 1);
        EXPECT_FALSE(fresh.isConsentRequired());
        EXPECT_FALSE(onShow("ConsentDialog"));
    }
    // Covers all the taps above: those on the form and those on its buttons were kept from the
    // wall behind.
    EXPECT_EQ(gameTaps, 0);
    EXPECT_TRUE(s.logged("Consent: form dismissed; the player agreed"));
    EXPECT_TRUE(s.logged("Consent: form dismissed; the player declined"));
}

// Follows one form through three states: refused before loading, shown in front of an ad across a
// scene switch, and refused again once used up.
TEST_F(DesktopConsentTest, FormIsShownOncePerLoadAndInFrontOfAnAd) {
    setMode("form");
    ConsentError refused;
    consent.showForm([&](ConsentError e) { refused = e; });
    EXPECT_TRUE(refused) << "nothing loaded yet";

    ads.attach(s.game());
    ads.showInterstitial();
    // Long enough for the ad's own close button to be showing, so a tap that fell through the form
    // could really close the ad.
    run(2);
    consent.loadForm([](ConsentError) {});
    consent.showForm([](ConsentError) {});
    s.game().loadScene("Board");
    run(0.2);
    s.tapObject("ConsentAgreeButton");
    EXPECT_FALSE(onShow("ConsentDialog"));
    EXPECT_TRUE(onShow("AdCloseButton")) << "the tap went to the form, not the ad";

    // Cleared so that the error from the first refusal cannot satisfy the last check.
    refused.reset();
    consent.showForm([&](ConsentError e) { refused = e; });
    EXPECT_TRUE(refused) << "a shown form must be loaded again";
}

// The layers as the game runs them, over a screen whose buttons stand where the stand-ins'
// close mark and the consent form's "Agree" show, and whose back key and buttons note what
// reached them.
class DesktopLayersInGameTest : public ::testing::Test {
protected:
    static constexpr Vec2 kCloseMark{1228, 52};
    static constexpr Vec2 kAgreeButton{490, 480};

    DesktopLayersInGameTest() : s(inGame()) {
        s.addScene("Screen", [this](Scene& scene) {
            addButtonAt(scene, "UnderClose", kCloseMark);
            addButtonAt(scene, "UnderAgree", kAgreeButton);
            // Both buttons lead to one handler, which notes the name of the button it was given,
            // so the list shows which was tapped and in what order.
            std::vector<ButtonRow> rows = {{.button = "UnderClose", .then = then::Handler{"reached"}},
                                           {.button = "UnderAgree", .then = then::Handler{"reached"}}};
            auto& taps = scene.create("Screen").addBehaviour<TapScreen>(tap_family::matchFlow, rows);
            taps.backKey = then::Handler{"back"};
            taps.handle("reached", [this](int, GameObject& button) { reached.push_back(button.name()); });
            taps.handle("back", [this](int, GameObject&) { reached.push_back("back"); });
        });
    }
    // Static because it is called while the scenario, a member, is still being built. The option
    // makes the game own and step the layers, so plain frames are enough and no advance() is
    // needed.
    static ScenarioOptions inGame() {
        ScenarioOptions options = withoutGameScenes();
        options.desktopAdLayers = true;
        return options;
    }
    static void addButtonAt(Scene& scene, const std::string& name, Vec2 screenPoint) {
        GameObject& button = scene.create(name);
        button.setLocalPosition(scene.camera().screenToWorld(screenPoint.x, screenPoint.y, 10));
        button.setLocalScale({1, 1, 1});
        button.addCollider({Collider::Shape::Box, {1, 1, 0.1f}});
    }
    void start(const std::string& standIns) {
        s.game().settings().set(setting::kAdStandIns, standIns);
        s.start("Screen");
        s.frames(1);
    }
    Ads& ads() { return s.game().ads(); }
    bool onShow(const std::string& name) { return s.scene().find(name) != nullptr; }
    void escape() { s.key({Key::Escape, 0}); }

    Scenario s;
    std::vector<std::string> reached;
};

TEST_F(DesktopLayersInGameTest, UnderBothTestButtonsIsWhatTheScreenRoutes) {
    start("on");
    s.tapScreen(kCloseMark);
    s.seconds(0.3);
    s.tapScreen(kAgreeButton);
    escape();
    EXPECT_EQ(reached, (std::vector<std::string>{"UnderClose", "UnderAgree", "back"}));
}

TEST_F(DesktopLayersInGameTest, AStandInsButtonTakesItsOwnClickAndNothingUnderItSeesIt) {
    start("on");
    s.game().settings().set(setting::kConsentMode, "form");
    ads().showInterstitial();
    s.seconds(1.6);
    // Stops here if the close mark has moved away from the constant, since the taps below would
    // then prove nothing.
    ASSERT_NEAR(s.screenPointOf(s.object("AdCloseButton").position()).x, kCloseMark.x, 1);
    s.tapScreen(kCloseMark);
    EXPECT_FALSE(onShow("AdInterstitial"));
    s.game().consent().loadForm([](ConsentError) {});
    s.game().consent().showForm([](ConsentError) {});
    s.frames(1);
    s.tapScreen(kAgreeButton);
    EXPECT_FALSE(onShow("ConsentDialog"));
    EXPECT_TRUE(reached.empty());
    s.clickObject("UnderClose");  // a click within one frame, with nothing over the button
    EXPECT_EQ(reached, std::vector<std::string>{"UnderClose"});
}

// The back key closes an interstitial once its close mark shows, and a rewarded video unwatched;
// the screen behind sees neither the key nor, later, its release.
TEST_F(DesktopLayersInGameTest, TheBackKeyClosesTheStandInAndNeverReachesTheScreenBehind) {
    start("on");
    ads().showInterstitial();
    s.seconds(0.5);
    escape();
    EXPECT_TRUE(onShow("AdInterstitial")) << "no close mark yet";
    s.seconds(1.1);
    // Press and release are sent apart: the press already closes the ad, so the release arrives
    // when nothing is open and must still be withheld.
    s.keyDown({Key::Escape, 0});
    EXPECT_FALSE(onShow("AdInterstitial"));
    s.keyUp({Key::Escape, 0});
    EXPECT_EQ(s.game().input().keysUp.count({Key::Escape, 0}), 0u) << "the release went with the press";

    std::optional<bool> watched;
    ads().showRewardedVideo([&](bool completed) { watched = completed; });
    s.frames(1);
    escape();
    EXPECT_EQ(watched, false);
    EXPECT_FALSE(onShow("AdRewardedVideo"));
    EXPECT_TRUE(reached.empty());
    escape();
    EXPECT_EQ(reached, std::vector<std::string>{"back"});
}

TEST_F(DesktopLayersInGameTest, TheConsentFormKeepsTheBackKeyWhileItWaitsForAnAnswer) {
    start("off");
    s.game().settings().set(setting::kConsentMode, "form");
    s.game().consent().loadForm([](ConsentError) {});
    s.game().consent().showForm([](ConsentError) {});
    s.frames(1);
    escape();
    EXPECT_TRUE(onShow("ConsentDialog"));
    EXPECT_TRUE(reached.empty());
}

// Off, or a value the layer does not know: banners and interstitials are answered as a network
// with nothing to show, at debug level; a rewarded video still shows its card and completes.
TEST_F(DesktopLayersInGameTest, WithoutStandInsOnlyTheRewardedVideoShows) {
    start("sometimes");
    ads().showBanner(BannerPosition::Bottom);
    ads().showInterstitial();
    ads().hideBanner();
    s.frames(1);
    EXPECT_FALSE(onShow("AdLayer"));
    EXPECT_TRUE(s.logged("Ads: no banner to show at the bottom: no ad network on the desktop"));
    EXPECT_TRUE(s.logged("Ads: no interstitial to show: no ad network on the desktop"));
    // Three calls met the unknown value, yet it is reported once.
    EXPECT_EQ(s.countLogged("Ads: unknown ads.stand-ins \"sometimes\" (on or off)"), 1);
    EXPECT_FALSE(s.logged("Ads: show interstitial")) << "nothing logged as shown";
    s.tapScreen(kCloseMark);
    EXPECT_EQ(reached, std::vector<std::string>{"UnderClose"});

    std::optional<bool> watched;
    ads().showRewardedVideo([&](bool completed) { watched = completed; });
    s.frames(1);
    EXPECT_TRUE(onShow("AdRewardedVideo"));
    // One frame and 4.9 seconds fall short of the five-second video. The 0.2 that follow carry it
    // past the end.
    s.seconds(4.9);
    EXPECT_EQ(watched, std::nullopt);
    s.seconds(0.2);
    EXPECT_EQ(watched, true);
}

TEST(DesktopPushTest, IdentifierMustBeOfTheEightFourFourFourTwelveHexForm) {
    // The fifth case has the right length but its dashes out of place, the sixth has a g among the
    // digits, and the seventh has spaces for dashes. Capital letters are accepted.
    const std::pair<const char*, bool> cases[] = {
        {"2a036289-761c-4387-82e3-4864a4126b80", true},   {"2A036289-761C-4387-82E3-4864A4126B80", true},
        {"2a036289-761c-4387-82e3-4864a4126b8", false},   {"2a036289-761c-4387-82e3-4864a4126b800", false},
        {"2a036289761c-4387-82e3-4864a4126b80-", false},  {"2a036289-761c-4387-82e3-4864a4126g80", false},
        {"2a036289 761c 4387 82e3 4864a4126b80", false},  {"", false},
    };
    Scenario s(withoutGameScenes());
    for (const auto& [id, accepted] : cases) {
        SCOPED_TRACE(id);
        DesktopPush push(s.game().log());
        EXPECT_EQ(push.initialize(id), accepted);
    }
    // One line for each of the six refused cases above, the empty one included.
    EXPECT_EQ(s.countLogged("is not an 8-4-4-4-12 hexadecimal identifier"), 6);
}

TEST(DesktopPushTest, PermissionIsGrantedOnceRequested) {
    Scenario s(withoutGameScenes());
    DesktopPush push(s.game().log());
    const std::string permission = "android.permission.POST_NOTIFICATIONS";
    EXPECT_FALSE(push.hasPermission(permission));
    push.requestPermission(permission);
    EXPECT_TRUE(push.hasPermission(permission));
    EXPECT_TRUE(s.logged("Push: request permission " + permission));
}

// Sets an environment variable for the life of the guard, then puts back what was there.
class EnvironmentVariable {
public:
    EnvironmentVariable(std::string name, const std::string& value) : name_(std::move(name)) {
        // Copied into a string at once, because the pointer from getenv may no longer be valid
        // after setenv.
        if (const char* before = std::getenv(name_.c_str())) before_ = before;
        setenv(name_.c_str(), value.c_str(), 1);
    }
    // A variable that did not exist is removed, not left behind empty, since a program can tell
    // the two apart.
    ~EnvironmentVariable() {
        if (before_)
            setenv(name_.c_str(), before_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> before_;
};

TEST(DesktopShellTest, OnlyWebAddressesWithAHostAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://tarvenia-soccer.example/privacy", true},
        {"HTTP://example.org", true},
        {"https://play.example/store/apps/details?id=com.tarvenia.soccer", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"-h", false},
        {"", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nrm -rf ~", false},
        {"https://example.org/\x01", false},
        {"https://example.org/\x7f", false},
    };
    for (const auto& [url, accepted] : cases) EXPECT_EQ(isWebAddress(url), accepted) << url;
}

// The shell starts xdg-open with the address as its one argument, never through a shell: a
// stand-in xdg-open found first on PATH writes down the arguments it was given.
TEST(DesktopShellTest, TheAddressReachesXdgOpenAsOneArgumentUntouched) {
    Scenario s(withoutGameScenes());
    // The process number keeps two test runs at the same time out of each other's folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tarvenia-shell-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::path written = folder / "arguments", opener = folder / "xdg-open";
    // Writes the arguments one per line to a ".part" file and renames it when done, so the file
    // waited for below is complete as soon as it exists. The unnamed stream closes at the end of
    // the statement, before the script can be run.
    std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << written.string()
                          << ".part' && mv '" << written.string() << ".part' '" << written.string() << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // The old PATH stays behind the new folder, because the script itself still needs to find mv.
    EnvironmentVariable path("PATH", folder.string() + ":" + std::getenv("PATH"));

    DesktopShell shell(s.game().log());
    EXPECT_FALSE(shell.openUrl("file:///etc/passwd"));
    EXPECT_TRUE(s.logged("Shell: refused to open \"file:///etc/passwd\""));
    // Full of characters a shell would act on. Read by a shell, the address would create the file
    // "ran". It uses ${IFS} where a command needs a space, since an address with a real space is
    // refused before anything starts.
    const std::string url = "https://example.org/a?b=1&c=$(touch${IFS}" + (folder / "ran").string() + ");'\"|`id`";
    ASSERT_TRUE(shell.openUrl(url));
    // The opener runs as a separate process, so its file may appear later. The wait ends after 500
    // times 10 milliseconds, five seconds, and a missing file then fails as empty text.
    for (int waits = 0; waits < 500 && !std::filesystem::exists(written); ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(written);
    std::string arguments((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The script ends each argument with a line break, so an address split in two would show a
    // second line.
    EXPECT_EQ(arguments, url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "ran")) << "nothing in the address was run";
    std::filesystem::remove_all(folder);
}

TEST(SettingsDefaultsTest, BuiltInValuesAreUsable) {
    Settings settings;
    addDefaultSettings(settings);
    // The desktop game has no remote configuration, store or web pages until an operator sets them.
    for (const char* page : {setting::kRemoteDocumentUrl, setting::kConnectivityCheckUrl, setting::kStoreAppPage,
                             setting::kDeveloperPage, setting::kPrivacyPage}) {
        EXPECT_TRUE(settings.known(page)) << page;
        EXPECT_EQ(settings.get(page), "") << page;
    }
    EXPECT_TRUE(isPushIdentifier(settings.get(setting::kPushId)));
    // The first row of the consent mode test relies on this value.
    EXPECT_EQ(settings.get(setting::kConsentMode), "none");
}

TEST(SettingsDefaultsTest, EnvironmentOverridesTheBuiltInValue) {
    // The name gets a TARVENIA_ prefix, letters become capitals, and both dots and dashes turn
    // into underscores.
    EXPECT_EQ(environmentVariableFor("remote.connectivity-check-url"), "TARVENIA_REMOTE_CONNECTIVITY_CHECK_URL");
    EXPECT_EQ(environmentVariableFor("consent.mode"), "TARVENIA_CONSENT_MODE");
    EnvironmentVariable document("TARVENIA_REMOTE_DOCUMENT_URL", "http://127.0.0.1:8080/config.json");
    EnvironmentVariable empty("TARVENIA_CONSENT_MODE", "");
    Settings settings;
    addDefaultSettings(settings);
    // Runs after the defaults are in place, so that a variable replaces the built-in value.
    applyEnvironmentOverrides(settings);
    EXPECT_EQ(settings.get(setting::kRemoteDocumentUrl), "http://127.0.0.1:8080/config.json");
    EXPECT_EQ(settings.get(setting::kConsentMode), "none") << "an empty variable is no override";
}

}  // namespace
}  // namespace tarvenia
