#pragma once
// The pause controller every match scene carries: it freezes and resumes the match, opens the
// formation panel for either side and leaves through restart, configuration and menu buttons.
// One design in five variants: PauseManager knows the buttons of all four leagues;
// PauseManager_1 to PauseManager_4 serve one league each and also hide the sides' name labels
// while a panel covers the field.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/screen_controller.h"
#include "platform/ui/tap_screen.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/input.h"

namespace tarvenia {

class OptionsController;

enum class Page : std::int32_t { PLAY = 0, PAUSE = 1 };

// What the pause keys ask for in this frame: P going down or the back key (Escape) coming up
// toggles the pause; R reloads the match, for developers only (one stray press on a desktop
// would throw a match away, and a phone has no such key).
struct PauseKeys {
    bool toggle = false;
    bool reload = false;
};
PauseKeys readPauseKeys(const InputState& input, bool developerMode);

// The variant that knows every league's buttons.
inline constexpr int kAllLeagues = 0;

// The buttons the pause controllers route, shared by the builders and the tables.
namespace pause_button {
inline constexpr const char* kPause = "PauseBtn";
inline constexpr const char* kResume = "ResumeBtn";
inline constexpr const char* kRestart = "RestartBtn";
inline constexpr const char* kRestartSummary = "RestartBtnSummary";
inline constexpr const char* kFirstSideFormation = "P1-newFormationButton";
inline constexpr const char* kSecondSideFormation = "P2-newFormationButton";
inline constexpr const char* kFormationDone = "BtnDone";
inline constexpr const char* kOptions = "PauseOptionsBtn";
// League `league`'s configuration button: "ConfigLeagueBtn_" + N, except that the variant
// that knows every league calls league 4's "ConfigLeague_4Btn".
std::string configButton(int league, bool leagueVariant);
// "MenuBtn_" + N.
std::string menuButton(int league);
// The question the configuration button asks first; its buttons are its name + "Yes" and + "No".
inline constexpr const char* kMatchSettingsConfirm = "MatchSettingsConfirm";
// The pause panel's own formation buttons, side 1 or 2: they leave the pause and open the
// formation panel like the HUD's buttons.
std::string formationButton(int side);
}  // namespace pause_button

// The pause table of a variant (a league, or kAllLeagues); `panelLeague` is the league whose
// configuration and menu buttons the scene lays out.
std::vector<ButtonRow> pauseRows(int variant, int panelLeague);

// A networked friendly's pause panel: Resume and Leave match, over a match that goes on.
namespace pause_button {
inline constexpr const char* kLeaveMatch = "LeaveMatchBtn";
}
ButtonRow leaveMatchRow();

// The pause's own steps beside its tap screen (a TapScreen on the same object, added before it).
class PauseController : public Behaviour {
public:
    // `league` 1..4 for a league's variant, kAllLeagues for PauseManager.
    explicit PauseController(int league) : panelLeague(league), league_(league) {}

    bool isPaused = false;
    float savedTimeScale = 1;
    GameObject* pausePlane = nullptr;      // optional
    GameObject* formationPlane = nullptr;  // expected by the formation buttons and "BtnDone"
    Page currentPage = Page::PLAY;
    // League variants only.
    GameObject* RewardAdPlane = nullptr;
    GameObject* playerOneName = nullptr;
    GameObject* playerTwoName = nullptr;
    // The HUD's formation buttons, sides 1 and 2, and the pause panel's own: the panel offers a
    // side's formation only while the HUD does.
    std::array<GameObject*, 2> hudFormationButtons{};
    std::array<GameObject*, 2> panelFormationButtons{};
    // The league whose configuration and menu buttons the pause panel carries; PauseManager's
    // table knows every league's, a scene lays out one league's pair.
    int panelLeague = kAllLeagues;
    // A restart gate beside it answers the pause panel's "RestartBtn" and the R key instead.
    bool restartGated = false;
    // Asks once before the configuration button throws the match away; without it the button
    // leaves at once.
    GameObject* matchSettingsConfirm = nullptr;
    // The options layer the pause panel's options button opens over it.
    OptionsController* options = nullptr;

    int league() const { return league_; }
    bool isLeagueVariant() const { return league_ != kAllLeagues; }

    void onLoad() override;
    void update() override;

    void PauseGame();
    void UnPauseGame();
    // Steps the tables share.
    void togglePause();
    void showNames(bool shown);
    void freezeForFormation(int side);
    void resumeFromFormation();
    void reloadMatch();
    void leaveFor(const std::string& sceneName);
    // The configuration button of `league`: asks first when the scene lays out the question.
    void askForMatchSettings(int league);
    // The question's yes: on to the configuration screen of the league it was asked for.
    void leaveForMatchSettings();
    // An ended match has nothing to resume and no formation to change: the pause stays shut.
    bool matchIsOver() const;
    // The formation panel's "BtnDone", as this variant answers it.
    void formationDone();

private:
    void takeTapScreen();
    void offerFormations();

    int league_;
    int settingsLeague_ = kAllLeagues;  // the configuration screen the question is about
};

// The back key on the formation panel is its "BtnDone", unless the pause panel stands over it;
// the pause keys then answer as ever.
class FormationPanelBackKey : public Behaviour, public BackKeyLayer {
public:
    PauseController* pause = nullptr;
    float layer = 0;

    bool takesBackKey() const override;
    float backKeyLayer() const override { return layer; }
    bool onBackKey() override;
};

// The five names of the family; which scene carries which is the scene builder's choice.
template <int League>
class PauseManagerOf final : public PauseController {
public:
    PauseManagerOf() : PauseController(League) {}
};
using PauseManager = PauseManagerOf<kAllLeagues>;
using PauseManager_1 = PauseManagerOf<1>;
using PauseManager_2 = PauseManagerOf<2>;
using PauseManager_3 = PauseManagerOf<3>;
using PauseManager_4 = PauseManagerOf<4>;

}  // namespace tarvenia
