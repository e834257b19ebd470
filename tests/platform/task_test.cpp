// Frame tasks composed: awaiting a child, cancelling through a handle, waiting on a
// condition, and glides that land exactly on their end in a worked-out number of frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/glide.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

using Log = std::vector<std::string>;

// Writes `what` into the log when the task that holds it unwinds.
struct Farewell {
    Log& log;
    std::string what;
    ~Farewell() { log.push_back(what); }
};

Task child(Log& log, int frames) {
    Farewell bye{log, "child unwound"};
    log.push_back("child begins");
    for (int i = 0; i < frames; ++i) co_await nextFrame();
    log.push_back("child ends");
}

Task parent(Scene& scene, Log& log, int childFrames) {
    Farewell bye{log, "parent unwound"};
    log.push_back("parent begins");
    co_await child(log, childFrames);
    log.push_back("parent goes on in frame " + std::to_string(scene.frame()));
    co_await nextFrame();
    log.push_back("parent ends");
}

Task childWaitingSeconds(double seconds) { co_await waitSeconds(seconds); }

Task parentOfWaitingChild(Scene& scene, double& resumedAt) {
    co_await childWaitingSeconds(0.5);
    resumedAt = scene.time();
}

Task waitForFlag(Scene& scene, const bool& flag, std::int64_t& resumedInFrame) {
    co_await waitUntil([&flag] { return flag; });
    resumedInFrame = scene.frame();
}

// Raises a flag in its update of the given frame.
class FlagRaiser : public Behaviour {
public:
    FlagRaiser(bool& flag, std::int64_t frame) : flag_(flag), frame_(frame) {}
    void update() override {
        if (scene().frame() == frame_) flag_ = true;
    }

private:
    bool& flag_;
    std::int64_t frame_;
};

class TaskTest : public ::testing::Test {
protected:
    TaskTest() : s(withoutGameScenes()) {
        s.addScene("Test", [](Scene& scene) { scene.create("Owner"); });
        s.addScene("Other", [](Scene& scene) { scene.create("Owner"); });
        s.start("Test");
    }
    GameObject& owner() { return s.object("Owner"); }
    Log log;  // outlives the scene, whose ending tasks still write to it
    Scenario s;
};

TEST_F(TaskTest, AParentGoesOnInTheFrameItsChildEnds) {
    std::int64_t start = s.scene().frame();
    owner().startTask(parent(s.scene(), log, 2));
    EXPECT_EQ(log, (Log{"parent begins", "child begins"}));  // both first steps ran in the call
    s.frames(1);
    EXPECT_EQ(log.size(), 2u);
    s.frames(1);
    EXPECT_EQ(log, (Log{"parent begins", "child begins", "child ends", "child unwound",
                        "parent goes on in frame " + std::to_string(start + 2)}));
    s.frames(1);
    EXPECT_EQ(log.back(), "parent unwound");
    EXPECT_EQ(s.scene().taskCount(), 0u);
}

TEST_F(TaskTest, AChildThatEndsInItsFirstStepLetsTheParentGoOnAtOnce) {
    std::int64_t start = s.scene().frame();
    owner().startTask(parent(s.scene(), log, 0));
    EXPECT_EQ(log, (Log{"parent begins", "child begins", "child ends", "child unwound",
                        "parent goes on in frame " + std::to_string(start)}));
}

TEST_F(TaskTest, TheChildsWaitInGameSecondsHoldsTheParent) {
    double resumedAt = -1;
    owner().startTask(parentOfWaitingChild(s.scene(), resumedAt));
    s.frames(29);
    EXPECT_EQ(resumedAt, -1);
    s.frames(1);
    EXPECT_NEAR(resumedAt, 0.5, 1e-6);
}

TEST_F(TaskTest, CancellingAParentEndsItsChildFirstAndNeitherResumes) {
    TaskHandle handle = owner().startTask(parent(s.scene(), log, 5));
    EXPECT_TRUE(handle.running());
    s.frames(1);
    handle.cancel();
    EXPECT_FALSE(handle.running());
    s.frames(10);
    EXPECT_EQ(log, (Log{"parent begins", "child begins", "child unwound", "parent unwound"}));
    handle.cancel();  // once more, after the end: nothing happens
}

TEST_F(TaskTest, AHandleOutlivesItsTaskItsOwnerAndItsScene) {
    EXPECT_FALSE(owner().startTask(child(log, 0)).running());  // ended in its first step

    TaskHandle ended = owner().startTask(child(log, 1));
    TaskHandle ownerGone = owner().startTask(child(log, 50));
    s.frames(1);
    EXPECT_FALSE(ended.running());
    s.scene().destroy(owner());
    s.frames(1);
    EXPECT_FALSE(ownerGone.running());
    ownerGone.cancel();

    s.start("Test");
    TaskHandle sceneGone = owner().startTask(child(log, 50));
    s.start("Other");
    EXPECT_FALSE(sceneGone.running());
    sceneGone.cancel();
    TaskHandle other = owner().startTask(child(log, 50));
    EXPECT_TRUE(other.running());  // a stale handle touched nothing of the new scene
}

