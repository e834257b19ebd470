// The goal and wall prefabs placed by their parameters alone, as a scene with one goal at +x
// counting under both goal tags (a penalty field) builds them, under real Box2D physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/physics.h"
#include "scenes/piece_prefabs.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

// Writes the name of every trigger volume its object enters.
class TriggerLog : public Behaviour {
public:
    explicit TriggerLog(std::vector<std::string>& out) : out_(out) {}
    void onTriggerEnter(GameObject& other) override { out_.push_back(other.name()); }

private:
    std::vector<std::string>& out_;
};

class OneGoalField : public testing::Test {
protected:
    OneGoalField() : s(withoutGameScenes()) {
        s.addScene("OneGoal", [this](Scene& scene) {
            pieces::addEndWalls(scene, "Walls", 1);
            pieces::addGoal(scene, {1, "KeeperGoal", "playerGoalTrigger"});
            pieces::addGoalTrigger(scene, {1, "KickerGoal", "opponentGoalTrigger"});
            GameObject& puck = scene.create("Puck");
            puck.setLocalPosition({10, 0, pieces::kPieceZ});
            scene.addBody(puck, DiscDef{.radius = 0.4f, .mass = 0.6f, .restitution = 0.8f}.body());
            puck.addBehaviour<TriggerLog>(entered);
        });
        s.start("OneGoal");
    }

    void roll(Vec2 from, Vec2 velocity) {
        GameObject& puck = s.object("Puck");
        puck.setPosition({from.x, from.y, pieces::kPieceZ});
        puck.body()->setVelocity(velocity);
        s.seconds(1.5);
    }

    Scenario s;
    std::vector<std::string> entered;
};

TEST_F(OneGoalField, PostsStandAtTheMouthEdgesOfTheChosenEnd) {
    std::vector<Vec3> posts;
    for (GameObject* post : s.scene().findAllWithTag("gatePost")) posts.push_back(post->position());
    EXPECT_EQ(posts, (std::vector<Vec3>{{15.8f, 2.7f, -0.5f}, {15.8f, -4.7f, -0.5f}}));
    EXPECT_NE(s.scene().findAny("GatePost-RightTop"), nullptr);
    EXPECT_GT(s.object("KeeperGoal").position().x, 15.8f);
}

TEST_F(OneGoalField, ABallThroughTheMouthEntersBothTriggersAndTheRailSendsOneBack) {
    roll({12, -1}, {12, 0});
    std::sort(entered.begin(), entered.end());  // both begin in the same step
    EXPECT_EQ(entered, (std::vector<std::string>{"KeeperGoal", "KickerGoal"}));

    entered.clear();
    roll({12, 5.5f}, {12, 0});  // above the mouth: the rail at x = 15.8 returns it
    EXPECT_TRUE(entered.empty());
    EXPECT_LT(s.object("Puck").position().x, 15.8f);
    EXPECT_LT(s.object("Puck").body()->velocity().x, 0);
}

}  // namespace
}  // namespace tarvenia
