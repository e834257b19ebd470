#include "teams/penalty_caption.h"

#include "match/match_state.h"
#include "platform/game.h"
#include "platform/ui/ui_text.h"
#include "teams/penalty_controller.h"

namespace tarvenia {

namespace {
constexpr const char* kNamePlaceholder = "{name}";

std::string withName(std::string text, const std::string& name) {
    if (auto at = text.find(kNamePlaceholder); at != std::string::npos)
        text.replace(at, std::string(kNamePlaceholder).size(), name);
    return text;
}

void showText(GameObject* label, const std::string& text) {
    if (label && label->text()) label->text()->text = text;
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
    showText(firstSideName, match.player1Name);
    showText(secondSideName, match.gameMode == kTwoPlayers ? match.player2Name : match.cpuName);
    yourKick_ = lookUpText(g, "penalty_your_kick");
    keepGoal_ = lookUpText(g, "penalty_keep_goal");
    sideKicks_ = lookUpText(g, "penalty_side_kicks");
    hintKick_ = lookUpText(g, "penalty_hint_kick");
    hintKeep_ = lookUpText(g, "penalty_hint_keep");
    hintPlayerKeeps_ = lookUpText(g, "penalty_hint_player_keeps");
}

// Against the computer the words speak to the player; two players read whose turn it is by name.
void PenaltyCaption::update() {
    const MatchState& match = game().state<MatchState>();
    if (!match.isPenaltyKick) return;
    bool firstSide = firstSideKicks(game().state<PenaltyState>().penaltyRound);
    std::string turn, hint;
    if (match.gameMode == kTwoPlayers) {
        turn = withName(sideKicks_, firstSide ? match.player1Name : match.player2Name);
        hint = firstSide ? hintKick_ : withName(hintPlayerKeeps_, match.player1Name);
    } else {
        turn = firstSide ? yourKick_ : keepGoal_;
        hint = firstSide ? hintKick_ : hintKeep_;
    }
    if (turn != turn_) showText(turnText, turn_ = turn);
    if (hint != hint_) showText(hintText, hint_ = hint);
}

}  // namespace tarvenia
