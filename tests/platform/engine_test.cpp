// The engine's own rules: hierarchy, load order, tasks, scene switches, picking, pointer hooks.
#include <gtest/gtest.h>

#include "platform/behaviour.h"
#include "support/recording_services.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

// Writes every hook it receives into a shared journal, as "name:hook".
class Journal : public Behaviour {
public:
    explicit Journal(std::vector<std::string>& out) : out_(out) {}
    void onLoad() override { note("load"); }
    void onStart() override { note("start"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onPointerDown() override { note("down"); }
    void onPointerDrag() override { note("drag"); }
    void onPointerUp() override { note("up"); }
    void onContact(GameObject& other) override { note("contact " + other.name()); }
    void onTriggerEnter(GameObject& other) override { note("trigger " + other.name()); }

private:
    // Uses the object's name at the moment of the hook, so an entry shows who received it and the
    // list keeps the order across objects.
    void note(const std::string& what) { out_.push_back(object().name() + ":" + what); }
    std::vector<std::string>& out_;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : s(withoutGameScenes()) {}
    // Adds the scene and starts it, so the load, enable and start hooks of active objects are
    // already in the journal when this returns. Tests that care about later hooks clear it first.
    void startWith(SceneBuilder builder) {
        s.addScene("Test", std::move(builder));
        s.start("Test");
    }
    Scenario s;
    std::vector<std::string> journal;
};

// A window opens once the first scene has started: the pace that scene asked for reaches it.
TEST(GameWindow, ADisplayAttachedAfterTheFirstSceneTakesTheFrameRateAskedFor) {
    Scenario s;
    s.start("Menu");
    auto display = std::make_unique<RecordingDisplay>();
    // Taken before the pointer is handed over: the game owns the display from then on, and this
    // reference is the test's one way to look at it.
    RecordingDisplay& window = *display;
    s.game().attachDisplay(std::move(display));
    // The rate reaches the window while it is being attached, before a frame has run.
    EXPECT_EQ(window.frameRates, std::vector<int>{60});
    s.frames(1);
    EXPECT_EQ(window.draws, 1);
    s.game().setTargetFrameRate(30);
    // A later change is passed on at once, without waiting for a frame.
    EXPECT_EQ(window.frameRates, (std::vector<int>{60, 30}));
}

TEST_F(EngineTest, ActiveStateFollowsTheWholeHierarchy) {
    startWith([&](Scene& scene) {
        GameObject& parent = scene.create("Parent");
        GameObject& child = scene.create("Child", &parent);
        child.setTag("kid");
        child.addBehaviour<Journal>(journal);
    });
    GameObject& parent = s.object("Parent");
    GameObject& child = s.object("Child");
    parent.setActive(false);
    // The child's own flag is untouched by hiding the parent. The effective state, which also
    // needs every ancestor active, is what hooks and look-ups go by.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(s.scene().find("Child"), nullptr);
    EXPECT_EQ(s.scene().findWithTag("kid"), nullptr);
    child.setActive(false);  // no change of effective state: no hook
    parent.setActive(true);
    // Showing the parent had no effect on the child, whose own flag was off by then. This call is
    // the one that brings the second enable.
    child.setActive(true);
    EXPECT_EQ(s.scene().findWithTag("kid"), &child);
    // Four calls after the start give one disable and one enable, and load and start are not
    // repeated.
    EXPECT_EQ(journal, (std::vector<std::string>{"Child:load", "Child:enable", "Child:start", "Child:disable",
                                                 "Child:enable"}));
}

TEST_F(EngineTest, EveryLoadRunsBeforeAnyStartAndInactiveObjectsWaitForActivation) {
    startWith([&](Scene& scene) {
        for (const char* name : {"A", "B", "C"}) scene.create(name).addBehaviour<Journal>(journal);
        scene.findAny("B")->setActive(false);
    });
    // Load and enable come in pairs, object by object, and the starts follow once the last load is
    // done. A's start may therefore rely on what C's load has set up.
    EXPECT_EQ(journal, (std::vector<std::string>{"A:load", "A:enable", "C:load", "C:enable", "A:start", "C:start"}));
    journal.clear();
    s.object("B").setActive(true);
    // Activation runs load and enable inside the call, but start waits for the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"B:load", "B:enable"}));
    s.frames(1);
    EXPECT_EQ(journal.back(), "B:start");
}

// Shows another object from its own load step.
class Revealer : public Behaviour {
public:
    // Needs findAny, as find would pass over the hidden panel. The panel is created after this
    // object, which is fine because loading begins once the builder has finished.
    void onLoad() override { scene().findAny("Panel")->setActive(true); }
};

TEST_F(EngineTest, AnObjectShownDuringTheLoadStartsWithTheOthers) {
    startWith([&](Scene& scene) {
        scene.create("Revealer").addBehaviour<Revealer>();
        GameObject& panel = scene.create("Panel");
        panel.addBehaviour<Journal>(journal);
        panel.setActive(false);
    });
    // The panel is switched on before its own turn in the load pass comes, and must not be loaded
    // again when it does.
    EXPECT_EQ(journal, (std::vector<std::string>{"Panel:load", "Panel:enable", "Panel:start"}));
}

// Counts the hooks it receives.
struct HookCount {
    int loads = 0, enables = 0, disables = 0;
};
class Counted : public Behaviour {
public:
    explicit Counted(HookCount& count) : count_(count) {}
    void onLoad() override { ++count_.loads; }
    void onEnable() override { ++count_.enables; }
    void onDisable() override { ++count_.disables; }

private:
    HookCount& count_;
};

// Attaches helpers to its own object whenever it loads or is enabled, as a controller that
// sets itself up may.
class SelfExtending : public Behaviour {
public:
    static constexpr int kHelpers = 8;  // enough to make the object's list grow
    explicit SelfExtending(HookCount& count) : count_(count) {}
    void onLoad() override { attachHelpers(); }
    void onEnable() override { attachHelpers(); }

private:
    void attachHelpers() {
        // Adds to the object's list while the object may be going through that same list to
        // deliver hooks, so the engine must cope with the list growing and moving in memory.
        for (int i = 0; i < kHelpers; ++i) object().addBehaviour<Counted>(count_);
    }
    HookCount& count_;
};

TEST_F(EngineTest, BehavioursAttachedFromHooksGetEachHookOnce) {
    constexpr int n = SelfExtending::kHelpers;
    HookCount helpers;
    startWith([&](Scene& scene) { scene.create("Controller").addBehaviour<SelfExtending>(helpers); });
    // With eight helpers a time this is 16: eight added during the load and eight during the
    // enable that follows.
    EXPECT_EQ(helpers.loads, 2 * n);  // from onLoad and from onEnable
    EXPECT_EQ(helpers.enables, 2 * n);
    s.object("Controller").setActive(false);
    s.object("Controller").setActive(true);
    EXPECT_EQ(helpers.disables, 2 * n);
    // Being shown again adds eight more, 16 + 8 = 24, and the first 16 are not loaded a second
    // time.
    EXPECT_EQ(helpers.loads, 3 * n);
    // That is 16 from the start plus 24 from the second showing, so 40. A helper attached in the
    // middle of the enable pass must not be counted twice.
    EXPECT_EQ(helpers.enables, 2 * n + 3 * n);  // the new helpers once, the earlier ones again
    s.scene().destroy(s.object("Controller"));
    s.frames(1);
    // 16 disables from the hiding and 24 from the destruction make 40, equal to the enables: what
    // was enabled is disabled once. No helper is left to write to the local count when the test
    // ends.
    EXPECT_EQ(helpers.disables, 2 * n + 3 * n);
}

TEST_F(EngineTest, LookUpsReturnActiveObjectsInCreationOrder) {
    startWith([](Scene& scene) {
        for (int i = 0; i < 4; ++i) scene.create("U" + std::to_string(i)).setTag("unit");
        scene.findAny("U2")->setActive(false);
    });
    auto units = s.scene().findAllWithTag("unit");
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0]->name(), "U0");
    EXPECT_EQ(units[1]->name(), "U1");
    EXPECT_EQ(units[2]->name(), "U3");
}

