#include "platform/ui/tap_routing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scenario.h"

namespace tarvenia {
namespace {

constexpr double kRowDelay = 1.0;
const Vec3 kButtonScale{2, 1, 0.5f};

// A screen with one routed button, "Play", whose row waits a second before its final step.
class ProbeScreen : public Behaviour {
public:
    ButtonPulseStyle style = tap_family::matchFlow;
    float buttonAnimationSpeed = 11;
    TapForm form = TapForm::Release;
    bool canTap = true;
    std::vector<std::string> done;  // what the rows did, in order

    bool& gate() { return style.gate == TapGate::ProcessWide ? game().state<ProcessTapGate<ProbeScreen>>().canTap : canTap; }
    void update() override;
};

Task play(ProbeScreen& screen, GameObject& button) {
    screen.done.push_back("play");
    startButtonPulse(screen, button, screen.gate(), screen.style, screen.buttonAnimationSpeed);
    co_await waitSeconds(kRowDelay);
    screen.done.push_back("play finished");
}

constexpr TapRow<ProbeScreen> kProbeRows[] = {{"Play", play}};

void ProbeScreen::update() {
    if (gate()) startTask(routeTap(*this, kProbeRows, form));
}

GameObject& addBox(Scene& scene, const std::string& name, Vec3 at, bool withCollider = true) {
    GameObject& o = scene.create(name);
    o.setLocalPosition(at);
    o.setLocalScale(kButtonScale);
    o.addRenderer();
    if (withCollider) o.addCollider();
    return o;
}

void buildProbeScene(Scene& scene) {
    scene.camera().orthographic = true;
    scene.camera().position = {0, 0, -10};
    addBox(scene, "Play", {-3, 0, 0});
    addBox(scene, "Quit", {3, 0, 0});  // not in the table
    addBox(scene, "Picture", {0, 3, 0}, false);
    scene.create("Screen").addBehaviour<ProbeScreen>();
}

class TapRoutingTest : public testing::Test {
protected:
    TapRoutingTest() : run(withoutGameScenes()) {
        run.addScene("Probe", buildProbeScene);
        run.start("Probe");
        run.frames(1);
    }

    ProbeScreen& screen() { return *run.object("Screen").getBehaviour<ProbeScreen>(); }
    GameObject& button() { return run.object("Play"); }
    Vec2 pointOf(const std::string& name) { return run.screenPointOf(run.object(name).position()); }
    Vec2 emptySpot() { return run.screenPointOf({0, -3, 0}); }
    void lift(int finger, Vec2 at) { run.touch(finger, at, TouchPhase::Ended); }
    void putDown(int finger, Vec2 at) { run.touch(finger, at, TouchPhase::Began); }

