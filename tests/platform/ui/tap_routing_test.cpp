/*
 * Plays touches, pointer presses and the back key into a TapScreen and checks which row steps
 * follow, in which frame, and when taps are accepted again. Each fixture registers a scene builder
 * with a Scenario, starts it and runs a frame before the test acts. The handlers named in the
 * button table append to vectors in the fixture, and the tests compare those after moving time on
 * by frames or seconds. The first fixture has a single routed button and can be restarted with
 * another tap family; the second has a table of varied rows and runs at half time scale.
 */
#include "platform/ui/tap_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scenario.h"

namespace tarvenia {
namespace {

// Tests that need the row finished run 1.5 s, well past this wait.
constexpr double kRowDelay = 1.0;
// The three sides differ, so a test can tell that the pulse scales x and y but leaves z alone.
const Vec3 kButtonScale{2, 1, 0.5f};

// A screen with one routed button, "Play", whose row waits a second before its final step; the
// steps it took are written to `done`.
struct Probe {
    std::vector<std::string> done;
};

// "play" is recorded in the frame of the tap and "play finished" a second later, so `done` shows
// both that a tap was taken and whether its row has run out.
std::vector<ButtonRow> probeRows() {
    return {{.button = "Play", .atTap = then::Handler{"play"}, .wait = kRowDelay, .then = then::Handler{"finished"}}};
}

// With `withCollider` false the box is drawn but has no collider, which is how "Picture" is made.
GameObject& addBox(Scene& scene, const std::string& name, Vec3 at, bool withCollider = true) {
    GameObject& o = scene.create(name);
    o.setLocalPosition(at);
    o.setLocalScale(kButtonScale);
    o.addRenderer();
    if (withCollider) o.addCollider();
    return o;
}

// The boxes stand left, right and above the middle, so the point (0, -3) that emptySpot() uses has
// no box centred on it.
void buildProbeScene(Scene& scene) {
    scene.camera().orthographic = true;
    scene.camera().position = {0, 0, -10};
    addBox(scene, "Play", {-3, 0, 0});
    addBox(scene, "Quit", {3, 0, 0});  // not in the table
    addBox(scene, "Picture", {0, 3, 0}, false);
}

class TapRoutingTest : public testing::Test {
protected:
    TapRoutingTest() : run(withoutGameScenes()) { start(tap_family::matchFlow); }

    // The probe scene again, its screen of `family`.
    void start(const TapFamily& family, float speed = 11) {
        // `family` and `speed` are copied into the builder, so it does not depend on the arguments
        // outliving this call.
        run.addScene("Probe", [this, family, speed](Scene& scene) {
            buildProbeScene(scene);
            auto& taps = scene.create("Screen").addBehaviour<TapScreen>(family, probeRows());
            taps.buttonAnimationSpeed = speed;
            taps.handle("play", [this](int, GameObject&) { probe.done.push_back("play"); });
            taps.handle("finished", [this](int, GameObject&) { probe.done.push_back("play finished"); });
        });
        // Steps left from the previous screen are dropped before the new one starts.
        probe.done.clear();
        run.start("Probe");
        run.frames(1);
    }

    // Looked up on each call, because start() builds the scene anew and a kept reference could
    // belong to the old screen. The object and its behaviour must exist, as nothing checks for
    // null.
    TapScreen& screen() { return *run.object("Screen").getBehaviour<TapScreen>(); }
    const std::vector<std::string>& done() const { return probe.done; }
    GameObject& button() { return run.object("Play"); }
    Vec2 pointOf(const std::string& name) { return run.screenPointOf(run.object(name).position()); }
    Vec2 emptySpot() { return run.screenPointOf({0, -3, 0}); }
    void lift(int finger, Vec2 at) { run.touch(finger, at, TouchPhase::Ended); }
    void putDown(int finger, Vec2 at) { run.touch(finger, at, TouchPhase::Began); }

