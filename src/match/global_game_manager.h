#pragma once
// The match controller: sets a match up from the stored settings, hands out turns and runs
// the shot timers, plays the shot and goal aftermath, counts the clock down, ends the match
// and routes the result panel's buttons. The match-wide values live in MatchState.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "match/match_events.h"
#include "match/match_state.h"
#include "match/penalty_events.h"
#include "platform/ui/tap_screen.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace tarvenia {

class Prefs;

// The result panel's tap table, in the order of the panel's design.
std::vector<ButtonRow> resultPanelRows();

// The match's own steps beside the result panel's tap screen (a TapScreen on the same object,
// added before it).
class GlobalGameManager : public Behaviour, public MatchEvents, public MatchFinish {
public:
    // Laid out by the scene builder.
    std::vector<GameObject*> playerUnits, player2Units, OpponentUnits;
    GameObject* p1FormationButton = nullptr;
    GameObject* p2FormationButton = nullptr;
    GameObject* p1TimeBar = nullptr;
    GameObject* p2TimeBar = nullptr;
    GameObject* goalPlane = nullptr;   // the goal banner template
    GameObject* ballTrail = nullptr;   // drawn behind the ball; hidden while it is reset
    const SoundClip* startWistle = nullptr;
    const SoundClip* finishWistle = nullptr;
    std::vector<const SoundClip*> goalSfx, goalHappenedSfx, crowdChants;
    GameObject* gameStatusPlane = nullptr;
    std::array<GameObject*, 5> continueTournamentBtnLeague{};  // leagues 1 to 5
    GameObject* BntExtraTime = nullptr;
    GameObject* BtnPenalty = nullptr;
    GameObject* bntRestart = nullptr;
    GameObject* resultMainMenu = nullptr;  // beside the restart button, and only with it
    GameObject* runOverText = nullptr;     // says a lost tournament match ended the run
    GameObject* statusTextureObject = nullptr;
    GameObject* outcomeText = nullptr;  // the outcome in words, over the result picture
    std::vector<std::string> statusModes;  // result pictures, see MatchOutcome
    GameObject* timeText = nullptr;
    GameObject* playerGoalsText = nullptr;
    GameObject* opponentGoalsText = nullptr;
    GameObject* playerOneName = nullptr;
    GameObject* playerTwoName = nullptr;
    Vec4 (*teamSettings)(int teamId) = nullptr;  // the team table: power, shot time, aim
    GameObject* penaltyController = nullptr;      // records the kicks of a shoot-out; none in a match scene

    // Found or set at load.
    std::vector<GameObject*> player2Team, cpuTeam;
    GameObject* playerAIController = nullptr;
    GameObject* opponentAIController = nullptr;
    GameObject* ball = nullptr;
    Vec3 ballStartingPosition{};
    float p1ShootTime = 0, p2ShootTime = 0;
    float p1TimeBarInitScale = 1, p1TimeBarCurrentScale = 1;
    float p2TimeBarInitScale = 1, p2TimeBarCurrentScale = 1;
    std::string remainingTime;
    int seconds = 0, minutes = 0;
    bool canPlayCrowdChants = true;

    void onLoad() override;
    void onStart() override;
    void update() override;

    MatchState& state() const;
    SidePlacement* playerPlacement() const;    // the human sides
    SidePlacement* computerPlacement() const;  // the computer's side

    // Set-up and modes.
    void manageGameModes();
    // Turns and shot timers.
    void roundTurnManager();
    void setNewRound(int side);
    void fillTimeBar(int side);
    void updateTimeBars();
    // Aftermath; the sequences run as tasks of `owner` (the shooter, or the ball for a goal).
    void managePostShoot(const std::string& shooter, GameObject& owner) override;
    void managePostGoal(const std::string& scorer, GameObject& owner) override;
    void playSfx(const SoundClip* sound);
    void playCrowdChants();
    // Clock and end of match.
    void manageGameStatus();
    void manageGameFinishState();
    // The shoot-out's end: sets gameIsFinished, then the end-of-match step.
    void finishMatch() override;
    // Penalty spots for the next kick, from `round`.
    void setDestinationForPenaltyMode();

private:
    void takeTapScreen();
    void setUpMatch();
    float teamShotTime(int teamId) const;
    void trimTeams();
    void checkPenaltyLeague(const Prefs& prefs);
    void recordPenaltyKick(const std::string& side, int result);
    void layOutResultPanel();
    int storedGameMode(const Prefs& prefs);
    Task kickOff();
    Task postShoot(std::string shooter);
    Task postGoal(std::string scorer);
    Task crowdChantLoop();
    void resetBall(Vec3 spot);
    void recordTournamentResult(int result);
    void handleTournamentDraw();
    void showContinueButton(int league);
    void arrangeResultButtons();

    bool finishRecorded_ = false;  // the end of a match is recorded once
};

}  // namespace tarvenia
