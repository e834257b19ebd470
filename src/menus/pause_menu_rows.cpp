// The pause controllers' button tables: one for the league variants PauseManager_1 to
// PauseManager_4, one for PauseManager. A press is routed the moment it goes down, with no
// pulse, no sound and no tap gate.
#include <string>
#include <vector>

#include "match/pref_keys.h"
#include "menus/pause_menu.h"
#include "platform/ui/tap_routing.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "teams/ingame_formation.h"

namespace tarvenia {

namespace {
constexpr int kFirstSide = 1;
constexpr int kSecondSide = 2;
constexpr int kNoTournament = 0;
// League 1's variant also restarts from the pause panel's restart button.
constexpr int kLeagueWithPanelRestart = 1;

using PauseAction = void (*)(PauseController&);
struct PauseRow {
    std::string name;
    PauseAction action;
    int leavesForLeague = kAllLeagues;  // a configuration or menu button belongs to one league
};

void requestInterstitial(PauseController& p) { p.game().ads().showInterstitial(); }
bool outsideTournaments(PauseController& p) {
    return p.game().prefs().getInt(keys::isTournament) == kNoTournament;
}

// League variants.
void leaguePauseButton(PauseController& p) {
    if (p.currentPage == Page::PAUSE) {
        p.showNames(true);
        p.UnPauseGame();
        setShown(p.RewardAdPlane, false);
    } else if (p.currentPage != Page::PLAY) {
        p.currentPage = Page::PLAY;
    } else {
        p.showNames(false);
        p.PauseGame();
    }
}

void leagueResume(PauseController& p) {
    if (p.currentPage != Page::PAUSE) return leaguePauseButton(p);
    p.showNames(true);
    p.UnPauseGame();
    p.game().log().debug("Resumed from the pause panel");
}

void leagueRestart(PauseController& p) {
    if (outsideTournaments(p)) requestInterstitial(p);
    p.showNames(true);
    p.UnPauseGame();
    p.reloadMatch();
}

template <int Side>
void leagueFormation(PauseController& p) {
    p.freezeForFormation(Side);
}

void leagueDone(PauseController& p) { p.resumeFromFormation(); }

void leagueConfig(PauseController& p) {
    requestInterstitial(p);
    p.leaveFor(scene_name::config(p.league()));
}

void toMenu(PauseController& p) { p.leaveFor(scene_name::kMenu); }

// PauseManager.
void pauseButton(PauseController& p) {
    if (p.currentPage == Page::PAUSE)
        p.UnPauseGame();
    else
        p.PauseGame();
}

void resume(PauseController& p) { p.togglePause(); }

void restart(PauseController& p) {
    p.UnPauseGame();
    p.reloadMatch();
}

void restartFromSummary(PauseController& p) {
    if (outsideTournaments(p)) requestInterstitial(p);
    restart(p);
}

// The panel shows over a running match here.
template <int Side>
void showFormationPanel(PauseController& p) {
    p.game().state<FormationChangeRequest>().formationChangeRequestID = Side;
    setShown(p.formationPlane, true);
}

void hideFormationPanel(PauseController& p) { setShown(p.formationPlane, false); }

template <int League>
void toConfig(PauseController& p) {
    p.leaveFor(scene_name::config(League));
}

// The pause panel's own formation buttons leave the pause and then open the panel as the
// HUD's buttons do, so pause_button::kFormationDone always comes back to a running match.
template <int Side>
void formationFromPausePanel(PauseController& p) {
    if (p.isLeagueVariant()) {
        p.showNames(true);
        p.UnPauseGame();
        p.freezeForFormation(Side);
    } else {
        p.UnPauseGame();
        showFormationPanel<Side>(p);
    }
}

std::vector<PauseRow> leagueRows(int league) {
    std::vector<PauseRow> rows = {
        {pause_button::kPause, leaguePauseButton},
        {pause_button::kResume, leagueResume},
        {pause_button::kRestartSummary, leagueRestart},
        {pause_button::kFirstSideFormation, leagueFormation<kFirstSide>},
        {pause_button::kSecondSideFormation, leagueFormation<kSecondSide>},
        {pause_button::kFormationDone, leagueDone},
        {pause_button::configButton(league, true), leagueConfig, league},
        {pause_button::menuButton(league), toMenu, league},
    };
    if (league == kLeagueWithPanelRestart) rows.push_back({pause_button::kRestart, leagueRestart});
    return rows;
}

std::vector<PauseRow> allLeagueRows() {
    return {
        {pause_button::kPause, pauseButton},
        {pause_button::kResume, resume},
        {pause_button::kRestart, restart},
        {pause_button::kRestartSummary, restartFromSummary},
        {pause_button::kFirstSideFormation, showFormationPanel<kFirstSide>},
        {pause_button::kSecondSideFormation, showFormationPanel<kSecondSide>},
        {pause_button::kFormationDone, hideFormationPanel},
        {pause_button::configButton(1, false), toConfig<1>, 1},
        {pause_button::configButton(2, false), toConfig<2>, 2},
        {pause_button::configButton(3, false), toConfig<3>, 3},
        {pause_button::configButton(4, false), toConfig<4>, 4},
        {pause_button::menuButton(1), toMenu, 1},
        {pause_button::menuButton(2), toMenu, 2},
        {pause_button::menuButton(3), toMenu, 3},
        {pause_button::menuButton(4), toMenu, 4},
    };
}

std::vector<PauseRow> rowsOf(const PauseController& p) {
    std::vector<PauseRow> rows = p.isLeagueVariant() ? leagueRows(p.league()) : allLeagueRows();
    rows.push_back({pause_button::formationButton(kFirstSide), formationFromPausePanel<kFirstSide>});
    rows.push_back({pause_button::formationButton(kSecondSide), formationFromPausePanel<kSecondSide>});
    return rows;
}
}  // namespace

void PauseController::touchManager() {
    GameObject* hit = tappedObject(scene(), TapForm::Press);
    if (!hit) return;
    for (const PauseRow& row : rowsOf(*this))
        if (row.name == hit->name()) return row.action(*this);
}

std::vector<std::string> PauseController::tapButtonNames() const {
    std::vector<std::string> names;
    for (const PauseRow& row : rowsOf(*this))
        if (row.leavesForLeague == kAllLeagues || row.leavesForLeague == panelLeague) names.push_back(row.name);
    return names;
}

std::optional<std::string> PauseController::mainPath() const {
    auto up = [](const GameObject* panel) { return panel && panel->activeInHierarchy(); };
    if (up(pausePlane)) return std::string(pause_button::kResume);
    if (up(formationPlane)) return std::string(pause_button::kFormationDone);
    return std::nullopt;
}

}  // namespace tarvenia
