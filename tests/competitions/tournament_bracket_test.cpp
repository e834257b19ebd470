// The bracket's rules on a bare preference store: the draw, the settled levels, the champion,
// the next match, the cup and the loss marker.
#include "competitions/tournament_bracket.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "platform/sqlite/sqlite_prefs.h"
#include "support/match_scenario.h"

namespace tarvenia {
namespace {

// These are the values stored as a match result. In a settled level 1 means the even slot of the
// pair won and 0 the odd one, which fits the player, who stands in slot 0.
constexpr int kWon = 1;
constexpr int kLost = 0;

// A temporary folder for a store file, removed with everything in it.
struct TempFolder {
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvenia-bracket-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer. A
        // constructor cannot use the ASSERT macros, which return from the function, so a failure
        // is only recorded.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temporary folder";
        path = pattern;
    }
    ~TempFolder() {
        // The overload with an error code does not throw for a file system error, which matters in
        // a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

std::unique_ptr<PrefsBackend> sqliteStore(const std::filesystem::path& folder) {
    // Static, so the logger is still there for a store that outlives this call.
    static spdlog::logger quiet("bracket-store", std::make_shared<spdlog::sinks::null_sink_mt>());
    std::string error;
    std::unique_ptr<PrefsBackend> store = SqlitePrefsBackend::open(folder, quiet, error);
    EXPECT_TRUE(store) << error;
    return store;
}

// One league's bracket with its own preferences and a seeded random source, so a run repeats
// exactly. Tests call draw first, then finishMatch for level 0 upwards, because each level is
// settled from the winners of the one before.
struct BracketRun {
    // With no backend the store keeps its values in memory only.
    explicit BracketRun(int league = 1, std::uint64_t seed = 7, std::unique_ptr<PrefsBackend> backend = nullptr)
        : prefs(std::move(backend)), random(seed), bracket(prefs, league) {}

    void draw(int playerTeam, int teamCount = 52) {
        std::vector<int> entrants = drawEntrants(teamCount, playerTeam);
        shuffleTeams(entrants, random);
        // A failed assertion returns from this helper only, and the calling test carries on.
        ASSERT_TRUE(bracket.store(playerTeam, entrants));
    }
    // What the match end stores after the player's match of `level`, then the next visit's settling.
    void finishMatch(int level, int result) {
        std::string league = std::to_string(bracket.league());
        // The key is spelled this way in the store, so correcting the spelling here would write a
        // key the bracket does not read.
        prefs.setInt("TorunamentMatchResult_League_" + league, result);
        prefs.setInt("torunamentLevel_League_" + league, level + 1);
        // Levels 0 to 2 are settled into winners. The final, level 3, is not: after it the
        // champion is read through teamsAt(4). For example, finishMatch(0, kWon) stores result 1
        // and level 1, then fills the eight winners of the round of 16.
        if (level < 3) bracket.resolve(level, random);
    }
    // A missing key gives -1, which no team number or result uses, so it cannot pass for a stored
    // 0.
    int pref(const std::string& key) { return prefs.getInt(key, -1); }

    // Members are built in this order, and the bracket is constructed from prefs, so prefs has to
    // stay above it.
    Prefs prefs;
    Random random;
    TournamentBracket bracket;
};

TEST(DrawEntrants, EveryTeamButThePlayersAndTheSeventeenthSitsOut) {
    struct Case {
        int teamCount, playerTeam;
        int expectedCount;
        int missing;  // a team other than the player's that is left out, or -1
    };
    // With 17 teams, 16 would remain beside the player, so the highest-numbered one is dropped:
    // team 16 for player 3, but team 15 when the player is 16. With 52 teams nobody is dropped and
    // 51 remain.
    const Case cases[] = {
        {16, 0, 15, -1}, {16, 9, 15, -1}, {17, 3, 15, 16}, {17, 16, 15, 15}, {52, 5, 51, -1},
    };
    for (const Case& c : cases) {
        std::vector<int> entrants = drawEntrants(c.teamCount, c.playerTeam);
        SCOPED_TRACE(::testing::Message() << c.teamCount << " teams, player " << c.playerTeam);
        EXPECT_EQ(int(entrants.size()), c.expectedCount);
        EXPECT_TRUE(std::is_sorted(entrants.begin(), entrants.end()));
        EXPECT_EQ(std::count(entrants.begin(), entrants.end(), c.playerTeam), 0);
        for (int team = 0; team < c.teamCount; ++team) {
            bool present = std::count(entrants.begin(), entrants.end(), team) == 1;
            EXPECT_EQ(present, team != c.playerTeam && team != c.missing) << "team " << team;
        }
    }
}

TEST(ShuffleTeams, EveryEntryLeavesItsPlaceAndNoneIsLost) {
    // Size 2 is the smallest that can work, since a single entry has nowhere to go. Size 51 is
    // what a list of 52 teams gives the draw.
    for (int size : {2, 3, 15, 16, 51}) {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            Random random(seed);
            std::vector<int> before(std::size_t(size), 0);
            // Values start at 100, so a shuffle that mixed up values and positions would be
            // noticed.
            std::iota(before.begin(), before.end(), 100);
            std::vector<int> after = before;
            shuffleTeams(after, random);
            for (int i = 0; i < size; ++i)
                ASSERT_NE(after[std::size_t(i)], before[std::size_t(i)]) << "size " << size << " seed " << seed;
            EXPECT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin()));
        }
    }
}

