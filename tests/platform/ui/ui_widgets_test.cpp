// The interactive widgets as a player meets them: taps on a modal, a long drop-down, a selector
// and a toggle, through the real ray picking of a scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ui_dropdown.h"
#include "platform/ui/ui_modal.h"
#include "platform/ui/ui_selector.h"
#include "platform/ui/ui_widgets.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

constexpr int kOptions = 12;

// What the scene's widgets reported, read by the tests.
struct Taps {
    int under = 0;
    int behind = 0;
    std::vector<int> picked;
};

void buildWidgetScene(Scene& scene, Taps& taps) {
    scene.camera().orthographic = true;
    scene.camera().position = {0, 0, -10};
    UiCanvas canvas(scene);
    addButton(canvas, {"Under", anchored(Anchor::Centre, {240, 70}), 10, "button", UiCaption::ofText("Under")},
              [&taps] { ++taps.under; });
    addModal(canvas, {"Notice", {560, 320}, 300, "panel", Color::rgb(0, 0, 0, 0.5f), UiCaption::ofText("Notice"),
                      UiCaption::ofText("Read me"), {{"NoticeClose", "button", UiCaption::ofText("Close")}}});

    // Rows of the open list fall where this button stands.
    addButton(canvas, {"Behind", anchored(Anchor::TopLeft, {300, 60}, {40, 160}), 10, "button", UiCaption::ofText("Behind")},
              [&taps] { ++taps.behind; });
    UiDropDownDef list{"Choice", anchored(Anchor::TopLeft, {300, 60}, {40, 40})};
    list.pictures = {"box", "row", "picked", "up", "down"};
    for (int i = 1; i <= kOptions; ++i) list.options.push_back(UiCaption::ofText("Entry " + std::to_string(i)));
    addDropDown(canvas, list).getBehaviour<UiDropDown>()->onChange = [&taps](int i) { taps.picked.push_back(i); };

    UiSelectorDef selector{"Team", anchored(Anchor::Right, {300, 200}, {-40, 0}), 10, "left", "right"};
    selector.options = {{"red", UiCaption::ofText("Red")}, {"green", UiCaption::ofText("Green")},
                        {"blue", UiCaption::ofText("Blue")}};
    addSelector(canvas, selector);
    addToggle(canvas, "Sound", anchored(Anchor::BottomRight, {120, 56}, {-40, -40}), 10, {"on", "off", "knob"}, false);
}

class UiWidgetsTest : public testing::Test {
protected:
    UiWidgetsTest() : run(withoutGameScenes()) {
        run.addScene("Widgets", [this](Scene& scene) { buildWidgetScene(scene, taps); });
        run.start("Widgets");
        run.frames(1);
    }
    GameObject& part(const std::string& name) { return run.object(name); }
    Vec2 pointOf(const std::string& name) { return run.screenPointOf(part(name).position()); }
    const std::string& textOf(const std::string& name) { return part(name).text()->text; }
    UiDropDown& dropDown() { return *part("Choice").getBehaviour<UiDropDown>(); }

    Taps taps;
    Scenario run;
};

TEST_F(UiWidgetsTest, AModalTakesTheTapsMeantForTheButtonUnderItUntilItCloses) {
    Vec2 button = pointOf("Under");
    part("Notice").getBehaviour<UiModal>()->open();
    run.tapScreen(button);
    EXPECT_EQ(taps.under, 0);
    auto hit = run.scene().raycast(run.scene().camera().screenPointToRay(button.x, button.y));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "NoticeShield");  // what a screen's tap table would be handed
    EXPECT_TRUE(part("Notice").activeSelf());

    run.tapObject("NoticeClose");
    EXPECT_FALSE(part("Notice").activeSelf());
    run.tapScreen(button);
    EXPECT_EQ(taps.under, 1);
}

// The back key closes the topmost layer that is up, one a press, and is taken, press and
// release, from what reads it after; with nothing up it is left to the screen.
TEST_F(UiWidgetsTest, TheBackKeyClosesTheTopmostOpenLayerFirst) {
    const KeyCode back{Key::Escape, 0};
    dropDown().open();
    part("Notice").getBehaviour<UiModal>()->open();
    InputState input;
    input.pressKey(back);
    EXPECT_TRUE(passBackKeyToTopLayer(run.scene(), input));
    EXPECT_FALSE(part("Notice").activeSelf()) << "the dialog stands over the list";
    EXPECT_TRUE(dropDown().isOpen());
    EXPECT_FALSE(input.keyDown(back));
    input.releaseKey(back);
    EXPECT_TRUE(input.keysUp.empty()) << "nor does its release reach anything";

    InputState second;
    second.pressKey(back);
    EXPECT_TRUE(passBackKeyToTopLayer(run.scene(), second));
    EXPECT_FALSE(dropDown().isOpen());
    EXPECT_TRUE(taps.picked.empty()) << "closing picks nothing";

    InputState third;
    third.pressKey(back);
    EXPECT_FALSE(passBackKeyToTopLayer(run.scene(), third));
    EXPECT_TRUE(third.keyDown(back)) << "the screen's own";
}

