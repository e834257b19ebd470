// Every button a screen's tap table routes must stand in that screen with a collider: a name
// spelt one way in the builder and another in the table is a button no tap can reach. And only
// one controller of a scene may route a name, or one tap would run two rows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ui/screen_controller.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

struct TableCheck {
    int rows = 0;                   // tap-table rows looked at
    std::vector<std::string> dead;  // rows no tap can reach, with the reason
};

// Buttons may be hidden when the scene loads (the result panel's are), so any object counts.
TableCheck checkTapTables(const Scene& scene) {
    TableCheck check;
    std::set<std::string> routed;
    for (const ScreenController* controller : screenControllers(scene)) {
        const std::vector<std::string> names = controller->tapButtonNames();
        for (const std::string& name : std::set<std::string>(names.begin(), names.end()))
            if (!routed.insert(name).second) check.dead.push_back("\"" + name + "\" is routed by two controllers");
        for (const std::string& name : names) {
            ++check.rows;
            const GameObject* button = scene.findAny(name);
            if (!button)
                check.dead.push_back("\"" + name + "\" is not in the scene");
            else if (!button->collider())
                check.dead.push_back("\"" + name + "\" has no collider");
        }
    }
    return check;
}

std::vector<std::string> catalogueScenes() {
    Scenario s;
    std::vector<std::string> names;
    for (int i = 0; auto name = s.game().catalog().nameAt(i); ++i) names.push_back(*name);
    return names;
}

TEST(TapTables, EveryRowOfEveryRegisteredSceneNamesAButtonWithACollider) {
    int rows = 0;
    for (const std::string& name : catalogueScenes()) {
        Scenario s;
        s.start(name);
        TableCheck check = checkTapTables(s.scene());
        rows += check.rows;
        for (const std::string& dead : check.dead) ADD_FAILURE() << "scene \"" << name << "\": " << dead;
    }
    EXPECT_GT(rows, 0) << "no registered scene has a tap-routing controller";
}

// A screen whose table routes "Play"; the builder below may spell or build it wrongly.
class ProbeScreen : public Behaviour, public ScreenController {
public:
    explicit ProbeScreen(std::vector<std::string> names = {"Play", "Quit"}) : names_(std::move(names)) {}
    std::vector<std::string> tapButtonNames() const override { return names_; }
    std::optional<std::string> mainPath() const override { return std::nullopt; }

private:
    std::vector<std::string> names_;
};

TEST(TapTables, AMisspeltOrColliderlessButtonIsReported) {
    Scenario s(withoutGameScenes());
    s.addScene("Probe", [](Scene& scene) {
        scene.create("Plya").addCollider();  // the builder's spelling of "Play"
        scene.create("Quit");                // no collider
        scene.create("Screen").addBehaviour<ProbeScreen>();
    });
    s.start("Probe");
    TableCheck check = checkTapTables(s.scene());
    EXPECT_EQ(check.rows, 2);
    EXPECT_EQ(check.dead, (std::vector<std::string>{"\"Play\" is not in the scene", "\"Quit\" has no collider"}));
}

// Two screens on one scene that both route "Back": its tap would run both their rows.
TEST(TapTables, AButtonRoutedByTwoControllersOfOneSceneIsReported) {
    Scenario s(withoutGameScenes());
    s.addScene("Probe", [](Scene& scene) {
        scene.create("Back").addCollider();
        scene.create("Pack").addCollider();
        scene.create("Hub").addBehaviour<ProbeScreen>(std::vector<std::string>{"Back"});
        scene.create("Packs").addBehaviour<ProbeScreen>(std::vector<std::string>{"Pack", "Back"});
    });
    s.start("Probe");
    EXPECT_EQ(checkTapTables(s.scene()).dead, std::vector<std::string>{"\"Back\" is routed by two controllers"});
}

}  // namespace
}  // namespace tarvenia
