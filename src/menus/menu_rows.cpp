/*
 * Builds rows of a tap table as plain data: the button, the keys to store, the wait and what
 * follows. Nothing is stored or loaded here; a row only describes it. Friendly, tournament and
 * penalty rows lead to the league's configuration scene, while the league-button row goes back to
 * the menu with its choice in the keys. Page rows carry a setting's name, which pages() pairs with
 * an address.
 */
#include "menus/menu_rows.h"

#include "match/match_state.h"
#include "match/pref_keys.h"
#include "names/game_names.h"

namespace tarvenia::menu_rows {

namespace {
constexpr int kNormalMatch = 0;
constexpr int kNoTournament = 0;
constexpr int kNotPenalty = 0;
constexpr int kPenalty = 1;
// What "PlayMode" holds in a penalty league: league 2's button has always stored 1, the others 4.
constexpr int kPenaltyPlayMode = 4;
constexpr int kLeague2PenaltyPlayMode = 1;
constexpr int kFromLeagueButtons = 4;  // "PenaltyModeLeague" after a league button

then::LoadScene toConfig(int league) { return {scene_name::config(league)}; }
}  // namespace

// Leaves out `playMode` and `soccerType`, so both keep their stored values until a row such as
// friendlyMatch writes them. No league appears in these keys, hence no parameter for it.
std::vector<KeyWrite> friendlyKeys() {
    return {{keys::gameMode, kAgainstComputer},
            {keys::isTournament, kNoTournament},
            {keys::isPenalty, kNotPenalty},
            {keys::penaltyModeLeague, keys::noPenaltyLeague}};
}

// `gameMode` goes into the first key only, so both modes of a league share one configuration
// scene.
ButtonRow friendlyMatch(std::string button, int gameMode, int league) {
    return {.button = std::move(button),
            .interstitial = Interstitial::Yes,
            .writes = {{keys::gameMode, gameMode},
                       {keys::playMode, kNormalMatch},
                       {keys::soccerType, league},
                       {keys::isTournament, kNoTournament},
                       {keys::isPenalty, kNotPenalty},
                       {keys::penaltyModeLeague, keys::noPenaltyLeague}},
            .wait = kMatchWait,
            .then = toConfig(league)};
}

// The league is written twice: for league 3 both `tournamentType` and `soccerType` become 3.
ButtonRow tournament(std::string button, int league) {
    return {.button = std::move(button),
            .interstitial = Interstitial::Yes,
            .writes = {{keys::gameMode, kAgainstComputer},
                       {keys::isTournament, keys::leagueTournament},
                       {keys::tournamentType, league},
                       {keys::soccerType, league},
                       {keys::isPenalty, kNotPenalty},
                       {keys::penaltyModeLeague, keys::noPenaltyLeague}},
            .wait = kMatchWait,
            .then = toConfig(league)};
}

// For league 2, `penaltyMode` and `penaltyModeLeague` get 2 while `playMode` gets 1; for league 3
// they get 3, 3 and 4. The row names no interstitial, so that field keeps its default.
ButtonRow penaltyLeague(std::string button, int league) {
    return {.button = std::move(button),
            .writes = {{keys::gameMode, kAgainstComputer},
                       {keys::isTournament, kNoTournament},
                       {keys::isPenalty, kPenalty},
                       {keys::penaltyMode, league},
                       {keys::playMode, league == 2 ? kLeague2PenaltyPlayMode : kPenaltyPlayMode},
                       {keys::penaltyModeLeague, league}},
            .wait = kMatchWait,
            .then = toConfig(league)};
}

// `penaltyModeLeague` gets 4 whichever league was chosen, the same value as in league 4's penalty
// row; `isPenalty` at 0 keeps the two apart.
ButtonRow leagueMatch(std::string button, int league) {
    return {.button = std::move(button),
            .writes = {{keys::gameMode, kAgainstComputer},
                       {keys::playMode, kNormalMatch},
                       {keys::soccerType, league},
                       {keys::isTournament, kNoTournament},
                       {keys::isPenalty, kNotPenalty},
                       {keys::penaltyModeLeague, kFromLeagueButtons}},
            .wait = kMatchWait,
            .then = then::LoadScene{scene_name::kMenu}};
}

// `setting` has to be one of the three names that pages() uses as keys; another name has no entry
// there.
ButtonRow openPage(std::string button, const char* setting, double wait) {
    return {.button = std::move(button), .wait = wait, .then = then::OpenPage{setting}};
}

ButtonRow load(std::string button, double wait, std::string scene) {
    return {.button = std::move(button), .wait = wait, .then = then::LoadScene{std::move(scene)}};
}

ButtonRow quit(std::string button, double wait) {
    return {.button = std::move(button), .wait = wait, .then = then::Quit{}};
}

std::map<std::string, std::string> pages(const Settings& settings) {
    const std::string store = settings.get(setting::kStoreAppPage);
    // An empty store address stays empty; with the identifier added it would no longer read as a
    // missing page. Nothing is put between the two parts: "store/" and "game" give "store/game",
    // so the address must bring its own separator.
    return {{setting::kStoreAppPage, store.empty() ? std::string() : store + settings.get(setting::kAppId)},
            {setting::kDeveloperPage, settings.get(setting::kDeveloperPage)},
            {setting::kPrivacyPage, settings.get(setting::kPrivacyPage)}};
}

}  // namespace tarvenia::menu_rows