TEST_F(TaskTest, WaitUntilResumesInTheFrameThePredicateTurnsTrue) {
    bool flag = false;
    std::int64_t resumed = -1;
    std::int64_t raiseIn = s.scene().frame() + 4;
    owner().addBehaviour<FlagRaiser>(flag, raiseIn);
    owner().startTask(waitForFlag(s.scene(), flag, resumed));
    s.frames(3);
    EXPECT_EQ(resumed, -1);
    s.frames(1);
    EXPECT_EQ(resumed, raiseIn);  // raised in update, seen in that frame's task phase
}

TEST_F(TaskTest, WaitUntilGoesOnAtOnceWhenTrueAndIsPolledWhilePaused) {
    bool flag = true;
    std::int64_t resumed = -1;
    owner().startTask(waitForFlag(s.scene(), flag, resumed));
    EXPECT_EQ(resumed, s.scene().frame());

    flag = false;
    resumed = -1;
    owner().startTask(waitForFlag(s.scene(), flag, resumed));
    s.game().setTimeScale(0);
    s.frames(2);
    flag = true;
    s.frames(1);
    EXPECT_EQ(resumed, s.scene().frame());
}

// Frames each glide takes at 60 frames a second, from the rates the game uses.
struct GlideCase {
    float speed;
    GlideEnd end;
    int frames;
};

TEST_F(TaskTest, AScaleGlideLandsExactlyOnItsEndInTheWorkedOutFrame) {
    const GlideCase cases[] = {
        {9, GlideEnd::PastOne, 7},      // t grows by 0.15 a frame: 1.05 after the 7th
        {11, GlideEnd::PastOne, 6},     // 0.1833 a frame: 1.1 after the 6th
        {2, GlideEnd::AtOne, 30},       // half a second
        {1, GlideEnd::NearOne, 60},     // one second
        {0.6f, GlideEnd::NearOne, 100},  // 1 / 0.6 seconds
    };
    for (const GlideCase& c : cases) {
        SCOPED_TRACE(c.speed);
        owner().setLocalScale({1, 2, 3});
        // The first step runs in the call, so the last of `frames` steps comes frames - 1 later.
        TaskHandle h = owner().startTask(glideScale(owner(), {1, 2}, {1.17f, 2.34f}, c.speed, c.end));
        s.frames(c.frames - 2);
        EXPECT_LT(owner().localScale().x, 1.17f);
        s.frames(1);
        EXPECT_EQ(owner().localScale().x, 1.17f);
        EXPECT_EQ(owner().localScale().y, 2.34f);
        EXPECT_EQ(owner().localScale().z, 3);
        EXPECT_TRUE(h.running());
        s.frames(1);
        EXPECT_FALSE(h.running());
    }
}

TEST_F(TaskTest, APositionGlideEasesOnTheFieldPlaneAndKeepsItsDepth) {
    owner().setPosition({0, 0, -0.5f});
    owner().startTask(glide(owner(), {10, -4}, 1));
    // After one frame of sixty: s = 3t² − 2t³ at t = 1/60.
    float t = 1.0f / 60, eased = t * t * (3 - 2 * t);
    EXPECT_NEAR(owner().position().x, 10 * eased, 1e-6);
    EXPECT_NEAR(owner().position().y, -4 * eased, 1e-6);
    s.frames(29);  // halfway the ease is at one half
    EXPECT_NEAR(owner().position().x, 5, 1e-4);
    s.frames(30);
    EXPECT_EQ(owner().position().x, 10);
    EXPECT_EQ(owner().position().y, -4);
    EXPECT_EQ(owner().position().z, -0.5f);
}

TEST_F(TaskTest, AValueGlideTakesAnyEase) {
    std::vector<float> values;
    auto linear = [](float t) { return t; };
    owner().startTask(glide(s.game(), 10, 20, 15, [&](float v) { values.push_back(v); }, GlideEnd::PastOne, linear));
    s.frames(5);
    // Linear at 0.25 a frame (1/60 × 15 rounds to exactly 0.25 in float): t lands on 1 at the
    // fourth step, which is not past 1, so the end is written twice.
    EXPECT_EQ(values, (std::vector<float>{12.5f, 15, 17.5f, 20, 20}));
}

// The end tests differ only where the summed progress lands on 1 or falls a rounding short.
struct EndCase {
    double frameTime;
    GlideEnd end;
    int steps;
};

TEST(GlideProgress, EachEndTestDecidesTheLastStep) {
    const EndCase cases[] = {
        {0.25, GlideEnd::AtOne, 4},    // 0.25 × 4 is exactly 1
        {0.25, GlideEnd::PastOne, 5},  // ... and 1 is not past 1, so one step more
        {0.25, GlideEnd::NearOne, 4},
        {0.1, GlideEnd::NearOne, 10},  // ten tenths sum to a hair below 1 in double
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.steps);
        GlideProgress progress(1, c.end);
        int steps = 0;
        float s = 0;
        do {
            s = progress.advance(c.frameTime, smoothstep01);
            ++steps;
        } while (!progress.arrived() && steps < 100);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(s, 1);
    }
}

}  // namespace
}  // namespace tarvenia