TEST(TournamentBracket, AFreshDrawPutsThePlayerInSlotZeroAndFifteenOtherTeams) {
    BracketRun run;
    run.draw(23);
    std::vector<int> slots = run.bracket.teamsAt(0);
    ASSERT_EQ(slots.size(), 16u);
    // The key ends in the league number followed by the slot, so "10" means league 1, slot 0, and
    // "11" below is slot 1.
    EXPECT_EQ(run.pref("TournamentTeams_League_10"), 23);
    std::set<int> others(slots.begin() + 1, slots.end());
    // A set drops duplicates, so 15 entries prove that slots 1 to 15 hold different teams. The
    // other 36 of the 51 shuffled entrants are not used.
    EXPECT_EQ(others.size(), 15u);
    EXPECT_EQ(others.count(23), 0u);
    for (int team : others) EXPECT_TRUE(team >= 0 && team < 52);
    auto match = run.bracket.nextMatch(0);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->playerTeam, 23);
    EXPECT_EQ(match->opponentTeam, run.pref("TournamentTeams_League_11"));
}

TEST(TournamentBracket, ADrawNeedsFifteenOpponents) {
    BracketRun run;
    // Fifteen teams less the player's leave 14 opponents, one too few. The refusal must come
    // before the first write, so not even slot 0 is stored.
    EXPECT_FALSE(run.bracket.store(0, drawEntrants(15, 0)));
    EXPECT_FALSE(run.prefs.has("TournamentTeams_League_10"));
}

// The round of 16 lost: the opponent takes the player's place and the run has no next match.
TEST(TournamentBracket, ALostRoundOfSixteenSendsSlotOneOn) {
    BracketRun run;
    run.draw(4);
    run.finishMatch(0, kLost);
    EXPECT_EQ(run.pref("MatchResultsLevelA_League_10"), 0);
    EXPECT_EQ(run.pref("WinnersLevelA_League_10"), run.pref("TournamentTeams_League_11"));
    // Level 1 has its winners by now, so it is the stored loss that ends the player's run.
    EXPECT_FALSE(run.bracket.nextMatch(1));
}

TEST(TournamentBracket, EveryWinnerIsTheTeamOfTheSlotItsResultNames) {
    BracketRun run;
    run.draw(0);
    run.finishMatch(0, kWon);
    run.finishMatch(1, kWon);
    const char* levels[] = {"A", "B"};
    const char* slotKeys[] = {"TournamentTeams_League_1", "WinnersLevelA_League_1"};
    for (int level = 0; level < 2; ++level) {
        // The shift binds tighter than the comparison, so this gives 8 matches at level 0 and 4 at
        // level 1.
        for (int m = 0; m < 8 >> level; ++m) {
            int result = run.pref(std::string("MatchResultsLevel") + levels[level] + "_League_1" + std::to_string(m));
            ASSERT_TRUE(result == 0 || result == 1);
            // Match m is played between slots 2m and 2m + 1. For match 3, result 1 sends slot 6 on
            // and result 0 sends slot 7.
            int slot = result == 1 ? 2 * m : 2 * m + 1;
            EXPECT_EQ(run.pref(std::string("WinnersLevel") + levels[level] + "_League_1" + std::to_string(m)),
                      run.pref(slotKeys[level] + std::to_string(slot)))
                << "level " << levels[level] << " match " << m;
        }
    }
}

// The coin flips are drawn once: settling the same level again, with other random draws and
// even another stored result, shows the same bracket.
TEST(TournamentBracket, SettlingALevelAgainKeepsItsResultsAndWinners) {
    BracketRun run;
    run.draw(11);
    run.finishMatch(0, kWon);
    auto before = run.prefs.values();
    Random other(999);
    // A loss stored now would change match 0 if the level were settled afresh. The win is put back
    // afterwards, so that the snapshot can match in full.
    run.prefs.setInt("TorunamentMatchResult_League_1", kLost);
    run.bracket.resolve(0, other);
    run.prefs.setInt("TorunamentMatchResult_League_1", kWon);
    EXPECT_EQ(run.prefs.values(), before);
}

