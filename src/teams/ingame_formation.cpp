/*
 * Shows and changes the stored formation of the side that asked for the panel. Enabling it reads
 * both sides' formations and puts the tick on the requesting side's button; after that each update
 * looks for a released tap, moves the tick and stores the choice. The side is looked up afresh
 * from the shared FormationChangeRequest at every step, so it must be set before the panel is
 * enabled for the tick to start in the right place.
 */
#include "teams/ingame_formation.h"

#include <fmt/format.h>

#include "match/pref_keys.h"
#include "platform/ui/tap_routing.h"
#include "platform/game.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

namespace {
constexpr int kFirstSide = 1;
constexpr int kSecondSide = 2;
constexpr int kDefaultFormation = 0;
constexpr float kTickNearer = 1;  // the tick stands in front of the button it marks
}  // namespace

// Index 0 gives "BtnFormation-01". The zero is a fixed character, not padding, so index 9 would
// give "BtnFormation-010".
std::string formationButtonName(int formationIndex) { return fmt::format("BtnFormation-0{}", formationIndex + 1); }

int& IngameFormation::requestID() const { return game().state<FormationChangeRequest>().formationChangeRequestID; }

void IngameFormation::onEnable() { fetchFormations(); }

// Works while the match is frozen: it reads only this frame's input.
void IngameFormation::update() {
    touchManager();
    updateLabel();
}

void IngameFormation::fetchFormations() {
    Prefs& prefs = game().prefs();
    player1Formation = prefs.getInt(keys::playerFormation, kDefaultFormation);
    player2Formation = prefs.getInt(keys::player2Formation, kDefaultFormation);
    int side = requestID();
    game().log().info("formationChangeRequestID: {}", side);
    game().log().info("player1FormationID: {} | player2FormationID: {}", player1Formation, player2Formation);

    // With neither side asking, -1 fails the range check below and the tick is left as it was.
    int stored = side == kSecondSide ? player2Formation : side == kFirstSide ? player1Formation : -1;
    // A stored value outside the table marks no button.
    if (stored >= 0 && stored < kButtons && availableFormationButtons[stored])
        moveTickToPosition(availableFormationButtons[stored]->position());
}

void IngameFormation::touchManager() {
    GameObject* hit = tappedObject(scene(), TapForm::Release);
    if (!hit) return;
    for (int index = 0; index < kButtons; ++index) {
        // Buttons are recognised by object name, not by their place in availableFormationButtons,
        // so the scene's names must match formationButtonName.
        if (hit->name() != formationButtonName(index)) continue;
        moveTickToPosition(hit->position());
        saveNewFormationSetting(index);
        return;
    }
}

void IngameFormation::moveTickToPosition(Vec3 newPos) {
    if (!tickGo) return;
    tickGo->setActive(true);
    // A smaller z is nearer the camera: a button at z = -2 puts the tick at z = -3.
    tickGo->setPosition({newPos.x, newPos.y, newPos.z - kTickNearer});
}

void IngameFormation::saveNewFormationSetting(int newFormationID) {
    int side = requestID();
    // Any side other than 1 or 2 stores nothing. The player1Formation and player2Formation fields
    // keep their old values until fetchFormations runs again.
    if (side == kFirstSide) game().prefs().setInt(keys::playerFormation, newFormationID);
    if (side == kSecondSide) game().prefs().setInt(keys::player2Formation, newFormationID);
    game().log().info("New formation setting has been saved for Player {} | Formation ID: {}", side, newFormationID);
}

void IngameFormation::updateLabel() {
    showLabelText(requestByLabel, filledIn(lookUpText(game(), "formation_requested_by"), "{side}", std::to_string(requestID())));
}

}  // namespace tarvenia
