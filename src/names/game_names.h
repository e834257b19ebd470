#pragma once
// The names every subsystem shares: the sides' tags and the scenes. Written once here, so a
// builder, a controller and a test can never spell one of them two ways.
#include <string>

namespace tarvenia {

// The fixed physics step and the frame rate the screens set when they load: the pieces' physics
// is tuned to this step.
inline constexpr double kGameFixedStep = 0.02;
inline constexpr int kGameFrameRate = 60;

namespace side {
inline constexpr const char* kPlayer = "Player";      // first side, always human
inline constexpr const char* kOpponent = "Opponent";  // second side played by the computer
inline constexpr const char* kPlayer2 = "Player_2";   // second side played by a second human
}  // namespace side

namespace scene_name {
inline constexpr const char* kMenu = "Menu";
inline constexpr const char* kCupsTable = "Cups_Table";
inline constexpr const char* kShop = "Shop";
inline constexpr const char* kShopFormation = "ShopFormation";
inline constexpr const char* kShopTeam = "ShopTeam";
inline constexpr const char* kWidgetGallery = "WidgetGallery";
inline constexpr const char* kEngineDemo = "EngineDemo";  // the engine's own test bench

// Families of one scene per league: the family's prefix followed by the league number.
inline constexpr const char* kConfigFamily = "ConfigLeague_";
inline constexpr const char* kMatchFamily = "GameLeague_";
inline constexpr const char* kPenaltyFamily = "PenaltyLeague_";
inline constexpr const char* kTournamentFamily = "TournamentLeague_";
inline constexpr const char* kHubFamily = "LeagueTeams_";  // leagues 1 to 4 only

inline std::string ofLeague(const char* family, int league) { return family + std::to_string(league); }
inline std::string config(int league) { return ofLeague(kConfigFamily, league); }
inline std::string match(int league) { return ofLeague(kMatchFamily, league); }
inline std::string penalty(int league) { return ofLeague(kPenaltyFamily, league); }
inline std::string tournament(int league) { return ofLeague(kTournamentFamily, league); }
inline std::string hub(int league) { return ofLeague(kHubFamily, league); }
}  // namespace scene_name

}  // namespace tarvenia