TEST(TournamentBracket, FourWinsMakeThePlayerChampionAndPayTheCup) {
    BracketRun run;
    run.prefs.setInt("PlayerMoney", 250);
    run.prefs.setInt("LeagueCupText_1", 2);
    run.draw(8);
    for (int level = 0; level < 4; ++level) {
        // From level 1 on this depends on the win stored by the previous pass, so the match has to
        // be asked for before it is finished.
        auto match = run.bracket.nextMatch(level);
        ASSERT_TRUE(match) << "level " << level;
        EXPECT_EQ(match->playerTeam, 8);
        EXPECT_NE(match->opponentTeam, 8);
        run.finishMatch(level, kWon);
    }
    EXPECT_EQ(run.bracket.teamsAt(4), std::vector<int>{8});
    EXPECT_FALSE(run.bracket.nextMatch(4));

    run.bracket.payCup();
    // The cup pays 5000 coins on top of the 250 already there.
    EXPECT_EQ(run.pref("PlayerMoney"), 5250);
    EXPECT_EQ(run.pref("LeagueCupText_1"), 3);
    auto left = run.prefs.values();
    left.erase("PlayerMoney");
    left.erase("LeagueCupText_1");
    // payCup also clears the run's keys, so nothing remains once the coins and the cup count are
    // taken out. The message is built only on failure, so begin() is not read from an empty map.
    EXPECT_TRUE(left.empty()) << left.size() << " keys of the run are left, first " << left.begin()->first;
}

TEST(TournamentBracket, TheCupNeitherWrapsTheWalletNorTheCupCount) {
    BracketRun run;
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    // Ten below the top, the 5000 coins cannot fit, so the balance must stop at the top and not
    // turn negative.
    run.prefs.setInt("PlayerMoney", most - 10);
    run.prefs.setInt("LeagueCupText_1", most);
    run.bracket.payCup();
    EXPECT_EQ(run.pref("PlayerMoney"), most);
    EXPECT_EQ(run.pref("LeagueCupText_1"), most);
}

TEST(TournamentBracket, ALostFinalCrownsTheOtherFinalist) {
    BracketRun run;
    run.draw(30);
    for (int level = 0; level < 3; ++level) run.finishMatch(level, kWon);
    run.finishMatch(3, kLost);
    // The player reaches the final in slot 0, so after a loss the champion is the team in slot 1
    // of level C.
    EXPECT_EQ(run.bracket.teamsAt(4), std::vector<int>{run.pref("WinnersLevelC_League_11")});
    EXPECT_NE(run.bracket.teamsAt(4).front(), 30);
    EXPECT_FALSE(run.bracket.nextMatch(4));
}

TEST(TournamentBracket, ResetLeavesOnlyTheLossMarkerAndTheCups) {
    BracketRun run;
    run.prefs.setInt("khsertlmatch_1", 1);
    run.prefs.setInt("LeagueCupText_1", 4);
    run.draw(2);
    // A full run is played first, so reset has keys of every level to remove.
    for (int level = 0; level < 4; ++level) run.finishMatch(level, kWon);
    run.bracket.reset();
    auto left = run.prefs.values();
    EXPECT_EQ(left.size(), 2u);
    EXPECT_EQ(run.pref("khsertlmatch_1"), 1);
    EXPECT_EQ(run.pref("LeagueCupText_1"), 4);
}

TEST(TournamentBracket, TheLossMarkerTakesTheLevelAndResultAndClearsItself) {
    BracketRun run;
    run.draw(2);
    run.finishMatch(0, kWon);
    run.prefs.setInt("khsertlmatch_1", 1);
    EXPECT_TRUE(run.bracket.applyLossMarker());
    EXPECT_FALSE(run.prefs.has("torunamentLevel_League_1"));
    EXPECT_FALSE(run.prefs.has("TorunamentMatchResult_League_1"));
    // The marker is set to 0 and not removed, and that is why the second call below finds nothing
    // to do.
    EXPECT_EQ(run.pref("khsertlmatch_1"), 0);
    EXPECT_TRUE(run.prefs.has("WinnersLevelA_League_10")) << "the bracket itself stays";
    EXPECT_FALSE(run.bracket.applyLossMarker());
}

