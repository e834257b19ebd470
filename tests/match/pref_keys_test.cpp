/*
 * Checks the exact texts of the keys for stored values. A value is found again only under the same
 * text, so one test spells the keys out letter by letter, uneven spellings included. The other
 * builds the bracket keys of five leagues and compares how many were built with how many are
 * distinct.
 */
#include "match/pref_keys.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvenia {
namespace {

TEST(PrefKeys, FamiliesAppendLeagueAndIndexWithoutSeparatorOrPadding) {
    // League and index are joined with nothing between them: league 2, slot 15 ends in 215, and
    // league 1, slot 0 ends in 10.
    const std::pair<std::string, const char*> keys[] = {
        {keys::torunamentLevel(3), "torunamentLevel_League_3"},
        {keys::torunamentMatchResult(5), "TorunamentMatchResult_League_5"},
        {keys::tournamentTeams(2, 15), "TournamentTeams_League_215"},
        {keys::tournamentTeams(1, 0), "TournamentTeams_League_10"},
        {keys::matchResultsLevelA(4, 7), "MatchResultsLevelA_League_47"},
        {keys::matchResultsLevelB(1, 3), "MatchResultsLevelB_League_13"},
        {keys::matchResultsLevelC(2, 1), "MatchResultsLevelC_League_21"},
        {keys::winnersLevelA(5, 0), "WinnersLevelA_League_50"},
        {keys::winnersLevelB(3, 2), "WinnersLevelB_League_32"},
        {keys::winnersLevelC(1, 1), "WinnersLevelC_League_11"},
        {keys::khsertlmatch(4), "khsertlmatch_4"},
        {keys::leagueCupText(1), "LeagueCupText_1"},
        {keys::shopItem(12), "shopItem-12"},
        {keys::shopTeam(51), "shopTeam-51"},
        {keys::shopFormation(3), "shopFormation-3"},
        {keys::opened(), "opened"},
        {keys::opened("EU"), "openedEU"},
        {keys::pa1("EU"), "PA#1EU"},
    };
    for (const auto& [key, expected] : keys) EXPECT_EQ(key, expected);
}

// Every league's bracket keys, so that two leagues or two slots never share a text.
TEST(PrefKeys, NoTwoLeagueKeysShareAText) {
    std::set<std::string> seen;
    // Counts every key built, while the set drops repeats, so a clash leaves the set smaller than
    // this number.
    std::size_t written = 0;
    auto add = [&](std::string key) {
        ++written;
        seen.insert(std::move(key));
    };
    // One-digit leagues are what keep the joined numbers apart: a league 11 with slot 5 would end
    // in 115, just as league 1 with slot 15 does.
    for (int league = 1; league <= 5; ++league) {
        add(keys::torunamentLevel(league));
        add(keys::torunamentMatchResult(league));
        add(keys::khsertlmatch(league));
        add(keys::leagueCupText(league));
        for (int slot = 0; slot < 16; ++slot) add(keys::tournamentTeams(league, slot));
        auto addBracketLevel = [&](auto results, auto winners, int matches) {
            for (int m = 0; m < matches; ++m) {
                add(results(league, m));
                add(winners(league, m));
            }
        };
        // Sixteen team slots pair up into 8 matches, then 4, then 2.
        addBracketLevel(keys::matchResultsLevelA, keys::winnersLevelA, 8);
        addBracketLevel(keys::matchResultsLevelB, keys::winnersLevelB, 4);
        addBracketLevel(keys::matchResultsLevelC, keys::winnersLevelC, 2);
    }
    // Each league adds 4 single keys, 16 team slots and 2 * (8 + 4 + 2) = 28 results and winners.
    // That makes 48, or 240 distinct texts for five leagues.
    EXPECT_EQ(seen.size(), written);
}

}  // namespace
}  // namespace tarvenia
