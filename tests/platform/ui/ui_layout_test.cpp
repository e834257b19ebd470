// Where anchored widgets land on the screen, how long captions shrink, and missing text keys.
#include <gtest/gtest.h>

#include "platform/ui/ui_widgets.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(UiLayoutTest, AnchoredRectsSitAtTheirCornerEdgeOrCentre) {
    struct Case {
        Anchor anchor;
        Vec2 size, offset, centre;
    } cases[] = {
        {Anchor::TopLeft, {200, 60}, {20, 20}, {120, 50}},
        {Anchor::TopRight, {200, 60}, {-20, 20}, {1160, 50}},
        {Anchor::Top, {300, 80}, {0, 10}, {640, 50}},
        {Anchor::Left, {100, 100}, {30, 0}, {80, 360}},
        {Anchor::Centre, {300, 100}, {0, 0}, {640, 360}},
        {Anchor::Right, {100, 40}, {0, -100}, {1230, 260}},
        {Anchor::BottomLeft, {100, 40}, {10, -10}, {60, 690}},
        {Anchor::Bottom, {400, 50}, {0, -25}, {640, 670}},
        {Anchor::BottomRight, {120, 56}, {-40, -40}, {1180, 652}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.anchor));
        expectNear(anchored(c.anchor, c.size, c.offset).centre, c.centre);
    }
    UiRect panel{{640, 360}, {400, 300}};
    expectNear(anchoredIn(panel, Anchor::TopRight, {50, 50}, {-10, 10}).centre, {805, 245});
    expectNear(inColumn(panel, 2, 20).centre, {640, 1000});
    expectNear(inRow({{100, 50}, {80, 40}}, 3, 10).centre, {370, 50});
}

// A button anchored 20 px in from the top-right corner, built under each camera.
struct CameraCase {
    const char* what;
    Vec3 position;
    float orthographicSize;
    Vec2 world;  // the button's centre, worked out from the camera's view
};

TEST(UiLayoutTest, AnchoredWidgetsLandOnTheirScreenPointUnderEachCamera) {
    // The button's centre is the screen point (1160, 50): 0.8125 and 0.8611 of the half-view
    // from the centre, the half-view being size x 16/9 wide and size high.
    CameraCase cases[] = {
        {"menu camera", {0, 0, -10}, 5, {7.2222f, 4.3056f}},
        {"match camera", {0, -0.3f, -11}, 11.4f, {16.4667f, 9.5167f}},
    };
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario run(withoutGameScenes());
        run.addScene("Anchors", [&c](Scene& scene) {
            scene.camera().orthographic = true;
            scene.camera().orthographicSize = c.orthographicSize;
            scene.camera().position = c.position;
            UiCanvas canvas(scene, 7);
            addButton(canvas, {"Corner", anchored(Anchor::TopRight, {200, 60}, {-20, 20}), 10, "button",
                               UiCaption::ofText("Go")});
        });
        run.start("Anchors");
        GameObject& button = run.object("Corner");
        expectNear({button.position().x, button.position().y}, c.world);
        float pixel = 2 * c.orthographicSize / 720;
        EXPECT_NEAR(button.localScale().x * button.parent()->localScale().x, 200 * pixel, 1e-4f);
        // Just inside its bottom-right corner, and just beyond its right edge.
        auto hit = run.scene().raycast(run.scene().camera().screenPointToRay(1255, 75));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object->name(), "Corner");
        EXPECT_FALSE(run.scene().raycast(run.scene().camera().screenPointToRay(1265, 75)));
    }
}

class UiTextTest : public testing::Test {
protected:
    UiTextTest() : run(withoutGameScenes()) {
        run.game().state<TextTable>().entries = {{"Long", "A caption far too long for this button"}, {"Ok", "OK"}};
        run.addScene("Texts", [](Scene& scene) {
            scene.camera().orthographic = true;
            UiCanvas canvas(scene);
            addButton(canvas, {"LongButton", anchored(Anchor::Centre, {200, 60}), 10, "", UiCaption::ofKey("Long")});
            addButton(canvas, {"OkButton", anchored(Anchor::Top, {200, 60}), 10, "", UiCaption::ofKey("Ok")});
            addLabel(canvas, "Lost", anchored(Anchor::Bottom, {300, 40}), 10, UiCaption::ofKey("NoSuchKey"));
            GameObject& hidden = canvas.group("Hidden");
            addTextPart(canvas, "HiddenLabel", anchored(Anchor::Left, {200, 60}), 10, UiCaption::ofKey("Ok"), {}, &hidden);
            hidden.setActive(false);
        });
        run.start("Texts");
        run.frames(1);
    }
    float pixelHeight(const std::string& name) {
        return run.object(name).text()->size / run.object("UiCanvas").localScale().y;
    }
    Scenario run;
};

TEST_F(UiTextTest, ALongCaptionShrinksToStayInsideItsButton) {
    EXPECT_EQ(run.object("LongButtonLabel").text()->text, "A caption far too long for this button");
    // In DejaVu Sans this line is 18.27 em wide (37417 font units of 2048) and a line is
    // 1.164 em high, so its width is 15.7 line heights; 200 px less 8% at each side leave 168,
    // which it fills at 10.7 px.
    float height = pixelHeight("LongButtonLabel");
    EXPECT_NEAR(height, 168 / (37417.0f / 2384), 0.02f * height);
    float width = run.game().textMetrics().measure("A caption far too long for this button", height, false).x;
    EXPECT_LE(width, 168 * 1.0001f);
    EXPECT_NEAR(width, 168, 1);
    EXPECT_FLOAT_EQ(pixelHeight("OkButtonLabel"), 28);  // a short caption keeps its size
}

TEST_F(UiTextTest, ALabelThatStartsHiddenHasItsTextTheMomentItShows) {
    EXPECT_EQ(run.object("HiddenLabel").text()->text, "");
    run.object("Hidden").setActive(true);
    EXPECT_EQ(run.object("HiddenLabel").text()->text, "OK");
}

TEST_F(UiTextTest, AMissingKeyLogsTheExactLineAndShowsNoText) {
    EXPECT_TRUE(run.logged("There is no key with name: [NoSuchKey] in your text files"));
    EXPECT_EQ(run.object("Lost").text()->text, "");
    EXPECT_EQ(run.countLogged("There is no key with name:"), 1);
}

}  // namespace
}  // namespace tarvenia