TEST_F(UiWidgetsTest, TheDropDownOpensOverOtherButtonsScrollsToItsLastEntryAndPicksIt) {
    EXPECT_EQ(textOf("ChoiceLabel"), "Entry 1");
    EXPECT_FALSE(part("ChoiceOption-1").activeInHierarchy());
    Vec2 behind = pointOf("Behind");
    run.tapObject("Choice");
    ASSERT_TRUE(dropDown().isOpen());
    // 12 rows of 60 px need 720 px, more than the screen less its margins: a window of
    // (720 - 2 * 16 - 2 * 36) / 60 = 10 rows between two arrows.
    EXPECT_EQ(dropDown().shownRows(), 10);
    EXPECT_TRUE(part("ChoiceOption-10").activeInHierarchy());
    EXPECT_FALSE(part("ChoiceOption-12").activeInHierarchy());
    for (int i = 0; i < 5; ++i) run.tapObject("ChoiceScrollDown");  // more than needed: stops at the end
    EXPECT_EQ(dropDown().firstShown(), 2);
    EXPECT_FALSE(part("ChoiceOption-2").activeInHierarchy());
    ASSERT_TRUE(part("ChoiceOption-12").activeInHierarchy());
    run.tapObject("ChoiceOption-12");
    EXPECT_EQ(taps.picked, std::vector<int>{11});
    EXPECT_FALSE(dropDown().isOpen());
    EXPECT_EQ(textOf("ChoiceLabel"), "Entry 12");
    EXPECT_EQ(part("ChoiceOption-12").renderer()->picture, "picked");
    EXPECT_EQ(part("ChoiceOption-1").renderer()->picture, "row");

    run.tapObject("Choice");  // opens on the chosen entry
    EXPECT_TRUE(part("ChoiceOption-12").activeInHierarchy());
    for (int i = 0; i < 3; ++i) run.tapObject("ChoiceScrollUp");
    EXPECT_EQ(dropDown().firstShown(), 0);
    // The list opens moved up to fit the screen (top at 720 - 16 - 672 = 32), so its third row
    // spans 188..248 px and covers the button's centre at 190 px.
    run.tapScreen(behind);
    EXPECT_EQ(taps.behind, 0);
    EXPECT_EQ(taps.picked, (std::vector<int>{11, 2}));
}

TEST_F(UiWidgetsTest, ATapBesideTheOpenListClosesItAndReachesNothingUnderIt) {
    run.tapObject("Choice");
    run.tapScreen(pointOf("Under"));
    EXPECT_FALSE(dropDown().isOpen());
    EXPECT_EQ(taps.under, 0);
    EXPECT_TRUE(taps.picked.empty());
    EXPECT_EQ(textOf("ChoiceLabel"), "Entry 1");
}

TEST_F(UiWidgetsTest, DraggingTheOpenListScrollsItByWholeRowsAndPicksNothing) {
    run.tapObject("Choice");
    Vec2 start = pointOf("ChoiceOption-5");
    run.press(start);
    for (float dy = 20; dy <= 130; dy += 20) run.move({start.x, start.y - dy});  // 130 px: two rows of 60
    run.release({start.x, start.y - 130});
    EXPECT_EQ(dropDown().firstShown(), 2);
    EXPECT_TRUE(dropDown().isOpen());
    EXPECT_TRUE(taps.picked.empty());
    run.tapObject("ChoiceOption-12");
    EXPECT_EQ(taps.picked, std::vector<int>{11});
}

TEST_F(UiWidgetsTest, TheSelectorWrapsBothWays) {
    struct Step {
        const char* arrow;
        const char* picture;
        const char* caption;
    } steps[] = {{"TeamLeft", "blue", "Blue"}, {"TeamRight", "red", "Red"}, {"TeamRight", "green", "Green"},
                 {"TeamRight", "blue", "Blue"}, {"TeamRight", "red", "Red"}};
    EXPECT_EQ(part("TeamPicture").renderer()->picture, "red");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.arrow);
        run.tapObject(step.arrow);
        EXPECT_EQ(part("TeamPicture").renderer()->picture, step.picture);
        EXPECT_EQ(textOf("TeamCaption"), step.caption);
    }
}

TEST_F(UiWidgetsTest, TheToggleFlipsOnEachTapAndAReleaseBesideItDoesNothing) {
    auto& toggle = *part("Sound").getBehaviour<UiToggle>();
    run.tapObject("Sound");
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(part("Sound").renderer()->picture, "on");
    EXPECT_GT(part("SoundKnob").position().x, part("Sound").position().x);
    run.press(pointOf("Sound"));
    run.release(pointOf("Under"));
    EXPECT_TRUE(toggle.isOn());
    run.tapObject("Sound");
    EXPECT_FALSE(toggle.isOn());
    EXPECT_LT(part("SoundKnob").position().x, part("Sound").position().x);
}

}  // namespace
}  // namespace tarvenia
