/*
 * Checks the team list from three sides: the shipped file, small texts given straight to the
 * parser, and the choice of the asset folder. Good input must give teams with ids counted from 0
 * and an empty error. Faulty input must give a message and no teams, which a table of malformed
 * texts checks case by case.
 */
#include "art/team_list.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <ostream>
#include <set>
#include <string>

namespace tarvenia {
namespace {

TEST(TeamList, ShippedFileHoldsFiftyTwoUniqueTeamsInIdOrder) {
    TeamListResult list = loadTeamList(assetDir() / "teams.txt");
    ASSERT_EQ(list.error, "");
    ASSERT_EQ(list.teams.size(), 52u);
    std::set<std::string> names;
    for (size_t i = 0; i < list.teams.size(); ++i) {
        const TeamInfo& team = list.teams[i];
        // The id is the team's position in the list, so reordering the file would renumber teams.
        EXPECT_EQ(team.id, int(i));
        EXPECT_TRUE(names.insert(team.name).second) << team.name;
        EXPECT_GE(team.colors.size(), 2u) << team.name;
        EXPECT_LE(team.colors.size(), 3u) << team.name;
    }
}

TEST(TeamList, ReadsNamesPatternsAndColours) {
    // One text covers a comment, a blank line, padded and unpadded fields, hex digits in both
    // cases, a carriage return, and a last line without a line break.
    TeamListResult list = parseTeamList(
        "# a comment\n"
        "\n"
        "  Spain | horizontal-triband | #c60b1e #FFC400  \r\n"
        "Japan|centred-disc|#ffffff #bc002d");
    ASSERT_EQ(list.error, "");
    ASSERT_EQ(list.teams.size(), 2u);
    // Ids count teams, not lines: Spain stands on the third line and still gets 0.
    EXPECT_EQ(list.teams[0].id, 0);
    EXPECT_EQ(list.teams[0].name, "Spain");
    EXPECT_EQ(list.teams[0].pattern, "horizontal-triband");
    ASSERT_EQ(list.teams[0].colors.size(), 2u);
    EXPECT_EQ(list.teams[0].colors[0], Color::rgb(0xc6, 0x0b, 0x1e));
    EXPECT_EQ(list.teams[0].colors[1], Color::rgb(0xff, 0xc4, 0x00));
    EXPECT_EQ(list.teams[1].id, 1);
    EXPECT_EQ(list.teams[1].name, "Japan");
}

struct BadList {
    const char* text;
    const char* error;  // the whole message, line number first
};

// Names each case by its text (escaped, so line breaks stay on the test's one line).
void PrintTo(const BadList& list, std::ostream* out) { *out << testing::PrintToString(std::string(list.text)); }

class TeamListErrors : public testing::TestWithParam<BadList> {};

TEST_P(TeamListErrors, NameTheLineAndTheFault) {
    TeamListResult list = parseTeamList(GetParam().text);
    EXPECT_EQ(list.error, GetParam().error);
    EXPECT_TRUE(list.teams.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, TeamListErrors,
    testing::Values(
        BadList{"Spain | cross | #ffffff #12345", "line 1: bad colour '#12345' (expected #rrggbb)"},
        BadList{"# teams\n\nSpain | cross | #ffffff #gg0000", "line 3: bad colour '#gg0000' (expected #rrggbb)"},
        BadList{"Spain | cross | #ffffff red", "line 1: bad colour 'red' (expected #rrggbb)"},
        BadList{"Spain | stars-and-moons | #ffffff #000000", "line 1: unknown pattern 'stars-and-moons'"},
        BadList{"Spain | cross | #ffffff #ff0000\nPeru | cross | #ffffff #ff0000\nSpain | plus | #ff0000 #ffffff",
                "line 3: duplicate name 'Spain'"},
        BadList{"Spain | cross", "line 1: expected 'name | pattern | colours'"},
        BadList{"Spain | cross | #ffffff #ff0000 | extra", "line 1: expected 'name | pattern | colours'"},
        BadList{" | cross | #ffffff #ff0000", "line 1: missing team name"},
        BadList{"Spain | vertical-tricolour | #ffffff #ff0000",
                "line 1: pattern 'vertical-tricolour' takes 3 colours, not 2"},
        BadList{"Spain | diagonal | #ffffff", "line 1: pattern 'diagonal' takes 2 to 3 colours, not 1"}));

TEST(TeamList, MissingFileIsAnError) {
    TeamListResult list = loadTeamList("/nonexistent/teams.txt");
    EXPECT_NE(list.error.find("/nonexistent/teams.txt"), std::string::npos) << list.error;
    EXPECT_TRUE(list.teams.empty());
}

TEST(TeamList, AssetDirFollowsTheEnvironment) {
    const char* before = getenv("TARVENIA_ASSETS");
    // Copied to a string because the later setenv and unsetenv calls may invalidate the pointer
    // getenv returned.
    std::string saved = before ? before : "";
    setenv("TARVENIA_ASSETS", "/tmp/elsewhere", 1);
    EXPECT_EQ(assetDir(), std::filesystem::path("/tmp/elsewhere"));
    unsetenv("TARVENIA_ASSETS");
    // Both answers come from one process, so assetDir must read the variable on each call and not
    // remember its first result.
    EXPECT_EQ(assetDir(), std::filesystem::path(TARVENIA_ASSET_DIR));
    // The environment is shared by the whole process, so the earlier value is put back for later
    // tests; if there was none, the variable stays unset.
    if (before) setenv("TARVENIA_ASSETS", saved.c_str(), 1);
}

}  // namespace
}  // namespace tarvenia
