// The pause controllers' button tables: one for the league variants PauseManager_1 to
// PauseManager_4, one for PauseManager. A press is routed the moment it goes down, with no
// pulse, no sound and no tap gate.
#include <string>
#include <vector>

#include "match/pref_keys.h"
#include "menus/options_controller.h"
#include "menus/pause_menu.h"
#include "names/game_names.h"
#include "online/online_play.h"
#include "platform/game.h"
#include "teams/ingame_formation.h"

namespace tarvenia {

namespace {
constexpr int kFirstSide = 1;
constexpr int kSecondSide = 2;
constexpr int kNoTournament = 0;
// League 1's variant also restarts from the pause panel's restart button.
constexpr int kLeagueWithPanelRestart = 1;
constexpr int kLeaguesOnPanel = 4;  // the leagues with configuration screens

void requestInterstitial(PauseController& p) { p.game().ads().showInterstitial(); }
bool outsideTournaments(PauseController& p) {
    return p.game().prefs().getInt(keys::isTournament) == kNoTournament;
}

// League variants.
void leaguePauseButton(PauseController& p, int) {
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

void leagueResume(PauseController& p, int) {
    if (p.currentPage != Page::PAUSE) return leaguePauseButton(p, 0);
    p.showNames(true);
    p.UnPauseGame();
    p.game().log().debug("Resumed from the pause panel");
}

void leagueRestart(PauseController& p, int) {
    if (outsideTournaments(p)) requestInterstitial(p);
    p.showNames(true);
    p.UnPauseGame();
    p.reloadMatch();
}

void leagueFormation(PauseController& p, int side) { p.freezeForFormation(side); }

void leagueDone(PauseController& p, int) { p.resumeFromFormation(); }

void leagueConfig(PauseController& p, int) {
    requestInterstitial(p);
    p.leaveFor(scene_name::config(p.league()));
}

void askForLeagueConfig(PauseController& p, int) { p.askForMatchSettings(p.league()); }

void toMenu(PauseController& p, int) { p.leaveFor(scene_name::kMenu); }

// PauseManager.
void pauseButton(PauseController& p, int) {
    if (p.currentPage == Page::PAUSE)
        p.UnPauseGame();
    else
        p.PauseGame();
}

void resume(PauseController& p, int) { p.togglePause(); }

void restart(PauseController& p, int) {
    p.UnPauseGame();
    p.reloadMatch();
}

// The pause panel's restart, where the scene has no restart gate to answer it.
void panelRestart(PauseController& p, int) {
    if (p.restartGated) return;
    if (p.isLeagueVariant())
        leagueRestart(p, 0);
    else
        restart(p, 0);
}

void restartFromSummary(PauseController& p, int) {
    if (outsideTournaments(p)) requestInterstitial(p);
    restart(p, 0);
}

// The panel shows over a running match here.
void showFormationPanel(PauseController& p, int side) {
    p.game().state<FormationChangeRequest>().formationChangeRequestID = side;
    setShown(p.formationPlane, true);
}

void hideFormationPanel(PauseController& p, int) { setShown(p.formationPlane, false); }

void toConfig(PauseController& p, int league) { p.leaveFor(scene_name::config(league)); }

void askForConfig(PauseController& p, int league) { p.askForMatchSettings(league); }

// The pause panel's own formation buttons leave the pause and then open the panel as the
// HUD's buttons do, so pause_button::kFormationDone always comes back to a running match.
void formationFromPausePanel(PauseController& p, int side) {
    if (p.isLeagueVariant()) {
        p.showNames(true);
        p.UnPauseGame();
        p.freezeForFormation(side);
    } else {
        p.UnPauseGame();
        showFormationPanel(p, side);
    }
}

// The options open over the paused match, which stays paused under them.
void openOptions(PauseController& p, int) {
    if (p.options) p.options->open();
}

// Online: only this copy's own player leaves; the same tap replayed from the other player's
// input is theirs, and their copy says so.
void leaveOnlineMatch(PauseController& p, int) {
    OnlinePlay& online = p.game().state<OnlinePlay>();
    if (online.active && online.ownInput) online.leaveAsked = true;
}

using PauseStep = void (*)(PauseController&, int);
struct NamedStep {
    const char* name;
    PauseStep step;
};
constexpr NamedStep kSteps[] = {
    {"leaguePauseButton", leaguePauseButton},
    {"leagueResume", leagueResume},
    {"leagueRestart", leagueRestart},
    {"leagueFormation", leagueFormation},
    {"leagueDone", leagueDone},
    {"askForLeagueConfig", askForLeagueConfig},
    {"toMenu", toMenu},
    {"pauseButton", pauseButton},
    {"resume", resume},
    {"panelRestart", panelRestart},
    {"restartFromSummary", restartFromSummary},
    {"showFormationPanel", showFormationPanel},
    {"hideFormationPanel", hideFormationPanel},
    {"askForConfig", askForConfig},
    {"formationFromPausePanel", formationFromPausePanel},
    {"openOptions", openOptions},
    {"leaveOnlineMatch", leaveOnlineMatch},
};

ButtonRow press(std::string button, const char* step, int arg = 0, bool laidOut = true) {
    return {.button = std::move(button), .then = then::Handler{step, arg}, .laidOut = laidOut};
}

std::vector<ButtonRow> leagueRows(int league) {
    std::vector<ButtonRow> rows = {
        press(pause_button::kPause, "leaguePauseButton"),
        press(pause_button::kResume, "leagueResume"),
        press(pause_button::kRestartSummary, "leagueRestart"),
        press(pause_button::kFirstSideFormation, "leagueFormation", kFirstSide),
        press(pause_button::kSecondSideFormation, "leagueFormation", kSecondSide),
        press(pause_button::kFormationDone, "leagueDone"),
        press(pause_button::configButton(league, true), "askForLeagueConfig"),
        press(pause_button::menuButton(league), "toMenu"),
    };
    if (league == kLeagueWithPanelRestart) rows.push_back(press(pause_button::kRestart, "panelRestart"));
    return rows;
}

// This variant knows every league's configuration and menu buttons; a scene lays out one pair.
std::vector<ButtonRow> allLeagueRows(int panelLeague) {
    std::vector<ButtonRow> rows = {
        press(pause_button::kPause, "pauseButton"),
        press(pause_button::kResume, "resume"),
        press(pause_button::kRestart, "panelRestart"),
        press(pause_button::kRestartSummary, "restartFromSummary"),
        press(pause_button::kFirstSideFormation, "showFormationPanel", kFirstSide),
        press(pause_button::kSecondSideFormation, "showFormationPanel", kSecondSide),
        press(pause_button::kFormationDone, "hideFormationPanel"),
    };
    for (int league = 1; league <= kLeaguesOnPanel; ++league)
        rows.push_back(press(pause_button::configButton(league, false), "askForConfig", league, league == panelLeague));
    for (int league = 1; league <= kLeaguesOnPanel; ++league)
        rows.push_back(press(pause_button::menuButton(league), "toMenu", league, league == panelLeague));
    return rows;
}
}  // namespace

std::vector<ButtonRow> pauseRows(int variant, int panelLeague) {
    std::vector<ButtonRow> rows = variant == kAllLeagues ? allLeagueRows(panelLeague) : leagueRows(variant);
    rows.push_back(press(pause_button::formationButton(kFirstSide), "formationFromPausePanel", kFirstSide));
    rows.push_back(press(pause_button::formationButton(kSecondSide), "formationFromPausePanel", kSecondSide));
    rows.push_back(press(pause_button::kOptions, "openOptions"));
    return rows;
}

// The match stays frozen behind the question; "No" leaves the pause panel as it was.
void PauseController::askForMatchSettings(int league) {
    settingsLeague_ = league;
    if (matchSettingsConfirm)
        setShown(matchSettingsConfirm, true);
    else
        leaveForMatchSettings();
}

void PauseController::leaveForMatchSettings() {
    if (isLeagueVariant())
        leagueConfig(*this, league());
    else
        toConfig(*this, settingsLeague_);
}

void PauseController::formationDone() {
    if (isLeagueVariant())
        leagueDone(*this, 0);
    else
        hideFormationPanel(*this, 0);
}

bool FormationPanelBackKey::takesBackKey() const {
    return pause && !(pause->pausePlane && pause->pausePlane->activeSelf());
}

bool FormationPanelBackKey::onBackKey() {
    pause->formationDone();
    return true;
}
ButtonRow leaveMatchRow() { return press(pause_button::kLeaveMatch, "leaveOnlineMatch"); }

void PauseController::takeTapScreen() {
    TapScreen* taps = object().getBehaviour<TapScreen>();
    if (!taps) return;
    for (const NamedStep& named : kSteps)
        taps->handle(named.name, [this, step = named.step](int arg, GameObject&) { step(*this, arg); });
    // Back to the match: the open panel's way out.
    taps->setMainPath({pause_button::kResume, pause_button::kFormationDone});
}

}  // namespace tarvenia
