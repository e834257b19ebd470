#include "match/game_summary_manager.h"

#include <string>

#include "match/match_rules.h"
#include "match/match_state.h"
#include "match/pref_keys.h"
#include "platform/game.h"
#include "match/team_pictures.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

namespace {
constexpr int kFriendly = 0;

void showNumber(GameObject* label, int value) {
    if (label && label->text()) label->text()->text = std::to_string(value);
}

// Only a win against the computer pays.
int coinsWon(const MatchState& match) {
    if (match.gameMode != kAgainstComputer) return 0;
    MatchVerdict verdict = verdictAgainstComputer(match.playerGoals, match.opponentGoals, match.goalLimit);
    return verdict.outcome == MatchOutcome::win ? winBonusCoins : 0;
}

struct SideFlag {
    int teamId;
    int fallbackTeamId;
};

// Shows the badge the side wore on the field, fallback included.
void showFlag(Game& game, GameObject* flag, const std::vector<std::string>& pictures, SideFlag side) {
    if (!flag || !flag->renderer()) return;
    flag->renderer()->picture = teamBadge(game, pictures, side.teamId, side.fallbackTeamId);
}

// With no id stored, the second side wore team 1 on the field; the panel shows the same.
SideFlag secondSideFlag(const Prefs& prefs) {
    if (prefs.getInt(keys::isTournament) != kFriendly)
        return {prefs.getInt(keys::opponentFlag, keys::defaultOpponentFlagForPlacement),
                keys::defaultOpponentFlagForPlacement};
    return {prefs.getInt(keys::player2Flag, keys::defaultPlayer2FlagForPlacement),
            keys::defaultPlayer2FlagForPlacement};
}
}  // namespace

// The panel is hidden during play, so this runs when the match has ended.
void GameSummaryManager::onStart() { showSummary(); }

void GameSummaryManager::showSummary() {
    availableFlags = availableTeamPictures(game());
    const Prefs& prefs = game().prefs();
    showFlag(game(), uiP1Flag, availableFlags,
             {prefs.getInt(keys::playerFlag, keys::defaultPlayerFlag), keys::defaultPlayerFlag});
    showFlag(game(), uiP2Flag, availableFlags, secondSideFlag(prefs));

    const MatchState& match = game().state<MatchState>();
    showNumber(uiP1Goals, match.playerGoals);
    showNumber(uiP2Goals, match.opponentGoals);
    showNumber(uiP1Pass, match.playerPasses);
    showNumber(uiP2Pass, match.opponentPasses);
    showNumber(uiP1Shoots, match.playerShoots);
    showNumber(uiP2Shoots, match.opponentShoots);
    showNumber(uiP1ShootsToGate, match.playerShootToGate);
    showNumber(uiP2ShootsToGate, match.opponentShootToGate);
    if (uiCoinsWon)
        showLabelText(uiCoinsWon, filledIn(lookUpText(game(), "summary_coins_won"), "{coins}",
                                           std::to_string(coinsWon(match))));
}

}  // namespace tarvenia
