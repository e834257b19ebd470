#include "match/game_summary_manager.h"

#include <string>

#include "match/match_state.h"
#include "match/pref_keys.h"
#include "platform/game.h"
#include "match/team_pictures.h"

namespace tarvenia {

namespace {
constexpr int kFriendly = 0;

void showNumber(GameObject* label, int value) {
    if (label && label->text()) label->text()->text = std::to_string(value);
}

// A stored team id outside the picture list leaves the flag as it is.
void showFlag(GameObject* flag, const std::vector<std::string>& pictures, int teamId) {
    if (!flag || !flag->renderer() || teamId < 0 || teamId >= int(pictures.size())) return;
    flag->renderer()->picture = pictures[std::size_t(teamId)];
}

int secondSideTeam(const Prefs& prefs) {
    if (prefs.getInt(keys::isTournament) != kFriendly)
        return prefs.getInt(keys::opponentFlag, keys::defaultOpponentFlagForSummary);
    return prefs.getInt(keys::player2Flag, keys::defaultPlayer2Flag);
}
}  // namespace

// The panel is hidden during play, so this runs when the match has ended.
void GameSummaryManager::onStart() { showSummary(); }

void GameSummaryManager::showSummary() {
    availableFlags = availableTeamPictures(game());
    const Prefs& prefs = game().prefs();
    showFlag(uiP1Flag, availableFlags, prefs.getInt(keys::playerFlag));
    showFlag(uiP2Flag, availableFlags, secondSideTeam(prefs));

    const MatchState& match = game().state<MatchState>();
    showNumber(uiP1Goals, match.playerGoals);
    showNumber(uiP2Goals, match.opponentGoals);
    showNumber(uiP1Pass, match.playerPasses);
    showNumber(uiP2Pass, match.opponentPasses);
    showNumber(uiP1Shoots, match.playerShoots);
    showNumber(uiP2Shoots, match.opponentShoots);
    showNumber(uiP1ShootsToGate, match.playerShootToGate);
    showNumber(uiP2ShootsToGate, match.opponentShootToGate);
}

}  // namespace tarvenia