// The whole tree's state after each change, as "name=0/1", in creation order.
std::string activeStates(const Scene& scene) {
    std::string out;
    // Goes through hidden objects as well. A space follows each entry, so the expected strings end
    // in one too.
    for (const GameObject* o : scene.objects()) out += o->name() + "=" + (o->activeInHierarchy() ? "1 " : "0 ");
    return out;
}

TEST_F(EngineTest, HidingAndShowingAGrandparentReachesEveryDescendantInTreeOrder) {
    startWith([&](Scene& scene) {
        GameObject& root = scene.create("Root");
        GameObject& mid = scene.create("Mid", &root);
        scene.create("Leaf", &mid).addBehaviour<Journal>(journal);
        scene.create("Off", &mid).addBehaviour<Journal>(journal);
        scene.findAny("Off")->setActive(false);
        scene.create("Side", &root).addBehaviour<Journal>(journal);
        // Attached last, yet Mid's hooks come before those of Leaf and Side: the order follows the
        // tree from parent to child, not the order of attaching.
        mid.addBehaviour<Journal>(journal);
    });
    journal.clear();
    s.object("Root").setActive(false);
    EXPECT_EQ(activeStates(s.scene()), "Root=0 Mid=0 Leaf=0 Off=0 Side=0 ");
    s.object("Root").setActive(true);
    EXPECT_EQ(activeStates(s.scene()), "Root=1 Mid=1 Leaf=1 Off=0 Side=1 ");
    // Off is missing because its own flag is off: neither hiding nor showing the root changes its
    // effective state.
    EXPECT_EQ(journal, (std::vector<std::string>{"Mid:disable", "Leaf:disable", "Side:disable", "Mid:enable",
                                                 "Leaf:enable", "Side:enable"}));
    // Shown under a hidden parent, the object stays hidden and hears nothing.
    journal.clear();
    s.object("Root").setActive(false);
    s.object("Off").setActive(true);
    EXPECT_FALSE(s.object("Off").activeInHierarchy());
    s.object("Root").setActive(true);
    EXPECT_EQ(activeStates(s.scene()), "Root=1 Mid=1 Leaf=1 Off=1 Side=1 ");
    // Off gets its first load now, between its neighbours in the tree, because this is the first
    // time it is really active. No start is listed, as no frame has run since.
    EXPECT_EQ(journal, (std::vector<std::string>{"Mid:disable", "Leaf:disable", "Side:disable", "Mid:enable",
                                                 "Leaf:enable", "Off:load", "Off:enable", "Side:enable"}));
}

