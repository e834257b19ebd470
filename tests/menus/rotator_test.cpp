#include "menus/rotator.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "support/scenario.h"

namespace tarvenia {
namespace {

// The angle is the game clock times speed and direction, so a pause holds it and the spin
// goes on from the clock's value afterwards.
TEST(Rotator, FollowsTheGameClockAndHoldsDuringPause) {
    Scenario run(withoutGameScenes());
    run.addScene("Spin", [](Scene& scene) {
        Rotator& r = scene.create("Wheel").addBehaviour<Rotator>();
        r.speed = 90;
        r.dir = -1;
    });
    run.start("Spin");
    GameObject& wheel = run.object("Wheel");

    run.seconds(1);
    EXPECT_NEAR(wheel.localEuler().z, -90, 1e-3);
    EXPECT_EQ(wheel.localEuler().x, 0);
    EXPECT_EQ(wheel.localEuler().y, 180);

    run.game().setTimeScale(0);
    run.seconds(2);
    EXPECT_NEAR(wheel.localEuler().z, -90, 1e-3);

    run.game().setTimeScale(1);
    run.seconds(0.5);
    EXPECT_NEAR(wheel.localEuler().z, -135, 1e-3);

    wheel.setLocalEuler({10, 20, 30});
    run.frames(1);
    EXPECT_NEAR(wheel.localEuler().z, float(run.scene().time()) * -90, 1e-3) << "set, not added to";
}

// The turn rate measured over the frames of a second: 40° a second unless the screen sets
// another speed and direction.
TEST(Rotator, TurnsAtItsSpeedInDegreesASecond) {
    struct Case {
        const char* name;
        std::optional<std::pair<int, int>> speedAndDir;
        float degreesPerSecond;
    };
    const Case cases[] = {{"default", std::nullopt, 40}, {"set", std::pair{90, -1}, -90}, {"slow", std::pair{5, 1}, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario run(withoutGameScenes());
        run.addScene("Spin", [&c](Scene& scene) {
            Rotator& r = scene.create("Wheel").addBehaviour<Rotator>();
            if (!c.speedAndDir) return;
            r.speed = c.speedAndDir->first;
            r.dir = c.speedAndDir->second;
        });
        run.start("Spin");
        GameObject& wheel = run.object("Wheel");
        run.frames(30);
        const float from = wheel.localEuler().z;
        const double fromTime = run.scene().time();
        for (int frame = 0; frame < 60; ++frame) {
            const float before = wheel.localEuler().z;
            run.frames(1);
            EXPECT_NEAR((wheel.localEuler().z - before) / Scenario::kFrame, c.degreesPerSecond, 1e-2) << frame;
        }
        EXPECT_NEAR((wheel.localEuler().z - from) / (run.scene().time() - fromTime), c.degreesPerSecond, 1e-3);
    }
}

}  // namespace
}  // namespace tarvenia