    // Declared before `run` and so destroyed after it: the scene's handlers write here through
    // `this`.
    Probe probe;
    Scenario run;
};

TEST_F(TapRoutingTest, HeldFingerActsOnlyWhenLiftedOverTheButton) {
    putDown(0, pointOf("Play"));
    // Half a second of holding at 60 frames per second neither runs the row nor starts the pulse.
    run.frames(30);
    EXPECT_TRUE(done().empty());
    EXPECT_EQ(button().localScale(), kButtonScale);
    lift(0, pointOf("Play"));
    EXPECT_EQ(done(), std::vector<std::string>{"play"});

    // This outlasts the row's one-second wait, so its "play finished" arrives before the list is
    // cleared and cannot be mistaken for a result of the next touch.
    run.seconds(1.5);
    probe.done.clear();
    putDown(0, pointOf("Play"));
    run.touch(0, emptySpot(), TouchPhase::Moved);
    lift(0, emptySpot());
    EXPECT_TRUE(done().empty());
}

TEST_F(TapRoutingTest, OnlyTheFirstTouchCounts) {
    // The first finger rests on empty space, so a complete tap by the second one on the button is
    // ignored.
    putDown(0, emptySpot());
    putDown(1, pointOf("Play"));
    lift(1, pointOf("Play"));
    EXPECT_TRUE(done().empty());

    // Lifting the first finger does not pass its role on to the second, which is still down.
    putDown(1, emptySpot());
    lift(0, emptySpot());
    EXPECT_TRUE(done().empty());
    lift(1, emptySpot());

    // The reverse case: the first finger holds the button, and another one tapping elsewhere
    // neither triggers nor cancels it.
    putDown(0, pointOf("Play"));
    putDown(1, emptySpot());
    lift(1, emptySpot());
    EXPECT_TRUE(done().empty());
    lift(0, pointOf("Play"));
    EXPECT_EQ(done(), std::vector<std::string>{"play"});
}

TEST_F(TapRoutingTest, TapOnNothingRoutableChangesNothing) {
    for (const char* target : {"empty space", "Quit", "Picture"}) {
        SCOPED_TRACE(target);
        // "empty space" is a label for the trace and not an object, so it must not reach
        // pointOf().
        Vec2 at = std::string(target) == "empty space" ? emptySpot() : pointOf(target);
        run.tapScreen(at);
        run.frames(1);
        EXPECT_TRUE(screen().canTap());
        EXPECT_TRUE(done().empty());
        EXPECT_EQ(run.object("Quit").localScale(), kButtonScale);
    }
}

TEST_F(TapRoutingTest, PressFormActsWhenThePointerGoesDown) {
    start(tap_family::pressRouted);
    run.press(pointOf("Play"));
    EXPECT_EQ(done(), std::vector<std::string>{"play"});
    // The two entries counted below are "play" and "play finished"; a tap taken on release would
    // add another "play".
    run.release(pointOf("Play"));
    run.seconds(1.5);
    EXPECT_EQ(done().size(), 2u) << "the release is no second tap";
}

// One family's expected pulse. `speed` is the value its defaultSpeed must have, and
// `framesPerPhase` is the number of steps that bring t to 1, rounded up: 60 / 11 = 5.45 gives 6
// frames, 60 / 9 = 6.67 gives 7.
struct PulseCase {
    const char* screenKind;
    TapFamily family;
    float factor;
    float speed;
    int framesPerPhase;
};

// At 60 frames per second: speed 11 grows t by 0.183 a frame, speed 9 by 0.15.
TEST_F(TapRoutingTest, PulseReachesItsFactorAndReturnsInWholePhases) {
    const PulseCase cases[] = {
        {"match flow", tap_family::matchFlow, 1.1f, 11, 6},
        {"main menu", tap_family::mainMenu, 1.17f, 9, 7},
        {"league hub 3", tap_family::leagueHubs[2], 1.17f, 9, 7},
        {"cups table", tap_family::cupsTable, 1.1f, 9, 7},
        {"shop", tap_family::shop, 1.1f, 9, 7},
    };
    for (const PulseCase& c : cases) {
        SCOPED_TRACE(c.screenKind);
        // The screen runs at the family's own default, which the next line holds against the
        // table, so a changed default fails there and not in the frame counts.
        start(c.family, c.family.defaultSpeed);
        ASSERT_EQ(screen().buttonAnimationSpeed, c.speed);
        const Vec3 target = kButtonScale * c.factor;

        run.tapScreen(pointOf("Play"));  // the release frame is the pulse's first step
        // With 6 frames a phase, the release is step 1 and four more frames make step 5, where t
        // is about 0.92 and the button is still short of its factor. The next frame must land
        // exactly on the target, without overshoot, hence the exact comparisons.
        run.frames(c.framesPerPhase - 2);
        EXPECT_LT(button().localScale().x, target.x);
        run.frames(1);
        EXPECT_EQ(button().localScale().x, target.x);
        EXPECT_EQ(button().localScale().y, target.y);
        EXPECT_EQ(button().localScale().z, kButtonScale.z);
        // Shrinking takes as many frames as growing: one frame before its end the button is still
        // larger than it was, and the last frame restores the scale exactly.
        run.frames(c.framesPerPhase - 1);
        EXPECT_GT(button().localScale().x, kButtonScale.x);
        run.frames(1);
        EXPECT_EQ(button().localScale(), kButtonScale);
        run.seconds(1.5);
    }
}

TEST_F(TapRoutingTest, PerObjectGateReopensWhenThePulseEnds) {
    run.tapScreen(pointOf("Play"));
    // The release and ten more frames make 11 of the pulse's 12 steps at speed 11, so the gate is
    // still shut.
    run.frames(10);
    EXPECT_FALSE(screen().canTap());
    run.tapScreen(pointOf("Play"));  // released in the frame the pulse ends, before taps reopen
    EXPECT_EQ(done(), std::vector<std::string>{"play"});

    EXPECT_TRUE(screen().canTap());
    run.tapScreen(pointOf("Play"));  // after the pulse, inside the first row's wait
    EXPECT_EQ(done(), (std::vector<std::string>{"play", "play"}));
    run.seconds(1.5);
    // The gate covers the pulse and not the row's wait, so two rows can wait side by side, and
    // each runs its own final step.
    EXPECT_EQ(done(), (std::vector<std::string>{"play", "play", "play finished", "play finished"}));
}

TEST_F(TapRoutingTest, ProcessWideGateReopensOneSecondAfterTheTap) {
    start(tap_family::mainMenu, 9);
    // A reference to the live gate, so later reads see its current value. It is taken after
    // start(), since at() throws if the entry is not there.
    bool& gate = run.game().state<ProcessTapGates>().open.at("MenuController");

    run.tapScreen(pointOf("Play"));
    run.seconds(0.5);
    EXPECT_EQ(button().localScale(), kButtonScale) << "the pulse is over";
    EXPECT_FALSE(gate);
    // Refused although the button is back at rest: in this family the end of the pulse does not
    // open the gate.
    run.tapScreen(pointOf("Play"));
    EXPECT_EQ(done(), std::vector<std::string>{"play"});

    run.seconds(0.5);
    EXPECT_TRUE(gate);
    run.tapScreen(pointOf("Play"));
    // By now the first row's one-second wait is over too, so its final step stands before the
    // second "play".
    EXPECT_EQ(done(), (std::vector<std::string>{"play", "play finished", "play"}));
}

// Something else resets the button just as it reaches full size: the shrink is skipped, the
// button keeps the outside scale and the screen takes taps again.
TEST_F(TapRoutingTest, CutShortPulseStillReopensTaps) {
    run.tapScreen(pointOf("Play"));
    // The release plus five frames are the six growing steps at speed 11, so the button is exactly
    // at full size when it is reset.
    run.frames(5);
    ASSERT_EQ(button().localScale().x, kButtonScale.x * 1.1f);
    button().setLocalScale(kButtonScale * 0.5f);
    run.frames(1);
    EXPECT_TRUE(screen().canTap());
    EXPECT_EQ(button().localScale(), kButtonScale * 0.5f);

    run.tapScreen(pointOf("Play"));
    EXPECT_EQ(done(), (std::vector<std::string>{"play", "play"}));
}

// A screen of one button of each kind of final step, for the steps every row shares.
class TapScreenRowsTest : public testing::Test {
protected:
    TapScreenRowsTest() : run(withoutGameScenes()) {
        // An empty scene for the "Leave" row to load. "Nowhere", the target of "Missing", is never
        // registered, so that load is refused.
        run.addScene("Other", [](Scene&) {});
        run.addScene("Rows", [this](Scene& scene) { build(scene); });
        run.start("Rows");
        run.frames(1);
    }