TEST_F(EngineTest, ReParentingUnderAHiddenParentHidesTheSubtreeAndBackShowsIt) {
    startWith([&](Scene& scene) {
        scene.create("Hidden").setActive(false);
        GameObject& mover = scene.create("Mover");
        mover.addBehaviour<Journal>(journal);
        scene.create("Rider", &mover).addBehaviour<Journal>(journal);
    });
    journal.clear();
    s.object("Mover").setParent(s.scene().findAny("Hidden"));
    EXPECT_EQ(activeStates(s.scene()), "Hidden=0 Mover=0 Rider=0 ");
    EXPECT_EQ(s.scene().find("Rider"), nullptr);
    // A null parent puts the object back at the top level, where nothing above it hides it any
    // more.
    s.scene().findAny("Mover")->setParent(nullptr);
    EXPECT_EQ(activeStates(s.scene()), "Hidden=0 Mover=1 Rider=1 ");
    // The whole subtree moves in one call, parent before child. Objects that were loaded before
    // hear only disable and enable.
    EXPECT_EQ(journal, (std::vector<std::string>{"Mover:disable", "Rider:disable", "Mover:enable", "Rider:enable"}));
}

TEST_F(EngineTest, LookUpsFollowRenamesRetagsAndDestroysInCreationOrder) {
    startWith([](Scene& scene) {
        scene.create("First").setTag("team");
        scene.create("Second");
        scene.create("Third").setTag("team");
    });
    Scene& scene = s.scene();
    // A reference to the scene's live list, not a copy. Renames and removals have to update this
    // same list, or the reference would go stale.
    const std::vector<GameObject*>& kept = scene.named("First");  // held across the changes below
    scene.findAny("Third")->setName("First");
    EXPECT_EQ(kept.size(), 2u);
    scene.findAny("Second")->setTag("team");
    EXPECT_EQ(scene.find("First"), &s.object("First"));
    EXPECT_EQ(scene.find("Third"), nullptr);
    std::vector<std::string> team;
    for (GameObject* o : scene.findAllWithTag("team")) team.push_back(o->name());
    // Second was tagged last but stands in the middle, because the order is that of creation. The
    // last First is the renamed Third.
    EXPECT_EQ(team, (std::vector<std::string>{"First", "Second", "First"}));
    GameObject& earliest = *scene.find("First");
    earliest.setActive(false);
    GameObject* renamed = scene.find("First");
    ASSERT_NE(renamed, nullptr);
    EXPECT_NE(renamed, &earliest);
    EXPECT_EQ(scene.findAny("First"), &earliest);  // hidden, but still there and still first
    scene.destroy(earliest);
    // Destruction is carried out with the frame, so the look-ups are checked after it.
    s.frames(1);
    EXPECT_EQ(scene.findAny("First"), renamed);
    EXPECT_EQ(kept, std::vector<GameObject*>{renamed});
    EXPECT_EQ(scene.findAllWithTag("team").size(), 2u);
    renamed->setName("Gone");
    // The list is empty but still there: a name nobody bears any more must keep its list, as
    // callers may hold a reference to it.
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(scene.findAny("First"), nullptr);
}

