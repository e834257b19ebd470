#pragma once
// The shoot-out's words on the field: whose kick it is, what to do now, which kick comes
// next and each side's goals so far. Hides what a
// shoot-out has no use for (the shot-time bars, the formation buttons) while one is played.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace tarvenia {

class PenaltyCaption : public Behaviour {
public:
    GameObject* titleText = nullptr;
    GameObject* kickCount = nullptr;       // which of the ten kicks comes next
    GameObject* firstSideName = nullptr;   // over the first side's lights
    GameObject* secondSideName = nullptr;  // over the second side's
    GameObject* firstSideTally = nullptr;  // each side's goals, beside its lights
    GameObject* secondSideTally = nullptr;
    GameObject* turnText = nullptr;  // "Your kick", "Keep goal!" or the kicking side's name
    GameObject* hintText = nullptr;  // how to kick or to keep goal
    GameObject* board = nullptr;     // the lights' board, shown only in a shoot-out
    std::vector<GameObject*> hiddenInShootout;

    void onStart() override;
    void update() override;

private:
    void showWhoseKick(bool firstSide);
    void showWords(const std::string& turn, const std::string& hint);
    void showCount(int penaltyRound);

    std::string yourKick_, keepGoal_, sideKicks_, hintKick_, hintKeep_, hintPlayerKeeps_, kickCount_, over_;
    std::string turn_, hint_;
    int shownRound_ = 0;
};

}  // namespace tarvenia
