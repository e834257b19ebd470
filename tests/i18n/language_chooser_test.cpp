// The language chooser on the main menu and the language holder every screen has.
#include <gtest/gtest.h>

#include "i18n/game_multi_lang.h"
#include "platform/ui/ui_dropdown.h"
#include "platform/ui/ui_text.h"
#include "scenes/language_chooser.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

constexpr const char* kMenuLoaded = "Scene \"Menu\" loaded";

TEST(LanguageChooserTest, TheThirdOptionStoresIndexTwoAndItsCodeAndRestartsAtSceneZeroInThatLanguage) {
    Scenario run(consentPopUpSeen());  // a returning player: no consent pop-up holds the taps
    run.start("Menu");
    EXPECT_EQ(run.text("MenuTagline"), "Flick your team to glory");
    run.tapObject(kLanguageChooser);
    run.tapObject(dropDownOptionName(kLanguageChooser, 2));
    run.frames(2);
    EXPECT_EQ(run.prefs().getInt("_language_index", -1), 2);
    EXPECT_EQ(run.prefs().getString("_language", ""), "es");
    EXPECT_EQ(run.countLogged("language changed to es"), 1);
    EXPECT_EQ(run.countLogged(kMenuLoaded), 2);
    EXPECT_EQ(run.text("MenuTagline"), "Lleva a tu equipo a la gloria de un toque");
    EXPECT_EQ(run.text(std::string(kLanguageChooser) + "Label"), "<b>Español</b>");
    EXPECT_FALSE(run.logged("in your text files"));
}

TEST(LanguageChooserTest, OpensOnTheStoredChoiceWithoutTakingItForAChange) {
    ScenarioOptions options;
    options.intPrefs = {{"_language_index", 3}};
    options.stringPrefs = {{"_language", "de"}};
    Scenario run(options);
    run.start("Menu");
    run.frames(3);
    EXPECT_EQ(run.object(kLanguageChooser).getBehaviour<UiDropDown>()->selected(), 3);
    EXPECT_EQ(run.text(std::string(kLanguageChooser) + "Label"), "<b>Deutsch</b>");
    EXPECT_FALSE(run.logged("language changed to"));
    EXPECT_EQ(run.countLogged(kMenuLoaded), 1);
    // Closing the list without a pick changes nothing either.
    run.tapObject(kLanguageChooser);
    run.tapObject(std::string(kLanguageChooser) + "Shield");
    run.frames(2);
    EXPECT_EQ(run.prefs().getString("_language", ""), "de");
    EXPECT_EQ(run.countLogged(kMenuLoaded), 1);
}

// A stored code that is not a shipped language never reaches the file system: the menu is English.
TEST(LanguageChooserTest, AStoredPathInPlaceOfACodeGivesTheEnglishMenu) {
    ScenarioOptions options;
    options.stringPrefs = {{"_language", "../x"}};
    Scenario run(options);
    run.start("Menu");
    run.frames(1);
    EXPECT_EQ(run.text("MenuTagline"), "Flick your team to glory");
    EXPECT_EQ(run.countLogged("The stored language \"../x\" is not one of the game's languages; English is shown"), 1);
    EXPECT_FALSE(run.logged("Text resource"));
    EXPECT_FALSE(run.logged("in your text files"));
}

// The first holder of a scene is the live one while the scene lasts; a second one reloads the
// table as well and is gone at the end of the frame.
TEST(LanguageHolderTest, OneLiveHolderAndEverySceneWithOneReloadsTheTable) {
    Scenario run(withoutGameScenes());
    auto twoHolders = [](Scene& scene) {
        addLanguageHolder(scene);
        scene.create("SecondHolder").addBehaviour<GameMultiLang>();
    };
    run.addScene("First", twoHolders);
    run.addScene("Second", twoHolders);
    EXPECT_EQ(liveLanguageHolder(run.game()), nullptr);
    run.start("First");
    const GameMultiLang* first = run.object("GameMultiLang").getBehaviour<GameMultiLang>();
    EXPECT_EQ(liveLanguageHolder(run.game()), first);
    run.frames(1);
    EXPECT_EQ(run.scene().findAny("SecondHolder"), nullptr);
    EXPECT_EQ(GetTraduction(run.game(), "menu_shop"), "Shop");

    run.prefs().setString("_language", "fr");
    run.game().loadScene("Second");
    run.frames(1);
    EXPECT_EQ(liveLanguageHolder(run.game()), run.object("GameMultiLang").getBehaviour<GameMultiLang>());
    EXPECT_EQ(GetTraduction(run.game(), "menu_shop"), "Boutique");
}

}  // namespace
}  // namespace tarvenia
