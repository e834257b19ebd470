// The cups table in its real scene: the counts, the cups and backdrops of the leagues won, the
// total it stores for the menus, the balance, and its one button.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "art/art_names.h"
#include "support/scenario.h"
#include "support/screen_checks.h"

namespace tarvenia {
namespace {

// The counts are bold.
std::string bold(const std::string& text) { return "<b>" + text + "</b>"; }

struct CupsTable {
    explicit CupsTable(std::vector<std::pair<std::string, int>> prefs = {}) {
        ScenarioOptions options;
        options.intPrefs = std::move(prefs);
        options.withoutScenes = {"Menu"};  // so the table is still there once it asked for it
        s = std::make_unique<Scenario>(options);
        s->start("Cups_Table");
        s->frames(1);
    }
    std::string count(int league) { return s->text("LeagueCupText_" + std::to_string(league)); }
    std::string cup(int league) { return s->picture("LeagueCupImage_" + std::to_string(league)); }
    std::string backdrop(int league) { return s->picture("BackgroundCups_" + std::to_string(league)); }
    std::unique_ptr<Scenario> s;
};

TEST(CupsTable, WithNoCupsEveryCountAndTheTotalAreZeroAndZeroIsStored) {
    CupsTable table;
    for (int league = 1; league <= 4; ++league) {
        EXPECT_EQ(table.count(league), bold("0"));
        EXPECT_EQ(table.cup(league), art::kLeagueCupSilhouette[std::size_t(league - 1)]);
        EXPECT_EQ(table.backdrop(league), art::kCupBackdrop[std::size_t(league - 1)]);
    }
    EXPECT_EQ(table.s->text("CupCounterValue"), bold("0"));
    EXPECT_TRUE(table.s->prefs().has("NombreTotalups"));
    EXPECT_EQ(table.s->prefs().getInt("NombreTotalups", -1), 0);
}

TEST(CupsTable, TwoLeague3CupsChangeOnlyLeague3sCupAndBackdrop) {
    CupsTable table({{"LeagueCupText_3", 2}, {"PlayerMoney", 12345}});
    const char* const shown[][2] = {{"cup_silhouette_1", "cup_backdrop_1"},
                                    {"cup_silhouette_2", "cup_backdrop_2"},
                                    {"cup_won_3", "cup_backdrop_won"},
                                    {"cup_silhouette_4", "cup_backdrop_4"}};
    for (int league = 1; league <= 4; ++league) {
        SCOPED_TRACE(league);
        EXPECT_EQ(table.cup(league), shown[league - 1][0]);
        EXPECT_EQ(table.backdrop(league), shown[league - 1][1]);
        EXPECT_EQ(table.count(league), bold(league == 3 ? "2" : "0"));
    }
    EXPECT_EQ(table.s->text("CupCounterValue"), bold("2"));
    EXPECT_EQ(table.s->prefs().getInt("NombreTotalups"), 2);
    EXPECT_EQ(table.s->text("CoinCounterValue"), bold("12345"));
}

// League 5's cups are counted by its bracket, but the table shows and totals leagues 1 to 4.
TEST(CupsTable, League5sCupsAreNeitherShownNorCounted) {
    CupsTable table({{"LeagueCupText_1", 1}, {"LeagueCupText_4", 3}, {"LeagueCupText_5", 7}});
    EXPECT_EQ(table.s->prefs().getInt("NombreTotalups"), 4);
    EXPECT_EQ(table.s->text("CupCounterValue"), bold("4"));
    EXPECT_TRUE(table.s->logged("Cups won in league 1: 1"));
    EXPECT_TRUE(table.s->logged("Cups won in all: 4"));
}

// Counts edited by hand to the top of the range add up to the top, not to a negative total.
TEST(CupsTable, ATotalPastTheRangeStopsAtItsTop) {
    constexpr int kMost = std::numeric_limits<std::int32_t>::max();
    CupsTable table({{"LeagueCupText_1", kMost}, {"LeagueCupText_2", kMost}});
    EXPECT_EQ(table.s->prefs().getInt("NombreTotalups"), kMost);
}

TEST(CupsTable, TapsWaitForTheFirstSecondThenGoBackLoadsTheMenuAfterHalfASecond) {
    CupsTable table;
    EXPECT_NEAR(secondsUntilTaken(*table.s, "GoBack"), 1.0, kWaitTolerance);
    EXPECT_NEAR(table.s->secondsUntilAsked("Menu"), 0.5, kWaitTolerance);
    EXPECT_EQ(table.s->ads().calls, std::vector<std::string>{"hideBanner"});
}

TEST(CupsTable, ATappedButtonPulsesToOnePointOne) {
    CupsTable table;
    table.s->seconds(1.05);
    EXPECT_EQ(tapAndMeasurePulse(*table.s, "GoBack"), (Pulse{1.1f, 7, 7}));
}

}  // namespace
}  // namespace tarvenia
