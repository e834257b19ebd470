/*
 * Puts the shoot-out's words on the field and keeps them in step with the shared PenaltyState.
 * onStart looks the phrases up once, and update then reads the round each frame and rewrites a
 * label only when its words or the round have changed. In an ordinary match the board is hidden
 * and update returns at once.
 */
#include "teams/penalty_caption.h"

#include <algorithm>
#include <string>

#include "match/match_state.h"
#include "platform/game.h"
#include "platform/ui/ui_text.h"
#include "teams/penalty_controller.h"

namespace tarvenia {

namespace {
std::string withName(const std::string& text, const std::string& name) { return filledIn(text, "{name}", name); }

// Misses are stored as 0, so kicks of 1, 0, 1 read as "2".
std::string goalsOf(const std::vector<int>& kicks) {
    return std::to_string(std::count(kicks.begin(), kicks.end(), 1));
}
}  // namespace

// After the match's set-up has decided whether this is a shoot-out at all.
void PenaltyCaption::onStart() {
    bool shootout = game().state<MatchState>().isPenaltyKick;
    // An ordinary match played in this scene shows none of the shoot-out's words.
    if (board) board->setActive(shootout);
    if (!shootout) return;
    for (GameObject* o : hiddenInShootout)
        if (o) o->setActive(false);
    Game& g = game();
    const MatchState& match = g.state<MatchState>();
    showText(titleText, lookUpText(g, "penalty_title"));
    showLabelText(firstSideName, match.player1Name);
    showLabelText(secondSideName, match.gameMode == kTwoPlayers ? match.player2Name : match.cpuName);
    yourKick_ = lookUpText(g, "penalty_your_kick");
    keepGoal_ = lookUpText(g, "penalty_keep_goal");
    sideKicks_ = lookUpText(g, "penalty_side_kicks");
    hintKick_ = lookUpText(g, "penalty_hint_kick");
    hintKeep_ = lookUpText(g, "penalty_hint_keep");
    hintPlayerKeeps_ = lookUpText(g, "penalty_hint_player_keeps");
    // The total is filled in once here, while "{kick}" stays in the text for showCount to fill
    // each round.
    kickCount_ = filledIn(lookUpText(g, "penalty_kick_count"), "{kicks}", std::to_string(kPenaltyKicks));
    over_ = lookUpText(g, "penalty_over");
}

void PenaltyCaption::update() {
    if (!game().state<MatchState>().isPenaltyKick) return;
    const PenaltyState& shootout = game().state<PenaltyState>();
    // The round passes ten only once the last kick is recorded, so these words stand until the
    // match ends.
    if (shootout.penaltyRound > kPenaltyKicks)
        showWords(over_, "");
    else
        showWhoseKick(firstSideKicks(shootout.penaltyRound));
    // shownRound_ starts at 0 and rounds at 1, so the first pass fills the count and both tallies.
    // Later the tallies follow the round alone, which works because recordKick raises it and
    // stores the result without a wait in between.
    if (shootout.penaltyRound == shownRound_) return;
    showCount(shootout.penaltyRound);
    showText(firstSideTally, goalsOf(shootout.p1ResultArray));
    showText(secondSideTally, goalsOf(shootout.p2ResultArray));
}

void PenaltyCaption::showWords(const std::string& turn, const std::string& hint) {
    // The assignment remembers the words while handing them to the label, which spares a rewrite
    // each frame.
    if (turn != turn_) showText(turnText, turn_ = turn);
    if (hint != hint_) showText(hintText, hint_ = hint);
}

// Against the computer the words speak to the player; two players read whose turn it is by name.
void PenaltyCaption::showWhoseKick(bool firstSide) {
    const MatchState& match = game().state<MatchState>();
    if (match.gameMode == kTwoPlayers)
        showWords(withName(sideKicks_, firstSide ? match.player1Name : match.player2Name),
                  firstSide ? hintKick_ : withName(hintPlayerKeeps_, match.player1Name));
    else
        showWords(firstSide ? yourKick_ : keepGoal_, firstSide ? hintKick_ : hintKeep_);
}

void PenaltyCaption::showCount(int penaltyRound) {
    shownRound_ = penaltyRound;
    // After the tenth kick the round is 11, and the count stays at 10.
    int kick = std::min(penaltyRound, kPenaltyKicks);
    showText(kickCount, filledIn(kickCount_, "{kick}", std::to_string(kick)));
}

}  // namespace tarvenia
