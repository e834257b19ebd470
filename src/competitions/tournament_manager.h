#pragma once
// The bracket screen of a league: shows the league's knock-out bracket as the store holds it,
// settles the level just finished, and starts the next match, takes the cup or ends a lost run.
// One class for the five leagues; TournamentManagerLeague_1 to _5 name it with their league.
#include <string>
#include <vector>

#include "competitions/tournament_bracket.h"
#include "platform/ui/tap_screen.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace tarvenia {

// The screen's buttons, shared by its builder and its tap table.
namespace tournament_button {
inline constexpr const char* kStart = "BtnStart";
inline constexpr const char* kExit = "BtnExit";
// The question the exit asks first; its buttons are its name + "Yes" and + "No".
inline constexpr const char* kAbandonConfirm = "AbandonConfirm";
}  // namespace tournament_button

// The stored level each league's bracket screen read when it last loaded, kept for the
// screen's decisions; the run's next step is taken from this value, not from a fresh read.
struct TournamentLevels {
    int torunamentLevel_League_1 = 0;
    int torunamentLevel_League_2 = 0;
    int torunamentLevel_League_3 = 0;
    int torunamentLevel_League_4 = 0;
    int torunamentLevel_League_5 = 0;
    int& ofLeague(int league);
};

// The bracket's tap table, in the order of the screen's design.
std::vector<ButtonRow> bracketRows();

// The bracket's own steps beside its tap screen (a TapScreen on the same object, added before it).
class TournamentManager : public Behaviour {
public:
    explicit TournamentManager(int league) : league_(league) {}

    // Laid out by the scene builder: the badge slots of levels A to E (16, 8, 4, 2, 1).
    std::vector<GameObject*> LevelATeams, LevelBTeams, LevelCTeams, LevelDTeams, LevelETeams;
    GameObject* btnStart = nullptr;
    // The start button's captions; exactly one shows at a time.
    GameObject* btnStartText = nullptr;         // a new run
    GameObject* btnStartContinuText = nullptr;  // the last match was won
    GameObject* btnStartExitText = nullptr;     // the run is lost
    GameObject* btnStartFinishText = nullptr;   // the final was won
    GameObject* btnStarOhNoText = nullptr;      // the final was lost
    GameObject* btnExit = nullptr;
    // Asks once before the exit throws the run away; without it the exit abandons at once.
    GameObject* abandonConfirm = nullptr;
    GameObject* CupWin = nullptr;
    std::vector<std::string> availableTeamsGame;  // used when no team list was configured

    std::vector<int> list;                    // the draw's working list
    std::vector<std::string> availableFlags;  // the team list in use: badge names by team id

    int league() const { return league_; }
    // This league's process-wide level.
    int& torunamentLevel();
    TournamentBracket bracket() const;

    void onLoad() override;
    void update() override;

    void resetTournamentSettings();
    void setLevelASettings();
    void setLevelBSettings();
    void setLevelCSettings();
    void setLevelDSettings();
    void setLevelESettings();
    void shuffleList(std::vector<int>& teams);
    // The start button: the next match, the cup, or the end of a lost run.
    void processStart();
    // Developer keys W and L: win or lose the current match without playing it.
    void AdvanceInTournament();
    // Developer key P: the bracket in the log.
    void printTeams();

    // Leaving for another scene: the screen offers nothing more to tap.
    void leaveFor(const std::string& sceneName);
    // The exit's question answered yes: the run is deleted at once, the menu follows.
    void abandonRun();

private:
    void takeTapScreen();
    Task menuAfterTheExitPulse();
    void takeTeamList();
    void readStoredLevel();
    void showBracket();
    void showCaptions();
    const std::vector<GameObject*>& levelSlots(int level) const;
    void showLevel(int level);
    void markRoad(int shownLevel);
    void handOver(const BracketMatch& match);
    std::string teamName(int team);
    void logVisit();

    int league_;
    TapScreen* taps_ = nullptr;
    bool runFinished_ = false;
};

template <int League>
class TournamentManagerLeague : public TournamentManager {
public:
    TournamentManagerLeague() : TournamentManager(League) {}
};

using TournamentManagerLeague_1 = TournamentManagerLeague<1>;
using TournamentManagerLeague_2 = TournamentManagerLeague<2>;
using TournamentManagerLeague_3 = TournamentManagerLeague<3>;
using TournamentManagerLeague_4 = TournamentManagerLeague<4>;
using TournamentManagerLeague_5 = TournamentManagerLeague<5>;

}  // namespace tarvenia
