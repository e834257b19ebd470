#pragma once
// The match-wide state every match controller reads: whose turn it is, the score, the
// flags that serialise the shot and goal sequences, the statistics. It lives in the game's
// process state, so the carried-over extra-time score and the clock length survive a reload.
#include <string>
#include <vector>

#include "platform/math.h"

namespace tarvenia {

// The two game modes, as stored under "GameMode".
inline constexpr int kAgainstComputer = 0;
inline constexpr int kTwoPlayers = 1;

// Leagues are numbered 1 to 5; keys and scene names carry the number.
inline constexpr int kFirstLeague = 1;
inline constexpr int kLastLeague = 5;
inline constexpr bool isLeague(int league) { return league >= kFirstLeague && league <= kLastLeague; }

// How long the pieces roll after a shot before the turn passes; the longer time while the stored
// penalty flag is set.
inline constexpr float kShotSettleSeconds = 1.1f;
inline constexpr float kPenaltyShotSettleSeconds = 2.0f;

struct MatchState {
    int gameMode = 0;  // 0 against the computer, 1 two players on one device
    bool isPenaltyKick = false;
    int round = 0;  // turn token: odd is the player's turn, anything else the opponent's
    bool playersTurn = false;
    bool opponentsTurn = false;
    std::string whosTurn;
    bool goalHappened = false;
    bool shootHappened = false;
    bool gameIsFinished = false;
    int goalLimit = 10;  // a side whose goals exceed this ends the match at once
    float gameTimer = 0;
    float gameTime = 0;
    float baseShootTime = 15;
    float maxDistance = 3;
    float timeStepToAdvanceRound = kShotSettleSeconds;
    int playerGoals = 0;
    int opponentGoals = 0;
    int playerGoalsExtra = 0;
    int opponentGoalsExtra = 0;
    bool exrtatime = false;
    int playerPasses = 0;
    int playerShoots = 0;
    int playerShootToGate = 0;
    int opponentPasses = 0;
    int opponentShoots = 0;
    int opponentShootToGate = 0;
    int PlayersNumber = 0;
    std::string player1Name = "Player_1";
    std::string player2Name = "Player_2";
    std::string cpuName = "CPU";
    Vec3 penaltyKickStartPosition{0, -1, -0.5f};
    Vec3 penaltyKickGKPosition{13, -1, -0.5f};
    Vec3 penaltyKickBallPosition{5, -1, -0.5f};
    Vec3 playerDestination{};
    Vec3 AIDestination{};

    // The two shooters' gates, written by the turn hand-over.
    bool canShoot = true;           // a human may release one shot
    bool opponentCanShoot = false;  // the computer may start one shot
};

// The team pictures shared by the configuration, tournament and match screens.
struct GlobalConfigData {
    std::vector<std::string> availableTeams;  // picture names, indexed by team id
    std::vector<std::string> opponentTeams;
    int selectedTeamIndex = 0;
    std::string selectedPlayerName;
};

}  // namespace tarvenia