// Writes "name.tag" for every update and "name.tag late" for every lateUpdate it gets.
class FrameHooks : public Behaviour {
public:
    FrameHooks(std::vector<std::string>& out, std::string tag, bool hideOwner = false)
        : out_(out), tag_(std::move(tag)), hideOwner_(hideOwner) {}
    void update() override {
        out_.push_back(object().name() + "." + tag_);
        // Hides the owner in the middle of the update pass, to show what the rest of that frame
        // still delivers.
        if (hideOwner_) object().setActive(false);
    }
    void lateUpdate() override { out_.push_back(object().name() + "." + tag_ + " late"); }

private:
    std::vector<std::string>& out_;
    std::string tag_;
    bool hideOwner_;
};

// Only update: the scene stops asking it for a lateUpdate after the first.
class UpdateOnly : public Behaviour {
public:
    explicit UpdateOnly(int& updates) : updates_(updates) {}
    void update() override { ++updates_; }

private:
    int& updates_;
};

TEST_F(EngineTest, FrameHooksRunByObjectCreationOrderThenAttachOrder) {
    int updates = 0;
    startWith([&](Scene& scene) {
        GameObject& a = scene.create("A");
        GameObject& b = scene.create("B");
        b.addBehaviour<FrameHooks>(journal, "1", true);  // hides B in its update: B's next one still runs
        b.addBehaviour<FrameHooks>(journal, "2");
        a.addBehaviour<FrameHooks>(journal, "1");
        scene.create("C").addBehaviour<UpdateOnly>(updates);
    });
    s.frames(1);
    // A comes first although B's behaviours were attached earlier. Hiding B does not stop its
    // second update, which belongs to the same pass, but B gets no lateUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.1", "B.1", "B.2", "A.1 late"}));
    journal.clear();
    s.object("A").addBehaviour<FrameHooks>(journal, "late-comer");  // starts in the next frame
    s.scene().findAny("B")->setActive(true);
    s.frames(2);
    // In the first of the two frames B is back, runs both updates and hides itself again, so the
    // second frame has just A. The late-comer runs from that first frame on, after A's older
    // behaviour.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.1", "A.late-comer", "B.1", "B.2", "A.1 late",
                                                 "A.late-comer late", "A.1", "A.late-comer", "A.1 late",
                                                 "A.late-comer late"}));
    // One frame and then two: dropping the unused lateUpdate must not cost the behaviour its
    // updates.
    EXPECT_EQ(updates, 3);
}

// A second face that some controllers wear, found by type across the scene.
class Announcer {
public:
    virtual ~Announcer() = default;
    virtual std::string line() const = 0;
};
class Herald : public Behaviour, public Announcer {
public:
    explicit Herald(std::string words) : words_(std::move(words)) {}
    std::string line() const override { return words_; }

private:
    std::string words_;
};

std::vector<std::string> announcements(const Scene& scene) {
    std::vector<std::string> lines;
    // Matches behaviours by an interface that is not itself a behaviour. The callback gets both
    // faces of the same object: one for the line, the other to reach the owner's name.
    scene.forEachBehaviourOf<Announcer>([&](const Announcer& a, const Behaviour& b) {
        lines.push_back(b.object().name() + ":" + a.line());
    });
    return lines;
}

TEST_F(EngineTest, BehavioursFoundByTypeFollowAttachesAndDestroys) {
    startWith([](Scene& scene) {
        GameObject& early = scene.create("Early");
        scene.create("Late").addBehaviour<Herald>("late");
        // Attached after Late's herald but expected ahead of it, because Early was created first.
        early.addBehaviour<Herald>("early");
        scene.create("Quiet").setActive(false);
        scene.findAny("Quiet")->addBehaviour<Herald>("quiet");
    });
    // Quiet is hidden and still listed: unlike find, this search does not ask for active objects.
    EXPECT_EQ(announcements(s.scene()), (std::vector<std::string>{"Early:early", "Late:late", "Quiet:quiet"}));
    s.object("Late").addBehaviour<Herald>("again");
    s.scene().destroy(s.object("Early"));
    s.frames(1);
    // Within one object the order of attaching decides, so "again" follows "late".
    EXPECT_EQ(announcements(s.scene()), (std::vector<std::string>{"Late:late", "Late:again", "Quiet:quiet"}));
}