    // Each button's row sets a different mix of fields, and a field left out keeps its default.
    void build(Scene& scene) {
        scene.camera().orthographic = true;
        scene.camera().position = {0, 0, -10};
        addBox(scene, "Leave", {-3, 0, 0});
        addBox(scene, "Missing", {3, 0, 0});
        addBox(scene, "Tab", {0, 3, 0});
        addBox(scene, "Quit", {0, -3, 0});
        addBox(scene, "Buy", {-3, 3, 0});
        addBox(scene, "Unchecked", {3, 3, 0});
        GameObject& holder = scene.create("Screen");
        holder.addAudioSource();
        auto& taps = holder.addBehaviour<TapScreen>(
            tap_family::matchFlow,
            std::vector<ButtonRow>{
                {.button = "Leave",
                 .interstitial = Interstitial::Yes,
                 .writes = {{"Second", 2}, {"First", 1}},
                 .wait = 0.5,
                 .then = then::LoadScene{"Other"}},
                {.button = "Missing", .then = then::LoadScene{"Nowhere"}},
                {.button = "Tab", .then = then::Handler{"tab", 7}, .ungated = true},
                {.button = "Quit", .then = then::Quit{}},
                {.button = "Buy",
                 .onlyIf = then::Handler{"canBuy", 3},
                 .interstitial = Interstitial::Yes,
                 .writes = {{"Bought", 1}},
                 .atTap = then::Handler{"tab", 1},
                 .wait = 0.5,
                 .then = then::Handler{"back"}},
                {.button = "Unchecked", .onlyIf = then::Handler{"nobody"}, .then = then::Handler{"back"}},
            });
        taps.tapSfx = scene.game().sounds().find("tap");
        taps.backKey = then::Handler{"back"};
        // At time scale 0.5 a wait of 0.5 s takes a full second of frames, about 60, which is
        // where the frame counts in the tests come from.
        taps.loadSettings = {.timeScale = 0.5, .fixedStep = 0.01};
        taps.handle("tab", [this](int arg, GameObject& button) { steps.push_back(button.name() + std::to_string(arg)); });
        taps.handle("back", [this](int, GameObject& owner) { steps.push_back("back on " + owner.name()); });
        // No object "Hidden" is created here, so the path has to fall through to its second
        // candidate.
        taps.setMainPath({"Hidden", "Leave"});
        // The answer is read from `buyAllowed` at each tap, so a test can change it while the
        // scene runs.
        taps.condition("canBuy", [this](int arg, GameObject& button) {
            asked.push_back(button.name() + std::to_string(arg));
            return buyAllowed;
        });
    }

