#pragma once
// Every preference key the game reads or writes, in alphabetical order of its text
// (letter case ignored), with the defaults readers use when a key is absent.
// The texts are stored as they are, misspellings included: changing one would orphan saved data.
// Families take the league number 1..5 (written right after the fixed text) or an index
// appended with no separator and no padding.
#include <cstdint>
#include <string>

namespace tarvenia::keys {

// "_language" (string): language code.
inline constexpr const char* language = "_language";
inline constexpr const char* defaultLanguage = "en";
// "_language_index": position in the language chooser.
inline constexpr const char* languageIndex = "_language_index";

// "ConnexionCheck" (string): "Yes" or "No".
inline constexpr const char* connexionCheck = "ConnexionCheck";
// "Crashapp", "CrashTarveniaSoccer" (strings): "Yes" or "No", stored only.
inline constexpr const char* crashapp = "Crashapp";
inline constexpr const char* crashTarveniaSoccer = "CrashTarveniaSoccer";
// "CurrentDate": year in force at the last remote check.
inline constexpr const char* currentDate = "CurrentDate";

// "DateDeFermuture": closing year from the remote document.
inline constexpr const char* dateDeFermuture = "DateDeFermuture";

// "ExtratimeNumber": 1 while the current tournament match is the extra time of a draw.
inline constexpr const char* extratimeNumber = "ExtratimeNumber";

// "GameField": field look index.
inline constexpr const char* gameField = "GameField";
// "GameMode": 0 against the computer, 1 two players on one device.
inline constexpr const char* gameMode = "GameMode";
// "GamePlayersNumber": team size code, 1 four units, 2 three units, any other five.
inline constexpr const char* gamePlayersNumber = "GamePlayersNumber";
inline constexpr std::int32_t defaultGamePlayersNumber = 5;
// "GameTime": clock code, 0 is 180 s, 1 is 300 s, 2 is 480 s.
inline constexpr const char* gameTime = "GameTime";

// "IsPenalty": 1 penalty shoot-out.
inline constexpr const char* isPenalty = "IsPenalty";
// "IsTournament": 0 no tournament, 2 league tournament.
inline constexpr const char* isTournament = "IsTournament";
inline constexpr std::int32_t leagueTournament = 2;

// "khsertlmatch_" + N: 1 when the player left a lost tournament match.
std::string khsertlmatch(int league);

// "lastPlayTime": when the last free-coin prize was offered, in seconds from 1970-01-01 08:00 UTC
// (a 64-bit integer; 32-bit until 2038); its existence is tested.
inline constexpr const char* lastPlayTime = "lastPlayTime";
// "LeagueCupText_" + N: cups won in league N.
std::string leagueCupText(int league);

// "MatchResultsLevelA_League_" + N + m (m 0..7), "...LevelB..." (m 0..3), "...LevelC..." (m 0..1):
// 1 the upper slot of bracket match m won, 0 the lower.
std::string matchResultsLevelA(int league, int match);
std::string matchResultsLevelB(int league, int match);
std::string matchResultsLevelC(int league, int match);

// "NombreTotalups": cups won in leagues 1 to 4 together.
inline constexpr const char* nombreTotalups = "NombreTotalups";

// "opened" + suffix: 1 once the consent pop-up was shown; the plain "opened" has no suffix.
std::string opened(const std::string& suffix = "");
// "OpponentFlag": team id whose picture the computer's units wear.
inline constexpr const char* opponentFlag = "OpponentFlag";
inline constexpr std::int32_t defaultOpponentFlagForPlacement = 1;  // also what the result panel shows
// "OpponentFormation": the computer's formation index at kick-off.
inline constexpr const char* opponentFormation = "OpponentFormation";

// "PA#1" + suffix: 0 personalised ads, 1 non-personalised.
std::string pa1(const std::string& suffix);
// "PenaltyMode": league of the penalty scene to load.
inline constexpr const char* penaltyMode = "PenaltyMode";
// "PenaltyModeLeague": league 1..4 of a penalty league, 100 none.
inline constexpr const char* penaltyModeLeague = "PenaltyModeLeague";
inline constexpr std::int32_t noPenaltyLeague = 100;
// "Player1Name" (string): first side's name label.
inline constexpr const char* player1Name = "Player1Name";
inline constexpr const char* defaultPlayer1Name = "Player_1";
// "Player2Flag": team id of the second side and the rating row of the computer's shots.
inline constexpr const char* player2Flag = "Player2Flag";
inline constexpr std::int32_t defaultPlayer2Flag = 0;
inline constexpr std::int32_t defaultPlayer2FlagForPlacement = 1;  // the badge only, also on the result panel
// "Player2Formation": formation index of the second human side.
inline constexpr const char* player2Formation = "Player2Formation";
// "Player2Name" (string): second human side's name label.
inline constexpr const char* player2Name = "Player2Name";
inline constexpr const char* defaultPlayer2Name = "Player_2";
// "PlayerFlag": team id of the first side.
inline constexpr const char* playerFlag = "PlayerFlag";
inline constexpr std::int32_t defaultPlayerFlag = 0;
// "PlayerFormation": formation index of the first side.
inline constexpr const char* playerFormation = "PlayerFormation";
// "PlayerMoney": the coin balance; writers store the whole new balance.
inline constexpr const char* playerMoney = "PlayerMoney";
// "PlayerOpponent" (string): the computer side's name label.
inline constexpr const char* playerOpponent = "PlayerOpponent";
inline constexpr const char* defaultPlayerOpponent = "CPU";
// "PlayMode": 0 normal match, any other value a penalty league.
inline constexpr const char* playMode = "PlayMode";

// "shopFormation-" + index, "shopItem-" + i, "shopTeam-" + id: 1 bought.
std::string shopFormation(int formationIndex);
std::string shopItem(int item);
std::string shopTeam(int teamID);
// "ShowAds" (string): "Yes" or "No", stored only.
inline constexpr const char* showAds = "ShowAds";
// "SoccerType": league of a normal match.
inline constexpr const char* soccerType = "SoccerType";

// "torunamentLevel_League_" + N: tournament matches finished in the current run, 0..4.
std::string torunamentLevel(int league);
// "TorunamentMatchResult_League_" + N: 1 the player won the last tournament match, 0 not.
std::string torunamentMatchResult(int league);
// "TournamentTeams_League_" + N + i (i 0..15): team in level-A slot i.
std::string tournamentTeams(int league, int slot);
// "TournamentType": league of a tournament match.
inline constexpr const char* tournamentType = "TournamentType";
// "TournamentYear" (string): tournament-year label text.
inline constexpr const char* tournamentYear = "TournamentYear";

// "WinnersLevelA_League_" + N + m (m 0..7), "...LevelB..." (m 0..3), "...LevelC..." (m 0..1):
// winning team of bracket match m.
std::string winnersLevelA(int league, int match);
std::string winnersLevelB(int league, int match);
std::string winnersLevelC(int league, int match);

}  // namespace tarvenia::keys