// A task that records how far it got, with a guard whose destructor says it was torn down.
struct Progress {
    int step = 0;
    bool unwound = false;
    double resumedAt = -1;
};
// Lives in the task's own frame, so its destructor runs both when the task reaches its end and
// when it is dropped while waiting.
struct Unwind {
    Progress& p;
    ~Unwind() { p.unwound = true; }
};
// The task keeps references, not copies, so the scene and the progress record must outlive it or
// the guard would write to dead memory.
Task waitingTask(Scene& scene, Progress& p, double seconds) {
    Unwind guard{p};
    p.step = 1;
    co_await waitSeconds(seconds);
    p.step = 2;
    p.resumedAt = scene.time();
    co_await nextFrame();
    p.step = 3;
}

TEST_F(EngineTest, TasksStartEagerlyAndWaitInScaledGameTime) {
    startWith([](Scene& scene) { scene.create("Owner"); });
    Progress p;
    s.object("Owner").startTask(waitingTask(s.scene(), p, 0.5));
    EXPECT_EQ(p.step, 1);  // the first step ran inside the call
    // At 60 frames a second, 29 frames are about 0.483 seconds, just short of the wait. The
    // thirtieth reaches 0.5.
    s.frames(29);
    EXPECT_EQ(p.step, 1);
    s.frames(1);
    EXPECT_EQ(p.step, 2);
    EXPECT_NEAR(p.resumedAt, 0.5, 1e-6);
    s.frames(1);
    EXPECT_EQ(p.step, 3);
    // The task ran off its end in this frame, and its guard was torn down with it.
    EXPECT_TRUE(p.unwound);
}

TEST_F(EngineTest, TimeScaleZeroFreezesTasksAndSceneTimeButNotInput) {
    std::vector<std::string> log;
    startWith([&](Scene& scene) {
        GameObject& button = scene.create("Button");
        button.addCollider({Collider::Shape::Box, {2, 2, 2}});
        button.addBehaviour<Journal>(log);
    });
    Progress p;
    s.object("Button").startTask(waitingTask(s.scene(), p, 0.1));
    s.game().setTimeScale(0);
    // Two seconds of frames, twenty times the wait, and the task has not moved, because its clock
    // is the scene's time.
    s.frames(120);
    EXPECT_EQ(p.step, 1);
    EXPECT_DOUBLE_EQ(s.scene().time(), 0.0);
    s.tapObject("Button");
    EXPECT_NE(std::find(log.begin(), log.end(), "Button:up"), log.end());
    s.game().setTimeScale(1);
    // Six frames are 0.1 seconds of game time, the full wait: nothing was counted while time stood
    // still.
    s.frames(6);
    EXPECT_EQ(p.step, 2);
    // The task's guard writes to `p` when it ends; end it while `p` is still alive.
    s.frames(1);
    EXPECT_EQ(p.step, 3);
}

// Takes the pending result by value. Resolving the caller's own copy still wakes the task, so
// copies share one result.
Task awaitReply(Pending<int> reply, int& got) {
    // Marks that the task has started: the test can tell waiting (-1) from never run (0).
    got = -1;
    got = co_await reply;
}

TEST_F(EngineTest, ATaskAwaitsAServiceResultWithoutBlockingTheFrame) {
    startWith([](Scene& scene) { scene.create("Caller"); });
    Pending<int> reply;
    int got = 0;
    s.object("Caller").startTask(awaitReply(reply, got));
    s.frames(5);
    EXPECT_EQ(got, -1);
    reply.resolve(204);
    s.frames(1);
    EXPECT_EQ(got, 204);
}

Task hideOwnerThenWait(GameObject& owner, Progress& p) {
    Unwind guard{p};
    p.step = 1;
    // Runs inside the call that creates the task, since tasks start eagerly, so the owner is
    // already hidden when it is asked to hold the task.
    owner.setActive(false);
    co_await waitSeconds(0.1);
    p.step = 2;
}

