// The configuration screen's load and displays: which selectors a mode offers, the skip to a
// tournament under way, and what the team, formation and match-setting selectors show.
#include "menus/config_controller.h"

#include "match/game_options.h"
#include "match/pref_keys.h"
#include "menus/config_formation_preview.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "platform/ui/ui_widgets.h"

namespace tarvenia {

namespace {
constexpr int kFirstConfiguredLeague = 1;
constexpr int kLastConfiguredLeague = 4;  // league 5 has no configuration screen
constexpr int kPenaltyLeague = 1;
constexpr float kFreeMark = 1;  // the free flag of a team or formation row

// Wraps one counter into a list of `count` entries: past the end to 0, below 0 to the last.
void wrap(int& counter, std::size_t count) {
    const int last = int(count) - 1;
    if (counter > last) counter = 0;
    if (counter < 0) counter = last;
}

template <class List>
bool inList(const List& list, int index) {
    return index >= 0 && std::size_t(index) < list.size();
}
}  // namespace

bool isConfiguredLeague(int league) { return league >= kFirstConfiguredLeague && league <= kLastConfiguredLeague; }

struct ConfigController::SideView {
    int& teamCounter;
    int& formationCounter;
    GameObject* team;
    GameObject* name;
    GameObject* teamLock;
    GameObject* formationLock;
    GameObject* bars[3];  // power, shot time, aim: the first three values of the team's row
    GameObject* formationLabel;
    FormationPreview* formationPicture;
};

ConfigController::SideView ConfigController::sideView(int side) {
    if (side == 1)
        return {p1TeamCounter,    p1FormationCounter, p1Team,           Player1NameConfig, p1TeamLock,
                p1FormationLock,  {p1PowerBar, p1TimeBar, p1AimBar},    p1FormationLabel,  p1FormationPicture};
    return {p2TeamCounter,   p2FormationCounter, p2Team,           Player2NameConfig, p2TeamLock,
            p2FormationLock, {p2PowerBar, p2TimeBar, p2AimBar},    p2FormationLabel,  p2FormationPicture};
}

void ConfigController::onLoad() {
    takeTapScreen();
    game().ads().hideBanner();
    selectedFieldIndex = 0;
    openOnLastChoices();
    for (int side : {0, 1})
        if (GameObject* flag = sideView(side + 1).team) flagRestScale_[side] = flag->localScale();
    isTournamentMode = game().prefs().getInt(keys::isTournament);
    setShown(tournamentNote, false);
    showSelectors();
    if (skipToRunningTournament()) return;
    for (int side : {1, 2}) {
        showTeam(side);
        showFormation(side);
    }
    showMatchSettings();
}

// Tournaments and penalty leagues go back to the menu, friendlies by their own button; a
// penalty league has no formation, length or units to choose.
void ConfigController::showSelectors() {
    const bool tournament = isTournamentMode == keys::leagueTournament;
    setShown(BackButtonMenu, tournament);
    setShown(BackButtonPlayer, !tournament);
    const bool penalty = game().prefs().getInt(keys::isPenalty) == kPenaltyLeague;
    for (GameObject* selector : {p1FormationSel, p2FormationSel, timeSel, PlayersSel}) setShown(selector, !penalty);
    if (penalty) {
        setShown(BackButtonPlayer, false);
        setShown(BackButtonMenu, true);
    }
}

// A tournament whose first match is played goes straight back to its bracket; a new one asks
// only for the player's team and formation.
bool ConfigController::skipToRunningTournament() {
    if (isTournamentMode != keys::leagueTournament) return false;
    const int league = game().prefs().getInt(keys::tournamentType);
    if (isConfiguredLeague(league) && game().prefs().getInt(keys::torunamentLevel(league)) >= 1) {
        leaveFor(scene_name::tournament(league));
        return true;
    }
    for (GameObject* part : {p2TeamSel, p2FormationSel, timeSel, PlayersSel, Field, p2Panel, settingsPanel})
        setShown(part, false);
    setShown(tournamentNote, true);
    if (!isConfiguredLeague(league))
        game().log().error("A tournament of league {} has no bracket; the start button leads nowhere", league);
    return false;
}

// Only what was stored is restored; a choice that no longer exists wraps to the first entry.
void ConfigController::openOnLastChoices() {
    const Prefs& prefs = game().prefs();
    if (!readGameOptions(prefs).rememberMatch) return;
    auto restore = [&prefs](int& counter, const char* key) {
        if (prefs.has(key)) counter = prefs.getInt(key);
    };
    restore(p1TeamCounter, keys::playerFlag);
    restore(p2TeamCounter, keys::player2Flag);
    restore(p1FormationCounter, keys::playerFormation);
    restore(p2FormationCounter, keys::player2Formation);
    restore(timeCounter, keys::gameTime);
    restore(playersCounter, keys::gamePlayersNumber);
    restore(selectedFieldIndex, keys::gameField);
    fixCounterLengths();
}

void ConfigController::fixCounterLengths() {
    wrap(p1TeamCounter, availableTeams.size());
    wrap(p2TeamCounter, availableTeams.size());
    wrap(p1FormationCounter, availableFormations.size());
    wrap(p2FormationCounter, availableFormations.size());
    wrap(timeCounter, availableTimes.size());
    wrap(playersCounter, availablePlayers.size());
    wrap(selectedFieldIndex, availableFields.size());
}

void ConfigController::showTeam(int side) {
    SideView view = sideView(side);
    if (!inList(availableTeams, view.teamCounter)) return;
    const std::string& badge = availableTeams[std::size_t(view.teamCounter)];
    if (view.team && view.team->renderer()) view.team->renderer()->picture = badge;
    showLabelText(view.name, badge);
    Vec4 ratings = teamSettings ? teamSettings(view.teamCounter) : Vec4{};
    const float values[] = {ratings.x, ratings.y, ratings.z};
    for (int i = 0; i < 3; ++i)
        if (UiRatingBar* bar = view.bars[i] ? view.bars[i]->getBehaviour<UiRatingBar>() : nullptr)
            bar->setValue(values[i] / float(barScaleDivider));
    checkTeamLockState(view.teamLock, view.teamCounter);
}

void ConfigController::showFormation(int side) {
    SideView view = sideView(side);
    setLabel(view.formationLabel, availableFormations, view.formationCounter);
    if (view.formationPicture)
        view.formationPicture->show(view.formationCounter, FormationManager::unitsOnField(playersCounter));
    checkFormationLockState(view.formationLock, view.formationCounter);
}

void ConfigController::showMatchSettings() {
    setLabel(gameTimeLabel, availableTimes, timeCounter);
    setLabel(gamePlayersLabel, availablePlayers, playersCounter);
    if (fieldIcon && fieldIcon->renderer() && inList(availableFields, selectedFieldIndex))
        fieldIcon->renderer()->picture = availableFields[std::size_t(selectedFieldIndex)];
    setLabel(fieldLabel, availableFieldNames, selectedFieldIndex);
}

void ConfigController::setLabel(GameObject* label, const std::vector<UiCaption>& list, int index) {
    if (inList(list, index)) showLabelText(label, resolveCaption(game(), list[std::size_t(index)]));
}

void ConfigController::checkTeamLockState(GameObject* teamLock, int teamCounter) {
    const float free = teamSettings ? teamSettings(teamCounter).w : kFreeMark;
    setShown(teamLock, stillLocked(teamLock, teamCounter, free, keys::shopTeam(teamCounter),
                                   "Player has already purchased this team!"));
}

void ConfigController::checkFormationLockState(GameObject* formationLock, int formationCounter) {
    const float free = formationInfo ? formationInfo(formationCounter).y : kFreeMark;
    setShown(formationLock, stillLocked(formationLock, formationCounter, free, keys::shopFormation(formationCounter),
                                        "Player has already purchased this formation!"));
}

// Free entries are open; the others only once bought.
bool ConfigController::stillLocked(const GameObject* lock, int index, float freeFlag, const std::string& purchaseKey,
                                   const char* purchasedLine) {
    game().log().debug("Lock {}: index {}, free flag {}", lock ? lock->name() : "-", index, freeFlag);
    if (freeFlag == kFreeMark) return false;
    if (game().prefs().getInt(purchaseKey) != 1) return true;
    game().log().info("{}", purchasedLine);
    return false;
}

}  // namespace tarvenia
