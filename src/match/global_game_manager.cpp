#include "match/global_game_manager.h"

#include "match/pref_keys.h"
#include "names/game_names.h"
#include "names/game_tags.h"
#include "platform/game.h"

namespace tarvenia {

namespace {
constexpr float kKickOffWhistleDelay = 1.5f;
const Vec3 kTournamentContinuePosition{10.262f, -8.9f, -4};
const Vec3 kBallStartingPosition{0, -0.81f, -0.7f};

// Clock lengths by the stored "GameTime" code.
float clockLength(int code, float previous) {
    switch (code) {
        case 0: return 180;
        case 1: return 300;
        case 2: return 480;
        // An unknown code keeps the last length; a fresh process has none, so it gets the default
        // rather than a 0 s clock that would end the match on its first frame.
        default: return previous > 0 ? previous : 180;
    }
}

constexpr int kNotPenalty = 0;
constexpr int kPenalty = 1;

bool knownPenaltyFlag(int flag) { return flag == kNotPenalty || flag == kPenalty; }
bool knownPenaltyLeague(int league) { return league == 0 || isLeague(league) || league == keys::noPenaltyLeague; }

void setShown(const std::vector<GameObject*>& objects, bool shown) {
    for (GameObject* o : objects) o->setActive(shown);
}
}  // namespace

MatchState& GlobalGameManager::state() const { return game().state<MatchState>(); }

SidePlacement* GlobalGameManager::playerPlacement() const { return sidePlacementOf(playerAIController); }

SidePlacement* GlobalGameManager::computerPlacement() const { return sidePlacementOf(opponentAIController); }

void GlobalGameManager::onLoad() {
    takeTapScreen();
    setUpMatch();
}

float GlobalGameManager::teamShotTime(int teamId) const { return teamSettings ? teamSettings(teamId).y : 0; }

// The set-up runs before any unit, team or ball takes its first step.
void GlobalGameManager::setUpMatch() {
    MatchState& s = state();
    Prefs& prefs = game().prefs();

    s.goalHappened = s.shootHappened = s.gameIsFinished = false;
    s.playerGoals = s.opponentGoals = 0;
    s.gameTime = 0;
    s.round = 1;
    canPlayCrowdChants = true;
    seconds = minutes = 0;
    s.playerPasses = s.playerShoots = s.playerShootToGate = 0;
    s.opponentPasses = s.opponentShoots = s.opponentShootToGate = 0;

    s.isPenaltyKick = prefs.getInt(keys::isPenalty) == 1;
    s.player1Name = prefs.getString(keys::player1Name, keys::defaultPlayer1Name);
    s.player2Name = prefs.getString(keys::player2Name, keys::defaultPlayer2Name);
    s.cpuName = prefs.getString(keys::playerOpponent, keys::defaultPlayerOpponent);
    s.PlayersNumber = prefs.getInt(keys::gamePlayersNumber, keys::defaultGamePlayersNumber);
    trimTeams();
    checkPenaltyLeague(prefs);
    setDestinationForPenaltyMode();

    p1ShootTime = s.baseShootTime + teamShotTime(prefs.getInt(keys::playerFlag));
    p2ShootTime = s.baseShootTime + teamShotTime(prefs.getInt(keys::player2Flag));
    layOutResultPanel();
    s.gameTimer = clockLength(prefs.getInt(keys::gameTime), s.gameTimer);

    if (!s.isPenaltyKick) {
        p1TimeBarInitScale = p1TimeBarCurrentScale = p1TimeBar->localScale().x;
        p2TimeBarInitScale = p2TimeBarCurrentScale = p2TimeBar->localScale().x;
        p1TimeBar->setLocalScale({1, 1, 1});
        p2TimeBar->setLocalScale({1, 1, 1});
    }
    s.gameMode = storedGameMode(prefs);
    playerAIController = scene().findWithTag(tag::kPlayerAI);
    opponentAIController = scene().findWithTag(tag::kOpponentAI);
    ball = scene().findWithTag(tag::kBall);
    ballStartingPosition = kBallStartingPosition;
    manageGameModes();
}

// A penalty league's own scene is a shoot-out whatever "IsPenalty" says. Values no screen
// stores are read as "no penalty", with a word in the log.
void GlobalGameManager::checkPenaltyLeague(const Prefs& prefs) {
    int flag = prefs.getInt(keys::isPenalty);
    if (!knownPenaltyFlag(flag)) game().log().warn("Stored IsPenalty {} is neither 0 nor 1; read as 0", flag);
    int penaltyLeague = prefs.getInt(keys::penaltyModeLeague);
    if (!knownPenaltyLeague(penaltyLeague))
        game().log().warn("Stored PenaltyModeLeague {} names no league: not a penalty league", penaltyLeague);
    if (isLeague(penaltyLeague) && scene().name() == scene_name::penalty(penaltyLeague))
        state().isPenaltyKick = true;
    // Only a scene with a shoot-out board can count kicks to an end; anywhere else a stored
    // penalty flag would leave a match without a clock that never finishes.
    if (state().isPenaltyKick && !penaltyController) {
        game().log().warn("\"{}\" holds no shoot-out: IsPenalty 1 is played as an ordinary match", scene().name());
        state().isPenaltyKick = false;
    }
}

// A mode we do not know would leave both opponents on the field and no one to judge the result:
// such a match is played against the computer.
int GlobalGameManager::storedGameMode(const Prefs& prefs) {
    int mode = prefs.has(keys::gameMode) ? prefs.getInt(keys::gameMode) : kAgainstComputer;
    if (mode == kAgainstComputer || mode == kTwoPlayers) return mode;
    game().log().warn("Unknown game mode {}; playing against the computer", mode);
    return kAgainstComputer;
}

// Four units a side for code 1, three for code 2, else five (a penalty match keeps its layout).
void GlobalGameManager::trimTeams() {
    const MatchState& s = state();
    bool smallTeams = s.PlayersNumber == 1 || s.PlayersNumber == 2;
    if (s.isPenaltyKick && !smallTeams) return;
    bool buttons = true;
    for (auto* units : {&playerUnits, &player2Units, &OpponentUnits}) {
        if (units->size() < 5) continue;
        if (s.PlayersNumber == 1) {
            (*units)[4]->setActive(false);
            buttons = false;
        } else if (s.PlayersNumber == 2) {
            (*units)[3]->setActive(false);
            (*units)[4]->setActive(false);
            buttons = false;
        } else {
            (*units)[3]->setActive(true);
            (*units)[4]->setActive(true);
        }
    }
    setShown(p1FormationButton, buttons);
    setShown(p2FormationButton, buttons);
}

void GlobalGameManager::layOutResultPanel() {
    setShown(gameStatusPlane, false);
    setShown(runOverText, false);
    for (GameObject* b : continueTournamentBtnLeague) setShown(b, false);
    int tournament = game().prefs().getInt(keys::isTournament);
    if (tournament == 1 || tournament == 2) {
        setShown(bntRestart, false);
        for (GameObject* b : continueTournamentBtnLeague)
            if (b) b->setPosition(kTournamentContinuePosition);
    } else {
        setShown(bntRestart, true);
    }
    setShown(resultMainMenu, bntRestart && bntRestart->activeSelf());
}

void GlobalGameManager::manageGameModes() {
    MatchState& s = state();
    if (s.gameMode == kTwoPlayers) {
        cpuTeam = scene().findAllWithTag(side::kOpponent);
        setShown(cpuTeam, false);
        setShown(opponentAIController, false);
    } else if (s.gameMode == kAgainstComputer) {
        player2Team = scene().findAllWithTag(side::kPlayer2);
        setShown(player2Team, false);
        if (!s.isPenaltyKick) setShown(p2FormationButton, false);
    }
}

void GlobalGameManager::setDestinationForPenaltyMode() {
    MatchState& s = state();
    bool playerKicks = s.round % 2 != 0;
    s.playerDestination = playerKicks ? s.penaltyKickStartPosition : s.penaltyKickGKPosition;
    s.AIDestination = playerKicks ? s.penaltyKickGKPosition : s.penaltyKickStartPosition;
    game().log().debug("playerDestination: ({}, {}, {}) - & AIDestination: ({}, {}, {})", s.playerDestination.x,
                       s.playerDestination.y, s.playerDestination.z, s.AIDestination.x, s.AIDestination.y,
                       s.AIDestination.z);
}

void GlobalGameManager::onStart() { startTask(kickOff()); }

Task GlobalGameManager::kickOff() {
    roundTurnManager();
    co_await waitSeconds(kKickOffWhistleDelay);
    playSfx(startWistle);
}

// The per-frame step: result-panel taps, the clock and the shot timers, the crowd.
void GlobalGameManager::update() {
    if (!state().gameIsFinished) {
        manageGameStatus();
        if (!state().isPenaltyKick) updateTimeBars();
    }
    playCrowdChants();
}

}  // namespace tarvenia
