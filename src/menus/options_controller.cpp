/*
 * Keeps the player's options in step between `options_`, the stored preferences, the audio layer
 * and the panel's controls. Loading reads the stored options first, since the audio layer and the
 * toggles take their values from them. After that a change goes into `options_`, then into the
 * preferences and, for sound, on to the audio layer. Full screen stands apart: it is read from the
 * display and set there, and is not stored here.
 */
#include "menus/options_controller.h"

#include <algorithm>
#include <string>

#include "platform/game.h"
#include "platform/scene.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

namespace {
constexpr char kMuteKey = 'M';
constexpr const char* kPercentKey = "options_percent";

void showVolume(Game& game, const OptionsController::VolumeRow& row, int percent) {
    // The bar takes a fraction, 1 at full volume, while the label takes the whole percent.
    // Dividing as integers would give 0 for everything below full.
    if (row.bar) row.bar->setValue(float(percent) / float(kFullVolumePercent));
    showLabelText(row.value, filledIn(lookUpText(game, kPercentKey), "{value}", std::to_string(percent)));
}
}  // namespace

void OptionsController::onLoad() {
    options_ = readGameOptions(game().prefs());
    applySoundOptions(game().audio(), options_);
    listen(pathPreview, option_keys::kPathPreview, &GameOptions::pathPreview);
    listen(unitNumbers, option_keys::kUnitNumbers, &GameOptions::unitNumbers);
    listen(clearTurnRings, option_keys::kClearTurnRings, &GameOptions::clearTurnRings);
    listen(rememberMatch, option_keys::kRememberMatch, &GameOptions::rememberMatch);
    if (mute) {
        mute->set(options_.mute);
        // Attached after set(), so showing the stored value at load does not come back through
        // this handler as a change.
        mute->onChange = [this](bool on) { setMute(on); };
    }
    if (fullScreen) {
        showFullScreen();
        fullScreen->onChange = [this](bool on) {
            if (Display* shown = game().display()) shown->setFullScreen(on);
        };
    }
}

// The labels have their texts once every object has loaded.
void OptionsController::onStart() {
    showVolumes();
    showSkill();
}

// A toggle shows its stored option and stores each flip of it.
void OptionsController::listen(UiToggle* toggle, const char* key, bool GameOptions::*field) {
    if (!toggle) return;
    toggle->set(options_.*field);
    toggle->onChange = [this, key, field](bool on) {
        options_.*field = on;
        game().prefs().setInt(key, on ? 1 : 0);
    };
}

void OptionsController::update() {
    InputState& input = game().input();
    // Works whether the panel is open or shut. setMute() does not touch the toggle, so the toggle
    // is brought into line afterwards.
    if (input.keyDown(kMuteKey)) {
        setMute(!options_.mute);
        if (mute) mute->set(options_.mute);
    }
    // The key is taken only while the panel is open; with the panel shut, Escape is left for
    // others to read.
    if (isOpen() && input.keyDown(Key::Escape)) {
        input.takeKey({Key::Escape, 0});
        close();
    }
}

void OptionsController::setMute(bool on) {
    options_.mute = on;
    game().prefs().setInt(option_keys::kMute, on ? 1 : 0);
    // Must follow the change to `options_`, which is what the audio layer is given.
    applySoundOptions(game().audio(), options_);
    game().log().info("Sound {}", on ? "muted" : "unmuted");
}

// Without a panel this is false, so Escape is not taken and mainPath() names no button.
bool OptionsController::isOpen() const { return panel && panel->activeSelf(); }

void OptionsController::open() {
    if (panel) panel->setActive(true);
    showVolumes();
    showSkill();
    showFullScreen();
}

void OptionsController::close() {
    if (panel) panel->setActive(false);
}

void OptionsController::stepVolume(SoundKind kind, int direction) {
    const bool isMusic = kind == SoundKind::Music;
    // A reference into `options_`, so the clamped value is already in place when the audio layer
    // and the labels read it. A kind other than Music changes the effects volume.
    std::int32_t& percent = isMusic ? options_.musicVolume : options_.effectsVolume;
    // At 0 a `direction` of -1 gives a negative sum, which is clamped back to 0; a step up from
    // full volume likewise stays at full.
    percent = std::clamp(percent + direction * kVolumeStepPercent, 0, kFullVolumePercent);
    game().prefs().setInt(isMusic ? option_keys::kMusicVolume : option_keys::kEffectsVolume, percent);
    applySoundOptions(game().audio(), options_);
    showVolumes();
}

void OptionsController::switchSkill() {
    // A skill other than Normal becomes Normal, so two taps starting from Normal end there again.
    options_.skill = options_.skill == ComputerSkill::Normal ? ComputerSkill::Easy : ComputerSkill::Normal;
    game().prefs().setInt(option_keys::kComputerSkill, std::int32_t(options_.skill));
    showSkill();
}

void OptionsController::showVolumes() {
    showVolume(game(), music, options_.musicVolume);
    showVolume(game(), effects, options_.effectsVolume);
}

// The window may have opened, or F11 turned it, since the panel was built.
void OptionsController::showFullScreen() {
    Display* display = game().display();
    // With no display the toggle shows off.
    if (fullScreen) fullScreen->set(display && display->fullScreen());
}

void OptionsController::showSkill() {
    // The skill's number is the index, so the caption keys must stand in the order of the
    // ComputerSkill values.
    showLabelText(skillCaption, lookUpText(game(), kSkillCaptionKeys[std::size_t(options_.skill)]));
}

std::vector<std::string> OptionsController::tapButtonNames() const {
    using namespace options_button;
    return {kClose,      kMusicDown,   kMusicUp,        kEffectsDown,    kEffectsUp, kMute,
            kFullScreen, kPathPreview, kUnitNumbers,    kClearTurnRings, kRememberMatch, kSkill};
}

std::optional<std::string> OptionsController::mainPath() const {
    if (!isOpen()) return std::nullopt;
    return std::string(options_button::kClose);
}

}  // namespace tarvenia
