// The options panel in its real scenes: opened by the main menu's gear and by the pause panel,
// closed first by the back key, and each control's stored key and effect.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "menus/config_controller.h"
#include "menus/options_controller.h"
#include "menus/pause_menu.h"
#include "platform/ui/screen_controller.h"
#include "support/match_scenario.h"
#include "support/recording_services.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

using namespace options_button;

constexpr double kStartUp = 1.05;  // the menu takes taps 1.0 s after it loads

// A menu past its start-up hold, with the given preferences already stored when the scene loads.
// The helpers look at one option from separate sides: the toggle or text on screen, the volume the
// audio layer holds for a kind of sound, and the stored key. A control can be right in one and
// wrong in another, so the tests compare them.
struct OptionsMenu {
    explicit OptionsMenu(IntPrefs prefs = {}) : s(menuOptions(std::move(prefs))) {
        s.start("Menu");
        s.seconds(kStartUp);
    }
    static ScenarioOptions menuOptions(IntPrefs prefs) {
        ScenarioOptions options;
        options.intPrefs = std::move(prefs);
        return consentPopUpSeen(std::move(options));
    }
    OptionsController& options() { return *s.object("OptionsController").getBehaviour<OptionsController>(); }
    bool open() { return s.shown("OptionsPanel"); }
    float volume(SoundKind kind) { return s.audio().kindVolume(kind); }
    bool toggleOn(const std::string& name) { return s.object(name).getBehaviour<UiToggle>()->isOn(); }
    // Keeps the write order, so the last entry is the option stored most recently;
    // EachAssistToggleStoresItsOwnKey relies on that.
    std::vector<std::string> optionKeysStored() {
        std::vector<std::string> found;
        // rfind with position 0 matches only at the start of the key, so this is a prefix test.
        for (const std::string& key : s.storedKeysInWriteOrder())
            if (key.rfind("options.", 0) == 0) found.push_back(key);
        return found;
    }

    Scenario s;
};

TEST(OptionsPanel, TheGearOpensItAndTheBackKeyClosesItBeforeTheMenuQuits) {
    OptionsMenu m;
    EXPECT_FALSE(m.open());
    m.s.tapObject(kGear);
    ASSERT_TRUE(m.open());
    // With the panel open the main path must be its close button, not a button of the menu
    // underneath.
    EXPECT_EQ(mainPathOf(m.s.scene()), std::optional<std::string>(kClose));

    m.s.key(KeyCode{Key::Escape});
    EXPECT_FALSE(m.open());
    EXPECT_FALSE(m.s.game().quitRequested());
    m.s.tapObject(kGear);
    m.s.tapObject(kClose);
    EXPECT_FALSE(m.open());
    // No option was preset here, so a key found now could only come from loading the menu or from
    // opening and closing the panel.
    EXPECT_TRUE(m.optionKeysStored().empty()) << "looking changes nothing";
    // The first press was used up by the panel; this one has to reach the menu again.
    m.s.key(KeyCode{Key::Escape});
    EXPECT_TRUE(m.s.game().quitRequested());
}

TEST(OptionsPanel, TheStoredVolumesAreAppliedAsTheScreenLoads) {
    // Stored as whole percents and applied as fractions, 30 becoming 0.3. The volumes are checked
    // before the gear is tapped, so applying them must not depend on the panel being opened.
    OptionsMenu m({{"options.music-volume", 30}, {"options.effects-volume", 50}});
    EXPECT_FLOAT_EQ(m.volume(SoundKind::Music), 0.3f);
    EXPECT_FLOAT_EQ(m.volume(SoundKind::Effect), 0.5f);
    m.s.tapObject(kGear);
    EXPECT_FLOAT_EQ(m.s.object("OptionsMusicBar").getBehaviour<UiRatingBar>()->value(), 0.3f);
    EXPECT_EQ(m.s.text("OptionsEffectsValue"), "<b>50 %</b>");
}

