#pragma once
// The match configuration screen of a league: both sides pick a team and a formation, a
// friendly also its length, the units a side and the field; the start button stores the
// choices and opens the match, the penalty shoot-out or the tournament's bracket. A tournament
// already under way skips the screen. Every visit starts from the first entry of every list.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/tap_screen.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/sound.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

// The screen's buttons, shared by its builder and its tap table.
namespace config_button {
inline constexpr const char* kStart = "Btn-Start";
inline constexpr const char* kP1TeamLeft = "p1-TBL";
inline constexpr const char* kP1TeamRight = "p1-TBR";
inline constexpr const char* kP2TeamLeft = "p2-TBL";
inline constexpr const char* kP2TeamRight = "p2-TBR";
inline constexpr const char* kP1FormationLeft = "p1-FBL";
inline constexpr const char* kP1FormationRight = "p1-FBR";
inline constexpr const char* kP2FormationLeft = "p2-FBL";
inline constexpr const char* kP2FormationRight = "p2-FBR";
inline constexpr const char* kDurationLeft = "durationBtnLeft";
inline constexpr const char* kDurationRight = "durationBtnRight";
inline constexpr const char* kPlayersLeft = "playerBtnLeft";
inline constexpr const char* kPlayersRight = "playerBtnRight";
inline constexpr const char* kFieldLeft = "Field-TBL";
inline constexpr const char* kFieldRight = "Field-TBR";
// The two back buttons: to the menu (tournaments and penalty leagues) and from a friendly.
inline constexpr const char* kBackToMenu = "GoBack2Menu_1";
inline constexpr const char* kBackFromFriendly = "Btn3Back_1";
}  // namespace config_button

class FormationPreview;

// Leagues 1 to 4 have a configuration screen, and their own match and penalty scenes behind it.
bool isConfiguredLeague(int league);

// The screen's tap table, in the order of the screen's design.
std::vector<ButtonRow> configRows();

// The screen's own steps beside its tap screen (a TapScreen on the same object, added before it).
class ConfigController : public Behaviour {
public:
    // Scene data, each list in the order of the index the match reads.
    std::vector<std::string> availableTeams;         // badge pictures by team id; a badge's name is its team's
    std::vector<UiCaption> availableFormations;      // by formation index
    std::vector<UiCaption> availableTimes;           // by "GameTime" code
    std::vector<UiCaption> availablePlayers;         // by "GamePlayersNumber" code
    std::vector<std::string> availableFields;        // field pictures by "GameField" index
    std::vector<UiCaption> availableFieldNames;      // what each field look is called
    int barScaleDivider = 10;
    int isTournamentMode = 0;
    // The team and formation tables the bars and locks read.
    Vec4 (*teamSettings)(int teamID) = nullptr;
    Vec4 (*formationInfo)(int formationID) = nullptr;

    int p1TeamCounter = 0, p2TeamCounter = 0;
    int p1FormationCounter = 0, p2FormationCounter = 0;
    int timeCounter = 0, playersCounter = 0, selectedFieldIndex = 0;

    // Laid out by the scene builder.
    GameObject* startButton = nullptr;
    GameObject* BackButtonMenu = nullptr;
    GameObject* BackButtonPlayer = nullptr;
    GameObject *p1TeamSel = nullptr, *p1FormationSel = nullptr, *p2TeamSel = nullptr, *p2FormationSel = nullptr;
    GameObject *timeSel = nullptr, *PlayersSel = nullptr, *Field = nullptr, *fieldIcon = nullptr;
    GameObject *fieldLabel = nullptr;
    GameObject *p1Team = nullptr, *p2Team = nullptr;
    GameObject *Player1NameConfig = nullptr, *Player2NameConfig = nullptr;
    GameObject *p1TeamLock = nullptr, *p1FormationLock = nullptr, *p2TeamLock = nullptr, *p2FormationLock = nullptr;
    GameObject *p1PowerBar = nullptr, *p1TimeBar = nullptr, *p1AimBar = nullptr;
    GameObject *p2PowerBar = nullptr, *p2TimeBar = nullptr, *p2AimBar = nullptr;
    GameObject *p1FormationLabel = nullptr, *p2FormationLabel = nullptr;
    GameObject *gameTimeLabel = nullptr, *gamePlayersLabel = nullptr;
    FormationPreview *p1FormationPicture = nullptr, *p2FormationPicture = nullptr;
    GameObject* p2Panel = nullptr;        // side 2's backing; a new tournament has no side 2 to show
    GameObject* settingsPanel = nullptr;  // the backing of the length, units and field selectors
    GameObject* tournamentNote = nullptr;  // what a new tournament shows in side 2's place

    void onLoad() override;
    void update() override;

    void fixCounterLengths();
    void checkTeamLockState(GameObject* teamLock, int teamCounter);
    void checkFormationLockState(GameObject* formationLock, int formationCounter);

    // The displays of one side (1 or 2) or of the match settings, from the counters.
    void showTeam(int side);
    void showFormation(int side);
    void showMatchSettings();
    // The flag of a side pulses a moment after its arrow was tapped.
    void pulseFlag(int side);
    // Stores the choices and, half a second later, leaves for the mode's scene.
    void storeChoices();
    void startChosenMode();
    void leaveFor(const std::string& sceneName);

private:
    void takeTapScreen();
    struct SideView;
    SideView sideView(int side);
    struct StartRoute {
        std::string scene;
        bool interstitial;
    };
    // Where the start button leads in the stored mode; nothing when it leads nowhere.
    std::optional<StartRoute> startRoute() const;
    std::string teamName(int teamCounter) const;
    void showSelectors();
    bool skipToRunningTournament();
    void setLabel(GameObject* label, const std::vector<UiCaption>& list, int index);
    bool stillLocked(const GameObject* lock, int index, float freeFlag, const std::string& purchaseKey,
                     const char* purchasedLine);
    void applyStartGate();
    // With the player's "remember my match settings" on, the counters start on the last stored choices.
    void openOnLastChoices();

    TapScreen* taps_ = nullptr;
    Vec3 flagRestScale_[2]{};
    TaskHandle flagPulse_[2];
};

}  // namespace tarvenia
