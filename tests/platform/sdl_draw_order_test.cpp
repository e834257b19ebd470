/*
 * Builds small scenes in a running game and checks the sequence in which their shapes and labels
 * would be painted. Each test lays out objects through the fixture, which collects the drawables
 * of the started scene, sorts them back to front and turns them into readable names to compare.
 * Depth along the camera's view decides first, then the order number, then shapes before labels,
 * then creation.
 */
#include "platform/sdl/sdl_draw_order.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/null_sink.h>

#include <string>

#include "platform/game.h"

namespace tarvenia {
namespace {

using Part = Drawable::Part;

// A bare game whose only scene is laid out by the test.
class DrawOrder : public testing::Test {
protected:
    DrawOrder() : game_(GameServices{}, std::make_shared<spdlog::logger>("test", std::make_shared<spdlog::sinks::null_sink_mt>()), 1) {}

    void build(SceneBuilder builder) {
        game_.catalog().add("layout", std::move(builder));
        ASSERT_TRUE(game_.start("layout"));
    }

    // "name:shape" / "name:label" for each drawable, back to front.
    std::vector<std::string> paintOrder() {
        std::vector<Drawable> drawables;
        collectDrawables(*game_.scene(), drawables);
        sortBackToFront(drawables);
        std::vector<std::string> names;
        for (const Drawable& d : drawables)
            names.push_back(d.object->name() + (d.part == Part::Shape ? ":shape" : ":label"));
        return names;
    }

    // With x and y at zero, z alone sets the depth under the default camera, where a larger z is
    // farther away.
    static GameObject& quad(Scene& scene, const std::string& name, float z, int order = 0, GameObject* parent = nullptr) {
        GameObject& object = scene.create(name, parent);
        object.setLocalPosition({0, 0, z});
        object.addRenderer({Renderer::Shape::Quad, "", Color{}, true, order});
        return object;
    }

    // Takes no order, since a label gets its place from the shapes around it. The name doubles as
    // the text, which keeps it from being skipped as empty.
    static GameObject& label(Scene& scene, const std::string& name, float z, GameObject* parent = nullptr) {
        GameObject& object = scene.create(name, parent);
        object.setLocalPosition({0, 0, z});
        object.addText({Text::Align::Center, name, 1, Color{}, true});
        return object;
    }

    Game game_;
};

TEST_F(DrawOrder, FarthestFirstThenByOrderThenCreation) {
    build([](Scene& scene) {
        quad(scene, "near", -1);
        quad(scene, "top", 0, 2);
        quad(scene, "far", 1);
        quad(scene, "first", 0);
        quad(scene, "second", 0);
        // Rounding in the transforms must not beat `order`.
        quad(scene, "bottom", 0.00001f, -1);
    });
    // "top" is created before "first" and "second" but has order 2, so it follows them; "near"
    // comes last despite its order 0 because depth is compared first.
    EXPECT_EQ(paintOrder(), (std::vector<std::string>{"far:shape", "bottom:shape", "first:shape", "second:shape",
                                                      "top:shape", "near:shape"}));
}

TEST_F(DrawOrder, LabelsSitJustAboveTheShapesOfTheirOrder) {
    build([](Scene& scene) {
        GameObject& button = quad(scene, "button", 0, 1);
        label(scene, "caption", 0, &button);
        quad(scene, "panel", 0, 2);
        GameObject& badge = quad(scene, "badge", 0, 1);
        badge.addText({Text::Align::Center, "own", 1, Color{}, true});
        label(scene, "loose", 0);
        quad(scene, "ground", 0, 0);
    });
    // "caption" has no renderer and is painted with its parent's order 1, after both shapes of
    // that order, even "badge", which was created later. "loose" has no parent and lands just
    // above order 0.
    EXPECT_EQ(paintOrder(), (std::vector<std::string>{"ground:shape", "loose:label", "button:shape", "badge:shape",
                                                      "caption:label", "badge:label", "panel:shape"}));
}

TEST_F(DrawOrder, SkipsWhatIsNotShown) {
    build([](Scene& scene) {
        quad(scene, "shown", 0);
        quad(scene, "hidden", 0).renderer()->visible = false;
        GameObject& parent = quad(scene, "inactiveParent", 0);
        parent.setActive(false);
        // Its own renderer is visible and it is active itself; only the inactive parent keeps it
        // out.
        quad(scene, "childOfInactive", 0, 0, &parent);
        label(scene, "quiet", 0).text()->visible = false;
        label(scene, "empty", 0).text()->text.clear();
        scene.create("bare");
    });
    EXPECT_EQ(paintOrder(), (std::vector<std::string>{"shown:shape"}));
}

TEST_F(DrawOrder, DepthFollowsTheCameraNotWorldZ) {
    build([](Scene& scene) {
        scene.camera().position = {0, -10, 0};
        scene.camera().eulerDegrees = {-90, 0, 0};  // looking along +y
        // World z would give the reverse result: "frontHigh" has z 3 against -3. Along the view,
        // "behindLow" is 15 away from the camera at y -10 and "frontHigh" only 5.
        quad(scene, "behindLow", 0).setLocalPosition({0, 5, -3});
        quad(scene, "frontHigh", 0).setLocalPosition({0, -5, 3});
    });
    ASSERT_GT(game_.scene()->camera().viewDepth({0, 5, 0}), game_.scene()->camera().viewDepth({0, -5, 0}));
    EXPECT_EQ(paintOrder(), (std::vector<std::string>{"behindLow:shape", "frontHigh:shape"}));
}

}  // namespace
}  // namespace tarvenia
