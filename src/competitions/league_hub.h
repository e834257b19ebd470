#pragma once
// A league's hub screen: the league's friendly against the computer or for two players, its
// tournament and its penalty league, each through the league's configuration screen; with the
// cups table, the shop, the pages, the way back to the menu and quitting. One class for leagues
// 1 to 4; MenuController_1 to _4 name it with their league.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ui/tap_screen.h"

namespace tarvenia {

inline constexpr int kHubLeagues = 4;  // league 5 has no hub

// The hub's buttons of its own; the mode buttons share the main menu's names.
namespace hub_button {
inline std::string goBackMenu(int league) { return "GoBackMenu_" + std::to_string(league); }
inline std::string goBack2Menu(int league) { return "GoBack2Menu_" + std::to_string(league); }
inline constexpr const char* kQuitToo = "GoBack";  // quits, like the quit button
}  // namespace hub_button

// League N's tap table, in the order of the hub's design.
std::vector<ButtonRow> leagueHubRows(int league);

// The hub's own steps beside its tap screen (a TapScreen on the same object, added before it).
class LeagueHub : public Behaviour {
public:
    explicit LeagueHub(int league) : league_(league) {}

    // Laid out by the scene builder.
    GameObject* playerWins = nullptr;   // the number of cups won
    GameObject* playerMoney = nullptr;  // the coin balance

    int league() const { return league_; }
    void onLoad() override;
    void onStart() override;

private:
    void takeTapScreen();

    int league_;
};

template <int League>
class MenuControllerLeague : public LeagueHub {
public:
    MenuControllerLeague() : LeagueHub(League) {}
};
using MenuController_1 = MenuControllerLeague<1>;
using MenuController_2 = MenuControllerLeague<2>;
using MenuController_3 = MenuControllerLeague<3>;
using MenuController_4 = MenuControllerLeague<4>;

}  // namespace tarvenia
