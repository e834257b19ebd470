#include "menus/rotator.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tarvenia