TEST(OptionsPanel, VolumeArrowsStepByTenBetweenSilenceAndFull) {
    struct Case {
        const char* name;
        const char* arrow;
        int taps;
        const char* key;
        SoundKind kind;
        int percent;
    };
    // With nothing stored both volumes start at 100. Three steps down give 70; twelve would give
    // -20 and must stop at 0; two steps up must stay at 100.
    const Case cases[] = {
        {"music down three steps", kMusicDown, 3, "options.music-volume", SoundKind::Music, 70},
        {"effects down past silence", kEffectsDown, 12, "options.effects-volume", SoundKind::Effect, 0},
        {"music up from full stays full", kMusicUp, 2, "options.music-volume", SoundKind::Music, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionsMenu m;
        m.s.tapObject(kGear);
        for (int i = 0; i < c.taps; ++i) m.s.tapObject(c.arrow);
        // The default of -1 tells a stored 0 from a missing key. It also means that a tap on the
        // up arrow at full volume must still store 100.
        EXPECT_EQ(m.s.prefs().getInt(c.key, -1), c.percent);
        EXPECT_FLOAT_EQ(m.volume(c.kind), float(c.percent) / 100);
        // The kind that was not stepped must stay at full, which catches an arrow wired to the
        // wrong volume.
        const SoundKind other = c.kind == SoundKind::Music ? SoundKind::Effect : SoundKind::Music;
        EXPECT_FLOAT_EQ(m.volume(other), 1.0f);
    }
}

TEST(OptionsPanel, MuteByTheMKeyOrTheToggleSilencesBothAndKeepsTheVolumes) {
    OptionsMenu m({{"options.music-volume", 60}});
    // The panel has not been opened yet: the M key has to work on the bare menu.
    m.s.key(KeyCode{Key::Letter, 'M'});
    EXPECT_EQ(m.volume(SoundKind::Music), 0);
    EXPECT_EQ(m.volume(SoundKind::Effect), 0);
    EXPECT_EQ(m.s.prefs().getInt("options.mute"), 1);
    EXPECT_TRUE(m.toggleOn(kMute));

    m.s.key(KeyCode{Key::Letter, 'M'});
    // Muting must not overwrite the stored 60, or there would be nothing to come back to; effects,
    // with no stored value, return to full.
    EXPECT_FLOAT_EQ(m.volume(SoundKind::Music), 0.6f);
    EXPECT_FLOAT_EQ(m.volume(SoundKind::Effect), 1.0f);
    EXPECT_EQ(m.s.prefs().getInt("options.mute", -1), 0);

    // Mute is off again at this point, so the tap on the toggle turns it on.
    m.s.tapObject(kGear);
    m.s.tapObject(kMute);
    EXPECT_EQ(m.volume(SoundKind::Music), 0);
    EXPECT_EQ(m.s.prefs().getInt("options.mute"), 1);
}

// A window opens after the menu has loaded, and F11 turns it behind the panel's back: the switch
// shows the window as it is each time the panel opens, and drives it.
TEST(OptionsPanel, TheFullScreenSwitchShowsTheWindowAsItIsWhenThePanelOpens) {
    OptionsMenu m;
    auto display = std::make_unique<RecordingDisplay>();
    // Taken before the move: the game then owns the display, but the object itself stays where it
    // is, so the test can still read and change it.
    RecordingDisplay& window = *display;
    window.shownFullScreen = true;
    m.s.game().attachDisplay(std::move(display));
    m.s.tapObject(kGear);
    EXPECT_TRUE(m.toggleOn(kFullScreen));

    m.s.tapObject(kFullScreen);
    EXPECT_FALSE(window.shownFullScreen);
    m.s.tapObject(kClose);
    // Changed directly, not through the switch, which was last left off. Only reading the window
    // again on opening can make it show on.
    window.shownFullScreen = true;
    m.s.tapObject(kGear);
    EXPECT_TRUE(m.toggleOn(kFullScreen));
}

TEST(OptionsPanel, EachAssistToggleStoresItsOwnKey) {
    const std::pair<const char*, const char*> toggles[] = {{kPathPreview, "options.path-preview"},
                                                           {kUnitNumbers, "options.unit-numbers"},
                                                           {kClearTurnRings, "options.clear-turn-rings"},
                                                           {kRememberMatch, "options.remember-match"}};
    OptionsMenu m;
    m.s.tapObject(kGear);
    // All rows share one menu, so earlier toggles stay on while later ones are tapped.
    for (auto [toggle, key] : toggles) {
        SCOPED_TRACE(toggle);
        EXPECT_FALSE(m.toggleOn(toggle));
        m.s.tapObject(toggle);
        EXPECT_TRUE(m.toggleOn(toggle));
        EXPECT_EQ(m.optionKeysStored().back(), key);
        EXPECT_EQ(m.s.prefs().getInt(key, -1), 1);
    }
    // Turning one assist off stores 0 rather than removing the key, and leaves the others as they
    // were.
    m.s.tapObject(kUnitNumbers);
    EXPECT_EQ(m.s.prefs().getInt("options.unit-numbers", -1), 0);
    EXPECT_EQ(m.s.prefs().getInt("options.path-preview", -1), 1);
}

TEST(OptionsPanel, TheSkillButtonSwitchesBetweenNormalAndEasy) {
    OptionsMenu m;
    m.s.tapObject(kGear);
    // The caption is a separate object, named after the button with "Label" added.
    const std::string caption = std::string(kSkill) + "Label";
    EXPECT_EQ(m.s.text(caption), "<b>Normal</b>");
    m.s.tapObject(kSkill);
    EXPECT_EQ(m.s.text(caption), "<b>Easy</b>");
    // Normal is stored as 0 and Easy as 1; the -1 default below proves that going back to Normal
    // writes its 0.
    EXPECT_EQ(m.s.prefs().getInt("options.computer-skill", -1), 1);
    m.s.tapObject(kSkill);
    EXPECT_EQ(m.s.text(caption), "<b>Normal</b>");
    EXPECT_EQ(m.s.prefs().getInt("options.computer-skill", -1), 0);
}

// Over a paused match: the back key closes the options and leaves the match paused.
TEST(OptionsPanel, OverThePausedMatchTheBackKeyClosesTheOptionsFirst) {
    MatchScenario m;
    m.loadToKickOff();
    m.s.key(KeyCode{Key::Escape});
    ASSERT_EQ(m.s.game().timeScale(), 0);
    m.s.tapObject(pause_button::kOptions);
    ASSERT_TRUE(m.s.shown("OptionsPanel"));
    EXPECT_EQ(mainPathOf(m.s.scene()), std::optional<std::string>(kClose));

    // The pause controller acts on the back key's release, so the press that closes the options
    // must not also resume the match when it comes up.
    m.s.key(KeyCode{Key::Escape});
    EXPECT_FALSE(m.s.shown("OptionsPanel"));
    EXPECT_TRUE(m.s.shown("PausePlane"));
    EXPECT_EQ(m.s.game().timeScale(), 0);
    m.s.key(KeyCode{Key::Escape});
    EXPECT_FALSE(m.s.shown("PausePlane"));
    EXPECT_EQ(m.s.game().timeScale(), 1);
}

// The configuration screen opens on the first entries unless the player asked it to remember.
TEST(OptionsPanel, RememberedMatchSettingsOpenTheConfigurationOnTheLastChoices) {
    // Both rounds store the same choices and differ only in the remember key, so a difference in
    // the counters comes from that key alone.
    for (int remember : {0, 1}) {
        SCOPED_TRACE(remember);
        // The seven stored choices are all non-zero, so none can be mistaken for a first entry.
        Scenario s(matchOptions({{"IsTournament", 0}, {"IsPenalty", 0}, {"PlayMode", 0}, {"SoccerType", 1},
                                 {"options.remember-match", remember}, {"PlayerFlag", 3}, {"Player2Flag", 7},
                                 {"PlayerFormation", 2}, {"Player2Formation", 1}, {"GameTime", 2},
                                 {"GamePlayersNumber", 1}, {"GameField", 2}}));
        s.start("ConfigLeague_1");
        const ConfigController& c = *s.object("ConfigController").getBehaviour<ConfigController>();
        // In the order of the counters read below: both teams, both formations, time, players,
        // field. The parentheses in the other branch matter: they make seven zeros, where braces
        // would make the two elements 7 and 0.
        const std::vector<int> expected = remember ? std::vector<int>{3, 7, 2, 1, 2, 1, 2} : std::vector<int>(7, 0);
        EXPECT_EQ((std::vector<int>{c.p1TeamCounter, c.p2TeamCounter, c.p1FormationCounter, c.p2FormationCounter,
                                    c.timeCounter, c.playersCounter, c.selectedFieldIndex}),
                  expected);
    }
}

}  // namespace
}  // namespace tarvenia
