/*
 * Turns a match outcome into the headline by looking up a localised text, and for a two-player win
 * filling the winner's name into it.
 */
#include "match/match_outcome_text.h"

#include "platform/game.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

namespace {
std::string sideWins(Game& game, const std::string& name) {
    return filledIn(lookUpText(game, "result_side_wins"), "{name}", name);
}
}  // namespace

std::string outcomeHeadline(Game& game, const MatchState& match, MatchOutcome outcome) {
    // Draw goes first, since the later lines read anything that is not a win as the second side's
    // victory.
    if (outcome == MatchOutcome::draw) return lookUpText(game, "result_draw");
    if (match.gameMode == kTwoPlayers)
        return sideWins(game, outcome == MatchOutcome::win ? match.player1Name : match.player2Name);
    return lookUpText(game, outcome == MatchOutcome::win ? "result_you_win" : "result_cpu_wins");
}

}  // namespace tarvenia
