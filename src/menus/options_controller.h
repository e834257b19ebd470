#pragma once
// The options panel's controller: sound, full screen, the assists and the computer's skill. The
// panel is a layer over the whole screen, opened from the main menu's gear and from the pause
// panel; while it is open the back key closes it before anything under it hears the key. The M
// key mutes and unmutes wherever the panel is built, open or not.
#include <optional>
#include <string>
#include <vector>

#include "match/game_options.h"
#include "platform/behaviour.h"
#include "platform/sound.h"
#include "platform/ui/screen_controller.h"
#include "platform/ui/ui_widgets.h"

namespace tarvenia {

namespace options_button {
inline constexpr const char* kGear = "OptionsGearBtn";
inline constexpr const char* kClose = "OptionsCloseBtn";
inline constexpr const char* kMusicDown = "OptionsMusicDown";
inline constexpr const char* kMusicUp = "OptionsMusicUp";
inline constexpr const char* kEffectsDown = "OptionsEffectsDown";
inline constexpr const char* kEffectsUp = "OptionsEffectsUp";
inline constexpr const char* kMute = "OptionsMuteToggle";
inline constexpr const char* kFullScreen = "OptionsFullScreenToggle";
inline constexpr const char* kPathPreview = "OptionsPathPreviewToggle";
inline constexpr const char* kUnitNumbers = "OptionsUnitNumbersToggle";
inline constexpr const char* kClearTurnRings = "OptionsTurnRingsToggle";
inline constexpr const char* kRememberMatch = "OptionsRememberToggle";
inline constexpr const char* kSkill = "OptionsSkillBtn";
inline constexpr const char* kLanguage = "OptionsLanguageDropDown";
}  // namespace options_button

// The caption keys of the skills, in the order of ComputerSkill.
inline constexpr const char* kSkillCaptionKeys[] = {"options_skill_normal", "options_skill_easy"};

class OptionsController : public Behaviour, public ScreenController {
public:
    struct VolumeRow {
        UiRatingBar* bar = nullptr;
        GameObject* value = nullptr;  // "80 %"
    };

    GameObject* panel = nullptr;  // the layer; built hidden
    VolumeRow music, effects;
    UiToggle* mute = nullptr;
    UiToggle* fullScreen = nullptr;
    UiToggle* pathPreview = nullptr;
    UiToggle* unitNumbers = nullptr;
    UiToggle* clearTurnRings = nullptr;
    UiToggle* rememberMatch = nullptr;
    GameObject* skillCaption = nullptr;

    void onLoad() override;
    void onStart() override;
    void update() override;

    bool isOpen() const;
    void open();
    void close();
    // One step of ten percent up (+1) or down (-1), within 0..100.
    void stepVolume(SoundKind kind, int direction);
    // Normal to Easy and back.
    void switchSkill();
    const GameOptions& options() const { return options_; }

    std::vector<std::string> tapButtonNames() const override;
    std::optional<std::string> mainPath() const override;
    bool coversScreen() const override { return isOpen(); }

private:
    void listen(UiToggle* toggle, const char* key, bool GameOptions::*field);
    void setMute(bool on);
    void showVolumes();
    void showSkill();
    void showFullScreen();

    GameOptions options_;
};

}  // namespace tarvenia
