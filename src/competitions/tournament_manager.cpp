// The bracket screen's load: the team list, the stored level and the loss marker, then the
// bracket settled and shown up to the level reached, and the start button's caption.
#include "competitions/tournament_manager.h"

#include "competitions/bracket_slot.h"
#include "match/match_state.h"
#include "match/pref_keys.h"
#include "match/team_pictures.h"
#include "platform/game.h"

namespace tarvenia {

namespace {
constexpr int kPlayerWon = 1;
constexpr int kBadgeFallbackTeam = 0;
}  // namespace

// Gives back a reference, so callers both read and overwrite the league's level through it. Any
// number other than 1 to 4 lands on league 5's field.
int& TournamentLevels::ofLeague(int league) {
    switch (league) {
        case 1: return torunamentLevel_League_1;
        case 2: return torunamentLevel_League_2;
        case 3: return torunamentLevel_League_3;
        case 4: return torunamentLevel_League_4;
        default: return torunamentLevel_League_5;
    }
}

// The level lives in the game's process state, not in this object, so an assignment here is seen
// by every later step and leaves the store untouched.
int& TournamentManager::torunamentLevel() { return game().state<TournamentLevels>().ofLeague(league_); }

// The bracket object holds just the store reference and the league number, so a fresh one on each
// call sees whatever the previous one stored.
TournamentBracket TournamentManager::bracket() const { return TournamentBracket(game().prefs(), league_); }

// The order matters: the draw needs the size of the team list, and the level must be read before
// the loss marker is applied, since applying it deletes the stored level.
void TournamentManager::onLoad() {
    takeTapScreen();
    setShown(CupWin, false);
    // Every other caption is hidden first and the plain start caption shown, because showCaptions
    // only swaps captions when the level calls for a different one.
    for (GameObject* caption : {btnStartContinuText, btnStartExitText, btnStartFinishText, btnStarOhNoText})
        setShown(caption, false);
    setShown(btnStartText, true);
    game().ads().hideBanner();
    takeTeamList();
    readStoredLevel();
    // The level copied a line earlier survives this deletion, so a run left lost at level C still
    // shows its bracket up to C on this visit.
    if (bracket().applyLossMarker())
        game().log().info("The last match of league {} was left lost; this run ends here", league_);
    showBracket();
    logVisit();
}

// The configured list when there is one; else the screen's own, which becomes the configured one.
void TournamentManager::takeTeamList() {
    auto& config = game().state<GlobalConfigData>();
    if (config.availableTeams.empty()) {
        game().log().info("No team list was configured; the bracket uses its own {} teams", availableTeamsGame.size());
        config.availableTeams = availableTeamsGame;
    } else if (config.selectedTeamIndex >= 0 && std::size_t(config.selectedTeamIndex) < config.availableTeams.size()) {
        // The sign is tested before the cast: a negative index turned into an unsigned size would
        // become a huge number.
        game().log().info("Selected Team Texture: {}", config.availableTeams[std::size_t(config.selectedTeamIndex)]);
    }
    availableFlags = config.availableTeams;
}

// A level the bracket does not have (a damaged or hand-edited store) would leave the screen
// with nothing to offer: such a run starts afresh.
void TournamentManager::readStoredLevel() {
    TournamentBracket run = bracket();
    // Without a stored level, teams or results may still be lying in the store, so they are
    // deleted as well.
    if (!run.hasStoredLevel()) {
        torunamentLevel() = bracket_level::kA;
        resetTournamentSettings();
        return;
    }
    torunamentLevel() = run.storedLevel();
    if (!isBracketLevel(torunamentLevel())) {
        game().log().warn("Stored tournament level {} of league {} is out of range; a new run begins",
                          torunamentLevel(), league_);
        // Only the process copy is corrected here. A stored 7, for instance, becomes 0, and
        // showBracket's level A branch then deletes the stored run before drawing.
        torunamentLevel() = bracket_level::kA;
    }
}

// Level A deletes and redraws on every load, so a bracket becomes lasting only once its first
// match has moved the level on. The higher levels keep the stored draw. The default branch means
// level E, because readStoredLevel lets through 0 to 4 only.
void TournamentManager::showBracket() {
    switch (torunamentLevel()) {
        case bracket_level::kA:
            resetTournamentSettings();
            setLevelASettings();
            break;
        case bracket_level::kB: setLevelBSettings(); break;
        case bracket_level::kC: setLevelCSettings(); break;
        case bracket_level::kD: setLevelDSettings(); break;
        default: setLevelESettings(); break;
    }
    // Runs after the level's own step, since it reads the winners that step has just settled.
    markRoad(torunamentLevel());
    showCaptions();
}

void TournamentManager::resetTournamentSettings() { bracket().reset(); }

void TournamentManager::shuffleList(std::vector<int>& teams) { shuffleTeams(teams, game().random()); }

// The player's team is left out of the entrants and takes slot 0 on its own, so 15 others are
// needed. A list of 20 teams gives 19 entrants, of which the first 15 after the shuffle play.
void TournamentManager::setLevelASettings() {
    int playerTeam = game().prefs().getInt(keys::playerFlag, keys::defaultPlayerFlag);
    list = drawEntrants(int(availableFlags.size()), playerTeam);
    shuffleList(list);
    // On failure nothing has been stored, so the start button's collider is turned off rather than
    // offering a match without a draw.
    if (!bracket().store(playerTeam, list)) {
        game().log().error("A bracket needs 16 teams; the team list holds {}", availableFlags.size());
        if (btnStart) btnStart->setColliderEnabled(false);
    }
    showLevel(bracket_level::kA);
}

// Reaching level B means the round of 16 is over: its eight matches are settled first, which fills
// the eight slots shown at B. The flips are kept, so loading the screen again shows the same
// winners.
void TournamentManager::setLevelBSettings() {
    bracket().resolve(bracket_level::kA, game().random());
    for (int level = bracket_level::kA; level <= bracket_level::kB; ++level) showLevel(level);
}

void TournamentManager::setLevelCSettings() {
    // Settles the four matches of level B; level A's were settled on the way here and are only
    // shown.
    bracket().resolve(bracket_level::kB, game().random());
    for (int level = bracket_level::kA; level <= bracket_level::kC; ++level) showLevel(level);
}

void TournamentManager::setLevelDSettings() {
    // Settles the two matches of level C, which gives the two finalists.
    bracket().resolve(bracket_level::kC, game().random());
    for (int level = bracket_level::kA; level <= bracket_level::kD; ++level) showLevel(level);
}

// Nothing is left to flip: the final goes by the player's own result, from which the bracket works
// out the champion.
void TournamentManager::setLevelESettings() {
    for (int level = bracket_level::kA; level <= bracket_level::kE; ++level) showLevel(level);
    setShown(CupWin, true);
}

// The level indexes the table unchecked, so it must be 0 to 4. The table holds pointers to the
// members, and the reference returned stays valid as long as this screen does.
const std::vector<GameObject*>& TournamentManager::levelSlots(int level) const {
    const std::vector<GameObject*>* columns[] = {&LevelATeams, &LevelBTeams, &LevelCTeams, &LevelDTeams,
                                                 &LevelETeams};
    return *columns[level];
}

std::string TournamentManager::teamName(int team) {
    return teamBadge(game(), availableFlags, team, kBadgeFallbackTeam);
}

// Level A's slots are always on the screen; the later columns appear as the run gets to them.
void TournamentManager::showLevel(int level) {
    const std::vector<GameObject*>& slots = levelSlots(level);
    std::vector<int> teams = bracket().teamsAt(level);
    // Stops at the shorter of the two lists, so a column laid out with too few slots is filled as
    // far as it goes.
    for (std::size_t i = 0; i < slots.size() && i < teams.size(); ++i) {
        std::string badge = teamName(teams[i]);
        if (BracketSlot* slot = slots[i]->getBehaviour<BracketSlot>())
            slot->showTeam(badge, badge);
        else if (Renderer* r = slots[i]->renderer())
            r->picture = badge;
        if (level != bracket_level::kA) slots[i]->setActive(true);
    }
}

// The player's team wherever it stands, and every decided match's line to its winner.
void TournamentManager::markRoad(int shownLevel) {
    TournamentBracket run = bracket();
    // Slot 0 of level A is the player's by the way the draw is stored. The draw uses no team
    // twice, so comparing team ids finds the player at each level.
    const int playerTeam = run.teamsAt(bracket_level::kA).front();
    for (int level = bracket_level::kA; level <= shownLevel; ++level) {
        std::vector<int> teams = run.teamsAt(level);
        const std::vector<GameObject*>& slots = levelSlots(level);
        for (std::size_t i = 0; i < slots.size() && i < teams.size(); ++i) {
            BracketSlot* slot = slots[i]->getBehaviour<BracketSlot>();
            if (!slot) continue;
            bool players = teams[i] == playerTeam;
            slot->markPlayersRoad(players);
            // A match is decided once the run has passed its level: with level C shown, A and B
            // have winners and C does not. Slots 4 and 5 both belong to match 2, and the one whose
            // index equals the winning slot is marked.
            bool decided = level < shownLevel && level < bracket_level::kE;
            slot->markWinner(decided && run.winningSlot(level, int(i) / 2) == int(i), players);
        }
    }
}

// At level 0 the start caption stays whatever the result. At level 2 a result of 1 shows the
// continue caption and any other the exit one; at level 4 the choice is between finish and the
// lost final's caption.
void TournamentManager::showCaptions() {
    const int level = torunamentLevel();
    const bool won = bracket().lastResult() == kPlayerWon;
    GameObject* caption = btnStartText;
    if (level == bracket_level::kE)
        caption = won ? btnStartFinishText : btnStarOhNoText;
    else if (level > bracket_level::kA)
        caption = won ? btnStartContinuText : btnStartExitText;
    if (caption != btnStartText) {
        setShown(btnStartText, false);
        setShown(caption, true);
    }
    // In a lost run, and at level E, the start button itself leads out, so the separate exit is
    // hidden.
    if (level == bracket_level::kE || (level > bracket_level::kA && !won)) setShown(btnExit, false);
}

// The level logged is the process copy, while cups and result are read from the store after a loss
// marker has been applied.
void TournamentManager::logVisit() {
    TournamentBracket run = bracket();
    game().log().info("Tournament level reached in league {}: {}", league_, torunamentLevel());
    game().log().info("Cups won in league {}: {}", league_, run.cupsWon());
    game().log().info("Last tournament result in league {}: {}", league_, run.lastResult());
}

}  // namespace tarvenia