TEST_F(EngineTest, ATaskEndsWithItsOwner) {
    startWith([](Scene& scene) {
        scene.create("Doomed");
        scene.create("Hidden");
    });
    Progress destroyed, hidden, hidesItself;
    s.object("Doomed").startTask(waitingTask(s.scene(), destroyed, 0.1));
    s.object("Hidden").startTask(waitingTask(s.scene(), hidden, 0.1));
    s.scene().destroy(s.object("Doomed"));
    s.object("Hidden").setActive(false);
    s.frames(1);
    EXPECT_TRUE(destroyed.unwound);
    EXPECT_EQ(s.scene().findAny("Doomed"), nullptr);
    // About a third of a second, well past the 0.1 the tasks were waiting for, so one that was
    // still alive would have reached step 2.
    s.frames(20);
    EXPECT_EQ(destroyed.step, 1);
    EXPECT_EQ(hidden.step, 1);
    EXPECT_TRUE(hidden.unwound);

    // Hidden by the task's own first step, before the owner held it.
    s.object("Hidden").setActive(true);
    s.object("Hidden").startTask(hideOwnerThenWait(s.object("Hidden"), hidesItself));
    // Checked without a frame in between: a hidden owner ends the task at once and does not keep
    // it until the next frame.
    EXPECT_TRUE(hidesItself.unwound);
    s.frames(20);
    EXPECT_EQ(hidesItself.step, 1);
}

TEST_F(EngineTest, DestroyingAParentTakesItsChildrenOnceWhateverIsAskedTwice) {
    HookCount hooks;
    startWith([&](Scene& scene) {
        GameObject& parent = scene.create("Parent");
        parent.addBehaviour<Counted>(hooks);
        scene.create("Child", &parent).addBehaviour<Counted>(hooks);
    });
    Progress childTask;
    s.object("Child").startTask(waitingTask(s.scene(), childTask, 0.1));
    // Asks for the child by itself, then again through its parent, and then for the parent a
    // second time with a delay. The three requests have to end in one removal each.
    s.scene().destroy(s.object("Child"));
    s.scene().destroy(s.object("Parent"));
    s.scene().destroy(s.object("Parent"), 0.5);
    s.frames(1);
    // One disable for the parent and one for the child.
    EXPECT_EQ(hooks.disables, 2);
    EXPECT_TRUE(childTask.unwound);
    EXPECT_EQ(s.scene().findAny("Child"), nullptr);
    EXPECT_EQ(s.scene().findAny("Parent"), nullptr);
    // Lets the delayed request come due after its object has gone. It must find nothing to do.
    s.seconds(1);
    EXPECT_EQ(hooks.disables, 2);
}

TEST_F(EngineTest, DestroyAfterADelayWaitsForGameTime) {
    startWith([](Scene& scene) { scene.create("Banner"); });
    s.scene().destroy(s.object("Banner"), 1.5);
    // 89 frames are about 1.483 seconds, so the object is still there. The ninetieth completes the
    // 1.5.
    s.frames(89);
    EXPECT_NE(s.scene().findAny("Banner"), nullptr);
    s.frames(1);
    EXPECT_EQ(s.scene().findAny("Banner"), nullptr);
}

// Requests a switch from its update and notes what it still sees of its frame.
class Switcher : public Behaviour {
public:
    Switcher(std::string target, std::vector<std::string>& out) : target_(std::move(target)), out_(out) {}
    void update() override {
        // Asks once, in the first update. The old scene still finishes its frame, which the
        // lateUpdate below records.
        if (!asked_) game().loadScene(target_);
        asked_ = true;
    }
    void lateUpdate() override { out_.push_back("late in " + scene().name()); }

private:
    std::string target_;
    std::vector<std::string>& out_;
    bool asked_ = false;
};

TEST_F(EngineTest, SceneSwitchHappensAtTheEndOfTheFrame) {
    std::vector<std::string> seen;
    s.addScene("Second", [&](Scene& scene) { scene.create("InSecond").addBehaviour<Journal>(journal); });
    startWith([&](Scene& scene) { scene.create("Switcher").addBehaviour<Switcher>("Second", seen); });
    s.frames(1);
    EXPECT_EQ(seen, std::vector<std::string>{"late in Test"});
    EXPECT_EQ(s.scene().name(), "Second");
    // The new scene is built, loaded and started within the same frame that ended the old one, so
    // it never appears half set up.
    EXPECT_EQ(journal, (std::vector<std::string>{"InSecond:load", "InSecond:enable", "InSecond:start"}));
}

TEST_F(EngineTest, UnknownSceneNamesAreLoggedAndChangeNothing) {
    startWith([](Scene& scene) { scene.create("Stay"); });
    EXPECT_FALSE(s.game().loadScene("NoSuchScene"));
    // Scenes can be asked for by number too, and a number out of range is refused like an unknown
    // name.
    EXPECT_FALSE(s.game().loadScene(42));
    s.frames(1);
    EXPECT_EQ(s.scene().name(), "Test");
    EXPECT_TRUE(s.logged("NoSuchScene"));
}