    TapScreen& screen() { return *run.object("Screen").getBehaviour<TapScreen>(); }
    Vec2 pointOf(const std::string& name) { return run.screenPointOf(run.object(name).position()); }

    // Steps in the order they ran. "Tab7" is the button's name followed by the row's value, and
    // "back on Screen" names the object handed to the handler.
    std::vector<std::string> steps;
    std::vector<std::string> asked;  // the conditions asked, with the tapped button and the row's value
    bool buyAllowed = false;
    Scenario run;
};

TEST_F(TapScreenRowsTest, LoadSettingsApplyWhenTheScreenLoads) {
    EXPECT_DOUBLE_EQ(run.game().timeScale(), 0.5);
    EXPECT_DOUBLE_EQ(run.game().fixedStep(), 0.01);
}

TEST_F(TapScreenRowsTest, RowWritesItsKeysAndAsksForTheAdInTheTapFrameThenLeavesAfterItsWait) {
    EXPECT_EQ(screen().mainPath(), "Leave") << "the first candidate that stands in the scene";
    run.tapScreen(pointOf("Leave"));
    EXPECT_EQ(run.prefs().getInt("First"), 1);
    EXPECT_EQ(run.prefs().getInt("Second"), 2);
    EXPECT_EQ(run.ads().calls, std::vector<std::string>{"showInterstitial"});
    // 0.5 s of the time scale 0.5: a second of frames.
    run.frames(57);
    EXPECT_EQ(run.scene().name(), "Rows");
    EXPECT_FALSE(screen().leaving());
    // The wait needs 60 frames: 57 after the tap are too few, and four more make 61.
    run.frames(4);
    EXPECT_EQ(run.scene().name(), "Other");
}

TEST_F(TapScreenRowsTest, ARefusedLoadLeavesTheScreenOpen) {
    run.tapScreen(pointOf("Missing"));
    EXPECT_FALSE(screen().leaving());
    EXPECT_EQ(run.scene().name(), "Rows");
    // Gives the pulse time to end, since mainPath() is empty while the gate is shut.
    run.seconds(0.5);
    EXPECT_EQ(screen().mainPath(), "Leave");
}

TEST_F(TapScreenRowsTest, UngatedRowAnswersWhileTheGateIsShutAndPulsesNothing) {
    // canTap() returns a reference, so the test can shut the gate by hand without a pulse.
    screen().canTap() = false;
    run.tapObject("Tab");
    EXPECT_EQ(steps, std::vector<std::string>{"Tab7"});
    EXPECT_EQ(run.object("Tab").localScale(), kButtonScale);
    EXPECT_FALSE(screen().canTap());
    EXPECT_EQ(screen().mainPath(), std::nullopt) << "no path while the gate is shut";
}

TEST_F(TapScreenRowsTest, BackKeyActsOnItsPressAlsoWhileARowWaits) {
    run.tapScreen(pointOf("Leave"));
    // The "Leave" row is still in its wait here, so the scene and its back handler are alive.
    run.key(KeyCode{Key::Escape, 0});
    EXPECT_EQ(steps, std::vector<std::string>{"back on Screen"});
    // "Tab" is missing from the names: its row is the ungated one.
    EXPECT_EQ(screen().tapButtonNames(), (std::vector<std::string>{"Leave", "Missing", "Quit", "Buy", "Unchecked"}));
}

// Refused, the tap leaves no trace: no sound, ad, key, step or pulse, and the gate stays open.
TEST_F(TapScreenRowsTest, ARowsConditionIsAskedBeforeAnythingElseAndARefusalDoesNothingAtAll) {
    run.tapScreen(pointOf("Buy"));
    run.tapScreen(pointOf("Unchecked"));
    run.seconds(1);
    // One entry only: "Buy" asked its condition once with the row's value 3, while "Unchecked"
    // names a condition nobody registered, which is logged and counts as a refusal.
    EXPECT_EQ(asked, std::vector<std::string>{"Buy3"});
    EXPECT_TRUE(run.logged("\"Screen\" has no condition \"nobody\""));
    EXPECT_TRUE(run.audio().played().empty());
    EXPECT_TRUE(run.ads().calls.empty());
    EXPECT_FALSE(run.prefs().has("Bought"));
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(run.object("Buy").localScale(), kButtonScale);
    EXPECT_TRUE(screen().canTap());

    buyAllowed = true;
    run.tapScreen(pointOf("Buy"));
    EXPECT_EQ(run.audio().played(), std::vector<std::string>{"tap"});
    EXPECT_EQ(run.ads().calls, std::vector<std::string>{"showInterstitial"});
    EXPECT_EQ(run.prefs().getInt("Bought"), 1);
    EXPECT_EQ(steps, std::vector<std::string>{"Buy1"});
    EXPECT_FALSE(screen().canTap()) << "the pulse shuts the gate";
    // 1.05 s at half speed is 0.525 s of game time, just past the row's 0.5 s.
    run.seconds(1.05);  // the row's 0.5 s at the time scale 0.5
    // A row's final step is handed the tapped button, so "back" names "Buy" here, whereas the back
    // key hands over the screen's own object.
    EXPECT_EQ(steps, (std::vector<std::string>{"Buy1", "back on Buy"}));
}

TEST_F(TapScreenRowsTest, QuitRowEndsTheGame) {
    // This row has no wait, so the request to quit is there as soon as the tap is done.
    run.tapScreen(pointOf("Quit"));
    EXPECT_TRUE(run.game().quitRequested());
}

TEST_F(TapScreenRowsTest, StartGateShutsTapsForItsSecondsOfGameTimeThenRunsItsStep) {
    // Set before the gate's task starts; the step is handed the screen's object, as with the back
    // key.
    screen().afterStartGate = then::Handler{"back"};
    screen().startTask(screen().startGate(0.5));  // a second of frames at the time scale 0.5
    run.frames(57);
    // The tap ends in frame 59 of 60, the last one with the gate shut. The frame after it opens
    // the gate and runs the step.
    run.tapScreen(pointOf("Leave"));  // frames 58 and 59
    EXPECT_TRUE(run.ads().calls.empty());
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(screen().canTap());
    run.frames(1);
    EXPECT_TRUE(screen().canTap());
    EXPECT_EQ(steps, std::vector<std::string>{"back on Screen"});
}

}  // namespace
}  // namespace tarvenia
