// The result panel's buttons: extra time, penalties and one continue button per league.
#include <string>

#include "match/global_game_manager.h"
#include "match/match_button_names.h"
#include "match/match_rules.h"
#include "match/match_state.h"
#include "match/pref_keys.h"
#include "platform/ui/screen_controller.h"
#include "platform/ui/tap_routing.h"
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

// Every row starts with the tap sound and the pulse, which blocks taps at once.
void acknowledge(GlobalGameManager& manager, GameObject& button) {
    manager.playSfx(manager.tapSfx);
    manager.animateButton(button);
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
Task extraTime(GlobalGameManager& manager, GameObject& button) {
    acknowledge(manager, button);
    if (!goalsEqual(manager.state())) return {};
    carryScore(manager, true);
    manager.game().loadScene(manager.scene().name());
    showCarriedScore(manager);
    Prefs& prefs = manager.game().prefs();
    prefs.setInt(keys::extratimeNumber, kIsExtraTime);
    prefs.setInt(keys::isPenalty, kNotPenaltyMatch);
    return {};
}

// The league's penalty scene; the shoot-out starts at 0 : 0.
Task penalties(GlobalGameManager& manager, GameObject& button) {
    acknowledge(manager, button);
    if (!goalsEqual(manager.state())) return {};
    carryScore(manager, false);
    Prefs& prefs = manager.game().prefs();
    prefs.setInt(keys::isPenalty, kIsPenaltyMatch);
    showCarriedScore(manager);
    int league = prefs.getInt(keys::tournamentType);
    if (prefs.getInt(keys::isTournament) == keys::leagueTournament && isLeague(league)) {
        prefs.setInt(keys::penaltyMode, league);
        manager.game().loadScene(scene_name::penalty(league));
    }
    return {};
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
    for (GameObject* button : {manager.BntExtraTime, manager.BtnPenalty})
        if (button) button->setColliderEnabled(false);
}

Task continueTournament(GlobalGameManager& manager, GameObject& button, int league) {
    acknowledge(manager, button);
    closeResultButtons(manager);
    recordLeaving(manager, league);
    manager.game().ads().showInterstitial();
    co_await waitSeconds(kLeaveDelay);
    manager.game().loadScene(scene_name::tournament(league));
    Prefs& prefs = manager.game().prefs();
    prefs.remove(keys::extratimeNumber);
    prefs.setInt(keys::isPenalty, kNotPenaltyMatch);
}

template <int League>
Task continueLeague(GlobalGameManager& manager, GameObject& button) {
    return continueTournament(manager, button, League);
}

constexpr TapRow<GlobalGameManager> kResultPanelRows[] = {
    {match_button::kExtraTime, extraTime},
    {match_button::kPenalty, penalties},
    {match_button::continueTournament(4), continueLeague<4>},
    {match_button::continueTournament(5), continueLeague<5>},
    {match_button::continueTournament(2), continueLeague<2>},
    {match_button::continueTournament(1), continueLeague<1>},
    {match_button::continueTournament(3), continueLeague<3>},
};
}  // namespace

Task GlobalGameManager::tapManager() { return routeTap(*this, kResultPanelRows); }

std::vector<std::string> GlobalGameManager::tapButtonNames() const { return rowNames(kResultPanelRows); }

// A drawn tournament match is played on, to extra time and then to penalties, before it is left.
std::optional<std::string> GlobalGameManager::mainPath() const {
    if (!state().gameIsFinished || !canTap) return std::nullopt;
    auto tappable = [](const GameObject* button) {
        return button && button->activeInHierarchy() && button->collider() && button->collider()->enabled;
    };
    for (const GameObject* button : {BntExtraTime, BtnPenalty})
        if (tappable(button)) return button->name();
    for (const GameObject* button : continueTournamentBtnLeague)
        if (tappable(button)) return button->name();
    return std::nullopt;
}

void GlobalGameManager::animateButton(GameObject& button) {
    startButtonPulse(*this, button, canTap, tap_family::matchFlow, buttonAnimationSpeed);
}

}  // namespace tarvenia