TEST(TournamentBracket, ARunInOneLeagueTouchesNoKeyOfAnother) {
    BracketRun first(1);
    first.draw(0);
    auto leagueOne = first.prefs.values();

    // Both brackets work on the same preferences, so a key built without its league number would
    // disturb the snapshot of league 1.
    TournamentBracket second(first.prefs, 2);
    std::vector<int> entrants = drawEntrants(52, 9);
    shuffleTeams(entrants, first.random);
    second.store(9, entrants);
    for (int level = 0; level < 3; ++level) {
        first.prefs.setInt("TorunamentMatchResult_League_2", kWon);
        second.resolve(level, first.random);
    }
    second.applyLossMarker();
    second.payCup();
    // payCup wrote the shared coin balance and league 2's cup count. League 1's draw stored
    // neither, so removing them should bring back the snapshot exactly.
    first.prefs.remove("PlayerMoney");
    first.prefs.remove("LeagueCupText_2");
    EXPECT_EQ(first.prefs.values(), leagueOne);
}

// The player's next match by level and last result, at every level and one past each end:
// the round of 16 whatever the result, then the winners' slots 0 and 1 of the level before
// after a win only, and none at the champion's level.
TEST(TournamentBracket, TheNextMatchIsPlayedFromTheSlotsOfItsLevel) {
    const char* const slotKeys[] = {"TournamentTeams_League_1", "WinnersLevelA_League_1", "WinnersLevelB_League_1",
                                    "WinnersLevelC_League_1"};
    BracketRun run;
    run.draw(6);
    // Three wins fill levels A, B and C with the player in slot 0 of each, so every level has
    // teams and only the level and the stored result decide the answer.
    for (int level = 0; level < 3; ++level) run.finishMatch(level, kWon);
    for (int result : {kLost, kWon}) {
        // Only the stored result changes here and nothing is settled again, so the slots stay the
        // same for both passes.
        run.prefs.setInt("TorunamentMatchResult_League_1", result);
        for (int level = -1; level <= 5; ++level) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", result " << result);
            const bool played = level == 0 || (level >= 1 && level <= 3 && result == kWon);
            auto match = run.bracket.nextMatch(level);
            ASSERT_EQ(match.has_value(), played);
            if (!played) continue;
            EXPECT_EQ(match->playerTeam, run.pref(slotKeys[level] + std::string("0")));
            EXPECT_EQ(match->opponentTeam, run.pref(slotKeys[level] + std::string("1")));
            EXPECT_EQ(match->playerTeam, 6);
        }
    }
}

TEST(BracketLevels, SixteenSlotsHalvingToTheChampionAndNoneOutsideTheLevels) {
    // The slots are 16 shifted right by the level. Levels -1 and 5 lie just outside and must give
    // 0 slots, not a shifted value.
    const std::pair<int, int> levels[] = {{-1, 0}, {0, 16}, {1, 8}, {2, 4}, {3, 2}, {4, 1}, {5, 0}};
    for (auto [level, slots] : levels) {
        SCOPED_TRACE(level);
        EXPECT_EQ(slotsAtLevel(level), slots);
        EXPECT_EQ(isBracketLevel(level), slots > 0);
    }
}

// The league number belongs to the base, so "TournamentTeams_League_1" with a count of 16 gives
// keys ending in 10 up to 115, the last being league 1, slot 15.
std::vector<std::string> indexedKeys(const std::string& base, int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back(base + std::to_string(i));
    return keys;
}

// The draw stores slot 0 first and the rest in slot order; a settled level stores its results
// in match order, then its winners; the cup pays the coins before it counts the cup.
TEST(TournamentBracket, WritesReachTheStoreInTheirOrder) {
    // Declared before the run, so that the run and its store are destroyed first and the folder is
    // removed after them.
    TempFolder folder;
    BracketRun run(1, 7, sqliteStore(folder.path));
    run.draw(5);
    // The keys are read back from the folder and not through prefs, so the values have to be
    // committed first.
    run.prefs.commit();
    EXPECT_EQ(keysInWriteOrder(folder.path), indexedKeys("TournamentTeams_League_1", 16));

    run.finishMatch(0, kWon);
    run.prefs.commit();
    std::vector<std::string> settled = indexedKeys("MatchResultsLevelA_League_1", 8);
    const std::vector<std::string> winners = indexedKeys("WinnersLevelA_League_1", 8);
    settled.insert(settled.end(), winners.begin(), winners.end());
    // finishMatch stores the match result and the level as well, so the settled keys are passed
    // along as the ones to look at.
    EXPECT_EQ(keysInWriteOrder(folder.path, settled), settled);

    // Paid here after a single win: payCup does not ask whether the player is the champion, so the
    // caller has to know. The drawn teams and settled results are gone afterwards, and only the
    // two keys below remain.
    run.bracket.payCup();
    run.prefs.commit();
    const std::vector<std::string> left = {"PlayerMoney", "LeagueCupText_1"};
    EXPECT_EQ(keysInWriteOrder(folder.path), left);
}

}  // namespace
}  // namespace tarvenia