    Scenario run;
};

TEST_F(TapRoutingTest, HeldFingerActsOnlyWhenLiftedOverTheButton) {
    putDown(0, pointOf("Play"));
    run.frames(30);
    EXPECT_TRUE(screen().done.empty());
    EXPECT_EQ(button().localScale(), kButtonScale);
    lift(0, pointOf("Play"));
    EXPECT_EQ(screen().done, std::vector<std::string>{"play"});

    run.seconds(1.5);
    screen().done.clear();
    putDown(0, pointOf("Play"));
    run.touch(0, emptySpot(), TouchPhase::Moved);
    lift(0, emptySpot());
    EXPECT_TRUE(screen().done.empty());
}

TEST_F(TapRoutingTest, OnlyTheFirstTouchCounts) {
    putDown(0, emptySpot());
    putDown(1, pointOf("Play"));
    lift(1, pointOf("Play"));
    EXPECT_TRUE(screen().done.empty());

    putDown(1, emptySpot());
    lift(0, emptySpot());
    EXPECT_TRUE(screen().done.empty());
    lift(1, emptySpot());

    putDown(0, pointOf("Play"));
    putDown(1, emptySpot());
    lift(1, emptySpot());
    EXPECT_TRUE(screen().done.empty());
    lift(0, pointOf("Play"));
    EXPECT_EQ(screen().done, std::vector<std::string>{"play"});
}

TEST_F(TapRoutingTest, TapOnNothingRoutableChangesNothing) {
    for (const char* target : {"empty space", "Quit", "Picture"}) {
        SCOPED_TRACE(target);
        Vec2 at = std::string(target) == "empty space" ? emptySpot() : pointOf(target);
        run.tapScreen(at);
        run.frames(1);
        EXPECT_TRUE(screen().canTap);
        EXPECT_TRUE(screen().done.empty());
        EXPECT_EQ(run.object("Quit").localScale(), kButtonScale);
    }
}

TEST_F(TapRoutingTest, PressFormActsWhenThePointerGoesDown) {
    screen().form = TapForm::Press;
    run.press(pointOf("Play"));
    EXPECT_EQ(screen().done, std::vector<std::string>{"play"});
    run.release(pointOf("Play"));
    run.seconds(1.5);
    EXPECT_EQ(screen().done.size(), 2u) << "the release is no second tap";
}

struct PulseCase {
    const char* screenKind;
    ButtonPulseStyle style;
    float speed;
    int framesPerPhase;
};

// At 60 frames per second: speed 11 grows t by 0.183 a frame, speed 9 by 0.15.
TEST_F(TapRoutingTest, PulseReachesItsFactorAndReturnsInWholePhases) {
    const PulseCase cases[] = {
        {"match flow", tap_family::matchFlow, 11, 6},
        {"main menu", tap_family::menus, 9, 7},
        {"cups table", tap_family::cupsTable, 9, 7},
        {"shop", tap_family::shop, 9, 7},
    };
    for (const PulseCase& c : cases) {
        SCOPED_TRACE(c.screenKind);
        screen().style = c.style;
        screen().buttonAnimationSpeed = c.speed;
        const Vec3 target = kButtonScale * c.style.factor;

        run.tapScreen(pointOf("Play"));  // the release frame is the pulse's first step
        run.frames(c.framesPerPhase - 2);
        EXPECT_LT(button().localScale().x, target.x);
        run.frames(1);
        EXPECT_EQ(button().localScale().x, target.x);
        EXPECT_EQ(button().localScale().y, target.y);
        EXPECT_EQ(button().localScale().z, kButtonScale.z);
        run.frames(c.framesPerPhase - 1);
        EXPECT_GT(button().localScale().x, kButtonScale.x);
        run.frames(1);
        EXPECT_EQ(button().localScale(), kButtonScale);
        run.seconds(1.5);
    }
}

TEST_F(TapRoutingTest, PerObjectGateReopensWhenThePulseEnds) {
    run.tapScreen(pointOf("Play"));
    run.frames(10);
    EXPECT_FALSE(screen().canTap);
    run.tapScreen(pointOf("Play"));  // released in the frame the pulse ends, before taps reopen
    EXPECT_EQ(screen().done, std::vector<std::string>{"play"});

    EXPECT_TRUE(screen().canTap);
    run.tapScreen(pointOf("Play"));  // after the pulse, inside the first row's wait
    EXPECT_EQ(screen().done, (std::vector<std::string>{"play", "play"}));
    run.seconds(1.5);
    EXPECT_EQ(screen().done, (std::vector<std::string>{"play", "play", "play finished", "play finished"}));
}

TEST_F(TapRoutingTest, ProcessWideGateReopensOneSecondAfterTheTap) {
    screen().style = tap_family::menus;
    screen().buttonAnimationSpeed = 9;
    bool& gate = run.game().state<ProcessTapGate<ProbeScreen>>().canTap;

    run.tapScreen(pointOf("Play"));
    run.seconds(0.5);
    EXPECT_EQ(button().localScale(), kButtonScale) << "the pulse is over";
    EXPECT_FALSE(gate);
    run.tapScreen(pointOf("Play"));
    EXPECT_EQ(screen().done, std::vector<std::string>{"play"});

    run.seconds(0.5);
    EXPECT_TRUE(gate);
    run.tapScreen(pointOf("Play"));
    EXPECT_EQ(screen().done, (std::vector<std::string>{"play", "play finished", "play"}));
}

// Something else resets the button just as it reaches full size: the shrink is skipped, the
// button keeps the outside scale and the screen takes taps again.
TEST_F(TapRoutingTest, CutShortPulseStillReopensTaps) {
    run.tapScreen(pointOf("Play"));
    run.frames(5);
    ASSERT_EQ(button().localScale().x, kButtonScale.x * tap_family::matchFlow.factor);
    button().setLocalScale(kButtonScale * 0.5f);
    run.frames(1);
    EXPECT_TRUE(screen().canTap);
    EXPECT_EQ(button().localScale(), kButtonScale * 0.5f);

    run.tapScreen(pointOf("Play"));
    EXPECT_EQ(screen().done, (std::vector<std::string>{"play", "play"}));
}

}  // namespace
}  // namespace tarvenia
