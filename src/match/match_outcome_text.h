#pragma once
// The result panel's headline: who won, in words, beside the result picture.
#include <string>

#include "match/match_rules.h"
#include "match/match_state.h"

namespace tarvenia {

class Game;

// "You win!", "CPU wins" or "Draw" against the computer; with two players the winning side's
// name, or "Draw". `outcome` is from the first side's view.
std::string outcomeHeadline(Game& game, const MatchState& match, MatchOutcome outcome);

}  // namespace tarvenia
