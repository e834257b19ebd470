// The bracket screen's tap table and keys: start the next match, take the cup or end a lost run;
// abandon the run; back to the menu; and, for developers, settle a match by key.
#include "competitions/tournament_manager.h"

#include "match/match_rules.h"
#include "match/match_state.h"
#include "match/pref_keys.h"
#include "names/game_names.h"
#include "platform/game.h"

namespace tarvenia {

namespace {
constexpr double kLeaveDelay = 0.5;
constexpr int kPlayerWon = 1;
constexpr int kPlayerLost = 0;
constexpr int kLastLevelSettledByKey = bracket_level::kC;  // W and L reach the final at most
// How much of the bracket the developer print shows: half of level A and of its winners.
constexpr int kPrintedTeams = 8;
constexpr int kPrintedWinnersA = 4;
constexpr int kPrintedWinnersB = 2;

// Past the draw, a last result other than a win means the run is lost and only the exit is left.
bool runLost(int level, int lastResult) {
    return level > bracket_level::kA && level <= bracket_level::kE && lastResult != kPlayerWon;
}

constexpr const char* kProcessStart = "processStart";
constexpr const char* kAskToAbandon = "askToAbandon";
}  // namespace

// Start plays the next match, takes the cup or ends a lost run; the exit asks, then abandons
// the run.
std::vector<ButtonRow> bracketRows() {
    return {
        {.button = tournament_button::kStart, .wait = kLeaveDelay, .then = then::Handler{kProcessStart}},
        {.button = tournament_button::kExit, .atTap = then::Handler{kAskToAbandon}},
    };
}

void TournamentManager::takeTapScreen() {
    taps_ = object().getBehaviour<TapScreen>();
    if (!taps_) return;
    taps_->handle(kProcessStart, [this](int, GameObject&) { processStart(); });
    taps_->handle(kAskToAbandon, [this](int, GameObject&) {
        if (abandonConfirm)
            setShown(abandonConfirm, true);
        else
            abandonRun();
    });
    // The start button, whatever its caption, while the screen stays.
    taps_->setMainPath({tournament_button::kStart});
}

// The reload and back keys come after the developer keys, so the back key has the last word.
void TournamentManager::update() {
    const InputState& input = game().input();
    const bool developer = game().settings().developerMode();
    if (developer) AdvanceInTournament();
    if (input.keyDown('R')) leaveFor(scene().name());
    if (input.keyDown(Key::Escape)) leaveFor(scene_name::kMenu);
    if (developer && input.keyDown('P')) printTeams();
}

void TournamentManager::leaveFor(const std::string& sceneName) {
    if (taps_) taps_->leaveFor(sceneName);
}

// Deleted before the scene changes, so the next visit draws a new bracket.
void TournamentManager::abandonRun() {
    resetTournamentSettings();
    startTask(menuAfterTheExitPulse());
}

Task TournamentManager::menuAfterTheExitPulse() {
    co_await waitSeconds(kLeaveDelay);
    leaveFor(scene_name::kMenu);
}

// A finished run (the cup taken or the run lost) offers nothing more, even when the scene it
// asked for never comes: the bracket it would play on is gone.
void TournamentManager::processStart() {
    if (runFinished_) return;
    TournamentBracket run = bracket();
    const int result = run.lastResult();
    if (auto match = run.nextMatch(torunamentLevel())) {
        handOver(*match);
        leaveFor(scene_name::match(league()));
    } else if (torunamentLevel() == bracket_level::kE && result == kPlayerWon) {
        run.payCup();
        game().log().info("League {} cup won: {} coins, {} cups in this league", league(), kCupCoins, run.cupsWon());
        torunamentLevel() = bracket_level::kA;
        runFinished_ = true;
        leaveFor(scene_name::kCupsTable);
    }
    // The caption of a lost run says exit for any result but a win, and so does the button.
    if (runLost(torunamentLevel(), result)) {
        game().log().info("we have lost brother");
        resetTournamentSettings();
        runFinished_ = true;
        leaveFor(scene_name::kMenu);
    }
}

// The match settings the match scene reads. The mode keys go along, so that a match started
// from league N's bracket is always recorded as league N's, however the bracket was reached.
void TournamentManager::handOver(const BracketMatch& match) {
    Prefs& prefs = game().prefs();
    prefs.setInt(keys::playerFlag, match.playerTeam);
    prefs.setInt(keys::opponentFlag, match.opponentTeam);
    const std::string playerName = teamName(match.playerTeam);
    const std::string opponentName = teamName(match.opponentTeam);
    prefs.setString(keys::player1Name, playerName);
    prefs.setString(keys::player2Name, opponentName);
    prefs.setString(keys::playerOpponent, opponentName);
    prefs.setInt(keys::gameMode, kAgainstComputer);
    prefs.setInt(keys::isTournament, keys::leagueTournament);
    prefs.setInt(keys::tournamentType, league());
    game().log().info("League {} tournament match: {} against {}", league(), playerName, opponentName);
}

void TournamentManager::AdvanceInTournament() {
    if (runFinished_ || torunamentLevel() > kLastLevelSettledByKey) return;
    const InputState& input = game().input();
    const bool win = input.keyDown('W');
    if (!win && !input.keyDown('L')) return;
    if (runLost(torunamentLevel(), bracket().lastResult())) return;  // no key plays a lost run on
    Prefs& prefs = game().prefs();
    prefs.setInt(keys::torunamentMatchResult(league()), win ? kPlayerWon : kPlayerLost);
    prefs.setInt(keys::torunamentLevel(league()), levelAfterMatch(prefs.getInt(keys::torunamentLevel(league()))));
    leaveFor(scene().name());
}

void TournamentManager::printTeams() {
    TournamentBracket run = bracket();
    std::vector<int> levelA = run.teamsAt(bracket_level::kA);
    for (int i = 0; i < kPrintedTeams; ++i) game().log().info("Team {} Flag Index = {}", i, levelA[std::size_t(i)]);
    std::vector<int> winnersA = run.teamsAt(bracket_level::kB);
    for (int m = 0; m < kPrintedWinnersA; ++m) game().log().info("Winners A {} Flag Index = {}", m, winnersA[std::size_t(m)]);
    std::vector<int> winnersB = run.teamsAt(bracket_level::kC);
    for (int m = 0; m < kPrintedWinnersB; ++m) game().log().info("Winners B {} Flag Index = {}", m, winnersB[std::size_t(m)]);
}

}  // namespace tarvenia