void buildPickingScene(Scene& scene, bool orthographic) {
    scene.camera().orthographic = orthographic;
    // The camera looks along positive z, so a smaller z is nearer to it: Near at -3 stands in
    // front of Far at 0.
    scene.camera().position = {0, 0, -10};
    auto box = [&](const char* name, Vec3 at) -> GameObject& {
        GameObject& o = scene.create(name);
        o.setLocalPosition(at);
        o.addCollider({Collider::Shape::Box, {2, 2, 0.2f}});
        return o;
    };
    box("Far", {0, 0, 0});
    // Two units wide and centred on 0.5, it spans -0.5 to 1.5 in x, while Far spans -1 to 1. A
    // point at x = 0.2 therefore has both behind it.
    box("Near", {0.5f, 0, -3});
    GameObject& disc = scene.create("Disc");
    disc.setLocalPosition({4, 2, -1});
    disc.addCollider({Collider::Shape::Disc, {1, 1, 1}});
    GameObject& ball = scene.create("Ball");
    ball.setLocalPosition({-4, -2, 0});
    ball.setLocalScale({2, 2, 2});
    ball.addCollider({Collider::Shape::Sphere, {1, 1, 1}});
}

// Projects a world point to the screen and casts the ray back through that pixel, so the same test
// points serve both cameras. Returns an empty name when nothing is hit.
std::string pick(Scenario& s, Vec3 world) {
    Vec2 p = s.screenPointOf(world);
    auto hit = s.scene().raycast(s.scene().camera().screenPointToRay(p.x, p.y));
    return hit ? hit->object->name() : "";
}

TEST_F(EngineTest, RayPickingFindsTheNearestEnabledColliderWithBothCameras) {
    for (bool ortho : {true, false}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Scenario t(withoutGameScenes());
        t.addScene("Pick", [ortho](Scene& scene) { buildPickingScene(scene, ortho); });
        t.start("Pick");
        EXPECT_EQ(pick(t, {0.2f, 0, -3}), "Near");
        EXPECT_EQ(pick(t, {4, 2, -1}), "Disc");
        // The disc is one unit across, so its radius is 0.5. The point is 0.45 off on both axes,
        // about 0.64 from the centre, while the square around the disc would contain it.
        EXPECT_EQ(pick(t, {4.45f, 2.45f, -1}), "");  // inside the disc's square, outside its circle
        EXPECT_EQ(pick(t, {-4, -2, 0}), "Ball");
        t.object("Near").setColliderEnabled(false);
        // A disabled collider lets the ray through to the one behind, though its object is still
        // active.
        EXPECT_EQ(pick(t, {0.2f, 0, -3}), "Far");
        t.object("Far").setActive(false);
        EXPECT_EQ(pick(t, {0.2f, 0, -3}), "");
        // The middle pixel at a distance of 10, seen from a camera at z = -10, must fall on the
        // plane z = 0.
        Vec3 onField = t.scene().camera().screenToWorld(640, 360, 10);
        EXPECT_NEAR(onField.z, 0, 1e-4);
    }
}

TEST_F(EngineTest, PointerHooksFollowThePressedColliderUntilRelease) {
    startWith([&](Scene& scene) {
        scene.camera().orthographic = true;
        GameObject& unit = scene.create("Unit");
        unit.addCollider({Collider::Shape::Disc, {1, 1, 1}});
        unit.addBehaviour<Journal>(journal);
    });
    journal.clear();
    s.press(s.screenPointOf({0, 0, 0}));
    s.frames(2);  // held without moving: a drag every frame
    s.release(s.screenPointOf({3, 3, 0}));  // released elsewhere: still the pressed unit's
    s.frames(1);
    // The release point lies well outside the disc, yet the last drag and the up still go to the
    // unit: the press alone decides who receives the rest.
    EXPECT_EQ(journal, (std::vector<std::string>{"Unit:down", "Unit:drag", "Unit:drag", "Unit:drag", "Unit:up"}));
}

