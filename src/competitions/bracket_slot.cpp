/*
 * Fills one place of the bracket picture and colours the lines around it. Parts that are not laid
 * out are skipped, so a place may lack a name, a ring or lines. The calls do not depend on each
 * other, and the slot remembers no result.
 */
#include "competitions/bracket_slot.h"

#include "platform/ui/ui_text.h"

namespace tarvenia {

namespace {
const Color kLineUndecided = Color::rgb(120, 134, 150, 0.55f);
const Color kLineWinner = Color::rgb(236, 240, 244);
const Color kLinePlayersRoad = Color::rgb(255, 196, 40);

void paint(GameObject* line, Color colour) {
    if (line && line->renderer()) line->renderer()->color = colour;
}
}  // namespace

void BracketSlot::showTeam(const std::string& badge, const std::string& name) {
    if (Renderer* r = object().renderer()) r->picture = badge;
    if (!nameLabel) return;
    nameLabel->setActive(true);
    if (auto* label = nameLabel->getBehaviour<TextTranslator>())
        label->setText(name);
    else if (nameLabel->text())
        nameLabel->text()->text = name;
}

void BracketSlot::markPlayersRoad(bool onRoad) {
    if (roadMarker) roadMarker->setActive(onRoad);
    paint(arrivalLine, onRoad ? kLinePlayersRoad : kLineWinner);
}

void BracketSlot::markWinner(bool won, bool playersTeam) {
    // Until the match is won, `playersTeam` makes no difference.
    Color colour = !won ? kLineUndecided : playersTeam ? kLinePlayersRoad : kLineWinner;
    for (GameObject* segment : winnerLine) paint(segment, colour);
}

}  // namespace tarvenia
