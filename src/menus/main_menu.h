#pragma once
// The main menu: coins and cups, four league tabs with each league's friendly, tournament and
// penalty buttons, the mode panels of the friendly matches, the shop, cups, free-coin and page
// buttons, and quitting. On entry it starts the ad layer, asks the consent layer whether a form
// must be shown and shows a banner.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/tap_screen.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/services.h"

namespace tarvenia {

// The menu's buttons, shared by its builder and its tap table. League N's names are at N - 1.
namespace menu_button {
inline constexpr int kLeagues = 4;
using LeagueNames = std::array<const char*, kLeagues>;

inline constexpr const char* kShop = "Btn-01";
inline constexpr const char* kCups = "CupsBtn";
inline constexpr const char* kStatus = "Status_1";  // the cup counter in the title bar
inline constexpr const char* kFreeCoins = "FreeCoinsButton";
inline constexpr const char* kRateUs = "RateUs";
inline constexpr const char* kMoreApps = "moreApps";
inline constexpr const char* kPrivacyPolicy = "PrivacyPolicy";
inline constexpr const char* kQuit = "Btn-03";
// The buttons of the connection and update panel that the remote check shows.
inline constexpr const char* kUpdate = "Update";
inline constexpr const char* kTryAgain = "TryAgain";
inline constexpr const char* kGoBack = "GoBack";

inline constexpr LeagueNames kFriendly{"LeagueTeams_1", "LeagueTeams_2", "LeagueTeams_3", "LeagueTeams_4"};
inline constexpr LeagueNames kTournament{"TournamentLeague_1", "TournamentLeague_2", "TournamentLeague_3",
                                         "TournamentLeague_4"};
inline constexpr LeagueNames kPenalty{"penaltyLeague_1", "penaltyLeague_2", "penaltyLeague_3", "PenaltyLeague_4"};
// The mode panel's buttons: against the computer, two players on one device, close.
inline constexpr LeagueNames kAgainstComputer{"gameModeLeague_1_1", "gameModeLeague_1_2", "gameModeLeague_1_3",
                                              "gameMode_1_4"};
inline constexpr LeagueNames kTwoPlayers{"gameModeLeague_2_1", "gameModeLeague_2_2", "gameModeLeague_2_3",
                                         "gameMode_2_4"};
inline constexpr LeagueNames kCloseMode{"ButtonExitMenu_1", "ButtonExitMenu_2", "ButtonExitMenu_3",
                                        "ButtonExitMenu_4"};
// Pick the league for a normal match and come back to the menu.
inline constexpr LeagueNames kLeague{"League_1", "League_2", "League_3", "League_4"};
// Each league's hub, from the league's panel.
inline constexpr LeagueNames kHub{"LeagueHub_1", "LeagueHub_2", "LeagueHub_3", "LeagueHub_4"};
// The league tabs; they answer outside the tap gate.
inline constexpr LeagueNames kTab{"BtnGame1", "BtnGame2", "BtnGame3", "BtnGame4"};
inline constexpr LeagueNames kModePanel{"MenuLeague_1Mode", "MenuLeague_2Mode", "MenuLeague_3Mode",
                                        "MenuLeague_4Mode"};
}  // namespace menu_button

// The look of a tab button: the animation triggers "Selected" and "Normal" swap its picture.
class TabAnimator : public Behaviour {
public:
    static constexpr const char* kSelected = "Selected";
    static constexpr const char* kNormal = "Normal";
    std::string normalPicture;
    std::string selectedPicture;
    void SetTrigger(const std::string& trigger);
    const std::string& lastTrigger() const { return lastTrigger_; }

private:
    std::string lastTrigger_ = kNormal;
};

// The menu's tap table, in the order of the menu's design; the league tabs last.
std::vector<ButtonRow> mainMenuRows();

// The menu's own steps beside its tap screen (a TapScreen on the same object, added before it).
class MenuController : public Behaviour {
public:
    struct LeagueButtons {
        GameObject* friendly = nullptr;    // LeagueTeams_N
        GameObject* tournament = nullptr;  // TournamentLeague_N
        GameObject* penalty = nullptr;     // penaltyLeague_N
        GameObject* hub = nullptr;         // LeagueHub_N
        // What the league's tab shows.
        std::array<GameObject*, 4> panelButtons() const { return {friendly, tournament, penalty, hub}; }
        GameObject* modePanel = nullptr;   // MenuLeague_NMode
        GameObject* tab = nullptr;
    };

    // Laid out by the scene builder.
    GameObject* playerWins = nullptr;   // the number of cups won
    GameObject* playerMoney = nullptr;  // the coin balance
    std::array<LeagueButtons, menu_button::kLeagues> leagues{};
    GameObject* btnGame1 = nullptr;      // league 1's tab
    GameObject* leagueTeams1 = nullptr;  // on show while league 1's buttons are
    bool _consentForm = false;           // a consent form is loaded and held

    MenuController();
    ~MenuController() override;

    void onLoad() override;
    void onStart() override;

    // The tab handler of league 1 to 4: shows that league's three buttons and hides the rest.
    void showMenuGame(int league);
    void showModePanel(int league, bool shown);

    void OnConsentInfoUpdated(const ConsentError& error);
    void LoadConsentForm();
    void LoadForm();
    void OnLoadConsentForm(const ConsentError& error);
    void OnShowForm(const ConsentError& error);

private:
    void takeTapScreen();
    Task loadFormNextFrame();
    void showCounters();
    // Wraps a consent callback so that it does nothing once the menu is gone.
    std::function<void(ConsentError)> whileOnScreen(void (MenuController::*handler)(const ConsentError&));

    TapScreen* taps_ = nullptr;
    std::shared_ptr<int> onScreen_;
};

}  // namespace tarvenia