TEST_F(EngineTest, PhysicsEventsArriveAfterTheStepWithTheOtherObject) {
    startWith([&](Scene& scene) {
        GameObject& wall = scene.create("Wall");
        wall.setLocalPosition({3, 0, 0});
        BodyDef wallDef;
        wallDef.kind = BodyKind::Static;
        wallDef.shapes.push_back(ShapeDef::makeBox({0.5f, 5}));
        scene.addBody(wall, wallDef);
        GameObject& goal = scene.create("Goal");
        goal.setLocalPosition({0, 3, 0});
        BodyDef goalDef;
        goalDef.kind = BodyKind::Static;
        ShapeDef sensor = ShapeDef::makeBox({1, 0.5f});
        // A sensor reports what enters it as a trigger and does not block it, which is why the
        // goal brings "trigger" and the wall "contact".
        sensor.sensor = true;
        goalDef.shapes.push_back(sensor);
        scene.addBody(goal, goalDef);
        struct Mover {
            const char* name;
            Vec3 at;
            Vec2 velocity;
        };
        // Each mover starts about three units from its target and goes at 10 units a second, so
        // both arrive within the half second simulated below.
        for (const Mover& m : {Mover{"Runner", {0, -2, -0.5f}, {10, 0}}, Mover{"Climber", {0, 0, -0.5f}, {0, 10}}}) {
            GameObject& o = scene.create(m.name);
            o.setLocalPosition(m.at);
            o.addBehaviour<Journal>(journal);
            BodyDef def;
            def.shapes.push_back(ShapeDef::makeCircle(0.25f));
            def.mass = 1;
            scene.addBody(o, def).setVelocity(m.velocity);
        }
    });
    journal.clear();
    s.seconds(0.5);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Runner:contact Wall"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Climber:trigger Goal"), journal.end());
    EXPECT_FLOAT_EQ(s.object("Runner").position().z, -0.5f);  // the body moves the object in x–y only
    // Unblocked, the runner would be at x = 5 by now. Staying short of the wall's centre shows
    // that the contact also stopped it.
    EXPECT_LT(s.object("Runner").position().x, 3);
}

// A slow frame catches up a few steps at most, and what it leaves over never runs while paused.
TEST_F(EngineTest, PhysicsCatchesUpAFewStepsAndStaysFrozenAtTimeScaleZero) {
    constexpr float kSpeed = 10;
    startWith([&](Scene& scene) {
        GameObject& puck = scene.create("Puck");
        BodyDef def;
        def.shapes.push_back(ShapeDef::makeCircle(0.25f));
        def.mass = 1;
        scene.addBody(puck, def).setVelocity({kSpeed, 0});
    });
    // One single frame of half a second, far more than the allowed number of steps can cover.
    s.game().frame(0.5);
    const float travelled = s.object("Puck").position().x;
    // Not 10 * 0.5 = 5 units: the distance is that of the step limit alone, and the rest of the
    // long frame is not simulated here.
    EXPECT_NEAR(travelled, kSpeed * Game::kDefaultFixedStep * Game::kMaxPhysicsStepsPerFrame, 1e-4);
    s.game().setTimeScale(0);
    s.frames(3);
    // Compared exactly, with no tolerance, because a paused body must not take even one leftover
    // step.
    EXPECT_EQ(s.object("Puck").position().x, travelled);
}

TEST(MathTest, InverseUndoesATransform) {
    // Turned about three axes and scaled unevenly, so an inverse that handled just rotation or
    // uniform scale would not bring the point back.
    Mat4 m = Mat4::trs({1, -2, 3}, {30, 45, 60}, {2, 0.5f, 3});
    Vec3 p{0.3f, -7, 2};
    Vec3 back = m.inverse().transformPoint(m.transformPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    EXPECT_NEAR(back.z, p.z, 1e-4);
    // Fixes the direction of turning: 90 degrees about z carries the x axis onto y.
    Vec3 turned = Mat4::rotationEuler({0, 0, 90}).transformVector({1, 0, 0});
    EXPECT_NEAR(turned.y, 1, 1e-6);
}

// A camera turned after a first look answers for its new angles.
TEST(CameraTest, AxesFollowTheAnglesWhenTheyChange) {
    Camera camera;
    // The first look comes before the turn on purpose: if the axes were kept from here, the checks
    // below would still see the old ones.
    EXPECT_NEAR(camera.forward().z, 1, 1e-6);
    // Minus 90 degrees about x points the view straight up, and the camera's own up then points
    // back along negative z. Positive angles about x therefore tip the view down.
    camera.eulerDegrees = {-90, 0, 0};
    EXPECT_NEAR(camera.forward().y, 1, 1e-6);
    EXPECT_NEAR(camera.up().z, -1, 1e-6);
    // A quarter turn about y looks along x, which leaves negative z on the right-hand side.
    camera.eulerDegrees = {0, 90, 0};
    EXPECT_NEAR(camera.forward().x, 1, 1e-6);
    EXPECT_NEAR(camera.right().z, -1, 1e-6);
}

}  // namespace
}  // namespace tarvenia
