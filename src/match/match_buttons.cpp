// The result panel's buttons: extra time, penalties and one continue button per league.
#include <string>

#include "match/global_game_manager.h"
#include "match/match_button_names.h"
#include "match/match_rules.h"
#include "match/match_state.h"
#include "match/pref_keys.h"
#include "names/game_names.h"
#include "platform/game.h"

namespace tarvenia {

namespace {
constexpr double kLeaveDelay = 0.5;
constexpr int kIsExtraTime = 1;
constexpr int kIsPenaltyMatch = 1;
constexpr int kNotPenaltyMatch = 0;
constexpr int kDrawRecordedAsResult = 0;  // a draw left by continue counts as a match not won
constexpr int kLeftLostMatch = 1;

bool goalsEqual(const MatchState& match) { return match.playerGoals == match.opponentGoals; }

void showNumber(GameObject* label, int value) {
    if (label && label->text()) label->text()->text = std::to_string(value);
}

void carryScore(GlobalGameManager& manager, bool restoreInNextMatch) {
    MatchState& match = manager.state();
    match.exrtatime = restoreInNextMatch;
    match.playerGoalsExtra = match.playerGoals;
    match.opponentGoalsExtra = match.opponentGoals;
}

void showCarriedScore(GlobalGameManager& manager) {
    showNumber(manager.playerGoalsText, manager.state().playerGoalsExtra);
    showNumber(manager.opponentGoalsText, manager.state().opponentGoalsExtra);
}

// The same match scene again, starting from the drawn score.
void extraTime(GlobalGameManager& manager) {
    if (!goalsEqual(manager.state())) return;
    carryScore(manager, true);
    manager.game().loadScene(manager.scene().name());
    showCarriedScore(manager);
    Prefs& prefs = manager.game().prefs();
    prefs.setInt(keys::extratimeNumber, kIsExtraTime);
    prefs.setInt(keys::isPenalty, kNotPenaltyMatch);
}

// The league's penalty scene; the shoot-out starts at 0 : 0.
void penalties(GlobalGameManager& manager) {
    if (!goalsEqual(manager.state())) return;
    carryScore(manager, false);
    Prefs& prefs = manager.game().prefs();
    prefs.setInt(keys::isPenalty, kIsPenaltyMatch);
    showCarriedScore(manager);
    int league = prefs.getInt(keys::tournamentType);
    if (prefs.getInt(keys::isTournament) == keys::leagueTournament && isLeague(league)) {
        prefs.setInt(keys::penaltyMode, league);
        manager.game().loadScene(scene_name::penalty(league));
    }
}

// The match end stored a win or a loss already; a draw is stored here as a match not won, and
// a loss left this way is marked for the bracket.
void recordLeaving(GlobalGameManager& manager, int league) {
    const MatchState& match = manager.state();
    Prefs& prefs = manager.game().prefs();
    MatchOutcome outcome = continueOutcome(match.playerGoals, match.opponentGoals, match.goalLimit);
    if (outcome == MatchOutcome::draw && prefs.getInt(keys::isTournament) == keys::leagueTournament) {
        prefs.setInt(keys::torunamentMatchResult(league), kDrawRecordedAsResult);
        prefs.setInt(keys::torunamentLevel(league), levelAfterMatch(prefs.getInt(keys::torunamentLevel(league))));
    } else if (outcome == MatchOutcome::loss) {
        prefs.setInt(keys::khsertlmatch(league), kLeftLostMatch);
    }
}

// The match is left once: the panel's buttons take no further tap, so a second tap during
// the wait can neither record the result again nor start extra time.
void closeResultButtons(GlobalGameManager& manager) {
    for (GameObject* button : manager.continueTournamentBtnLeague)
        if (button) button->setColliderEnabled(false);
    for (GameObject* button : {manager.BntExtraTime, manager.BtnPenalty, manager.bntRestart, manager.resultMainMenu})
        if (button) button->setColliderEnabled(false);
}

// The bracket again once the wait is over; the match's own keys are cleared on the way out.
void continueTournament(GlobalGameManager& manager, int league) {
    manager.game().loadScene(scene_name::tournament(league));
    Prefs& prefs = manager.game().prefs();
    prefs.remove(keys::extratimeNumber);
    prefs.setInt(keys::isPenalty, kNotPenaltyMatch);
}

constexpr const char* kExtraTimeStep = "extraTime";
constexpr const char* kPenaltiesStep = "penalties";
constexpr const char* kLeaveStep = "leaveMatch";
constexpr const char* kContinueStep = "continueTournament";
constexpr const char* kCloseButtonsStep = "closeResultButtons";

ButtonRow continueRow(int league) {
    return {.button = match_button::continueTournament(league),
            .interstitial = Interstitial::Yes,
            .atTap = then::Handler{kLeaveStep, league},
            .wait = kLeaveDelay,
            .then = then::Handler{kContinueStep, league}};
}
}  // namespace

std::vector<ButtonRow> resultPanelRows() {
    return {
        {.button = match_button::kExtraTime, .then = then::Handler{kExtraTimeStep}},
        {.button = match_button::kPenalty, .then = then::Handler{kPenaltiesStep}},
        continueRow(4),
        continueRow(5),
        continueRow(2),
        continueRow(1),
        continueRow(3),
        // Leaves a finished friendly or shoot-out: the match end stored all there is to store.
        {.button = match_button::kMainMenu,
         .atTap = then::Handler{kCloseButtonsStep},
         .wait = kLeaveDelay,
         .then = then::LoadScene{scene_name::kMenu}},
    };
}

// A drawn tournament match is played on, to extra time and then to penalties, before it is left.
void GlobalGameManager::takeTapScreen() {
    TapScreen* taps = object().getBehaviour<TapScreen>();
    if (!taps) return;
    taps->handle(kExtraTimeStep, [this](int, GameObject&) { extraTime(*this); });
    taps->handle(kPenaltiesStep, [this](int, GameObject&) { penalties(*this); });
    taps->handle(kLeaveStep, [this](int league, GameObject&) {
        closeResultButtons(*this);
        recordLeaving(*this, league);
    });
    taps->handle(kCloseButtonsStep, [this](int, GameObject&) { closeResultButtons(*this); });
    taps->handle(kContinueStep, [this](int league, GameObject&) { continueTournament(*this, league); });
    std::vector<std::string> path = {match_button::kExtraTime, match_button::kPenalty};
    for (int league = 1; league <= int(match_button::kContinueTournament.size()); ++league)
        path.emplace_back(match_button::continueTournament(league));
    taps->setMainPath(std::move(path), [this] { return state().gameIsFinished; });
}

}  // namespace tarvenia
