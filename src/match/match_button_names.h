#pragma once
// The names of the result panel's buttons that the match controller routes, shared by the
// scene builder that lays them out and the controller's tap table.
#include <array>

namespace tarvenia::match_button {

inline constexpr const char* kExtraTime = "BtnExtraTime";
inline constexpr const char* kPenalty = "BtnPenalty";
// Beside the restart button of a friendly's and a shoot-out's panel: back to the main menu.
inline constexpr const char* kMainMenu = "ResultMainMenu";

// One continue button per league, leagues 1 to 5.
inline constexpr std::array<const char*, 5> kContinueTournament = {
    "ContinueTournamentBtnLeague_1", "ContinueTournamentBtnLeague_2", "ContinueTournamentBtnLeague_3",
    "ContinueTournamentBtnLeague_4", "ContinueTournamentBtnLeague_5"};
inline constexpr const char* continueTournament(int league) { return kContinueTournament[league - 1]; }

}  // namespace tarvenia::match_button
