// The widget gallery as the game builds it: every text found in the English file, its tap
// table, and the dialog that keeps taps from the buttons under it.
#include "scenes/widget_gallery.h"

#include <gtest/gtest.h>

#include "names/game_names.h"
#include "platform/ui/ui_dropdown.h"
#include "platform/ui/ui_modal.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

// Googletest builds a new fixture for each test, so log, preferences and open widgets never carry
// over from one test to the next.
class WidgetGalleryTest : public testing::Test {
protected:
    WidgetGalleryTest() {
        run.start(scene_name::kWidgetGallery);
        run.frames(2);
    }
    Scenario run;
};

TEST_F(WidgetGalleryTest, EveryCaptionComesFromTheEnglishFile) {
    EXPECT_FALSE(run.logged("There is no key with name:"));
    EXPECT_EQ(run.object("TitleText").text()->text, "<b>Widget Gallery</b>");
    EXPECT_EQ(run.object("GalleryPlayLabel").text()->text, "<b>Play</b>");
    EXPECT_EQ(run.object("CoinCounterValue").text()->text, "<b>12500</b>");
    // The fallback of -1 makes a key that was never written fail here instead of passing as
    // language 0.
    EXPECT_EQ(run.prefs().getInt("_language_index", -1), 0);
}

TEST_F(WidgetGalleryTest, TheDialogKeepsTheTapFromThePlayButtonUnderIt) {
    run.tapObject(gallery_button::kOpenDialog);
    run.seconds(0.5);
    auto& dialog = *run.object(gallery_button::kDialog).getBehaviour<UiModal>();
    ASSERT_TRUE(dialog.isOpen());
    run.tapObject(gallery_button::kPlay);
    // The log keeps lines from earlier in the run, so this absence has to be checked before the
    // later tap that does reach the button.
    EXPECT_FALSE(run.logged("Gallery: GalleryPlay tapped"));
    run.tapObject(gallery_button::kDialogCancel);
    EXPECT_FALSE(dialog.isOpen());
    run.seconds(0.5);
    run.tapObject(gallery_button::kPlay);
    EXPECT_TRUE(run.logged("Gallery: GalleryPlay tapped"));
}

TEST_F(WidgetGalleryTest, TheTeamListHoldsTwelveTeamsAndPicksTheLast) {
    auto& list = *run.object(gallery_button::kTeamList).getBehaviour<UiDropDown>();
    run.tapObject(gallery_button::kTeamList);
    // Option indices count from 0, so 11 is the twelfth team. Its row may start outside the open
    // list's window, and each tap on the arrow moves the list on until the row is active and can
    // be tapped.
    while (!run.object(dropDownOptionName(gallery_button::kTeamList, 11)).activeInHierarchy() && list.firstShown() < 12)
        run.tapObject(std::string(gallery_button::kTeamList) + "ScrollDown");
    run.tapObject(dropDownOptionName(gallery_button::kTeamList, 11));
    EXPECT_EQ(list.selected(), 11);
    EXPECT_EQ(run.object(std::string(gallery_button::kTeamList) + "Label").text()->text, "<b>Croatia</b>");
}

}  // namespace
}  // namespace tarvenia
