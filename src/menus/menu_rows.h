#pragma once
// The rows the main menu and the league hubs share: a friendly of league N for either mode, the
// league's tournament and penalty league, the match of a league, and the pages of the store and
// the privacy policy. Each row writes the match-setting keys the configuration screen and the
// match read, in the order the menus write them.
#include <map>
#include <string>

#include "platform/settings.h"
#include "platform/ui/tap_screen.h"

namespace tarvenia::menu_rows {

// The wait of a row that leaves for a match's configuration.
inline constexpr double kMatchWait = 0.6;

// `gameMode` against the computer or two players on one device.
ButtonRow friendlyMatch(std::string button, int gameMode, int league);
ButtonRow tournament(std::string button, int league);
ButtonRow penaltyLeague(std::string button, int league);
// A normal match of league N, chosen from the menu's league buttons; back to the menu.
ButtonRow leagueMatch(std::string button, int league);
// The keys of league N's friendly before a mode is chosen.
std::vector<KeyWrite> friendlyKeys();

ButtonRow openPage(std::string button, const char* setting, double wait);
// Shop, cups table and quitting: no keys, a wait, then the scene or the end.
ButtonRow load(std::string button, double wait, std::string scene);
ButtonRow quit(std::string button, double wait);

// The addresses behind the page rows, from the settings: the game's store page is the store's
// address followed by the game's identifier; an empty address means there is no such page.
std::map<std::string, std::string> pages(const Settings& settings);

}  // namespace tarvenia::menu_rows
