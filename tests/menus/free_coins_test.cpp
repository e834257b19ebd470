// The free-coin prize on the real main menu: when it is offered, taking it, the start-up
// second without taps, a clock set back, and counts of seconds past January 2038.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/game_object.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

constexpr std::int64_t kOrigin = 28800;  // 1970-01-01 08:00:00 UTC
constexpr std::int64_t kSixHours = 21600;
constexpr std::int64_t kNow = ManualClock::kDefaultStart;
// A little after the first second whose count from the origin no longer fits 32 bits.
constexpr std::int64_t kPast2038 = 2147483647 + kOrigin + 100;
constexpr double kStartUp = 1.05;
constexpr const char* kButton = "FreeCoinsButton";

struct FreeCoinMenu {
    // No `lastPlayTime`: the game's first run.
    FreeCoinMenu(std::int64_t nowUtc, std::optional<std::int64_t> lastPlayTime, ScenarioOptions options = {})
        : s(consentPopUpSeen(std::move(options))) {
        s.clock().set(nowUtc);
        if (lastPlayTime) s.prefs().setInt64("lastPlayTime", *lastPlayTime);
        s.start("Menu");
    }
    bool offered() { return s.shown(kButton); }
    std::int64_t stored() { return s.prefs().getInt64("lastPlayTime", -1); }
    int money() { return s.prefs().getInt("PlayerMoney", -1); }

    Scenario s;
};

ScenarioOptions withMoney(int coins) {
    ScenarioOptions options;
    options.intPrefs = {{"PlayerMoney", coins}};
    return options;
}

// The interval restarts when the prize is offered; a clock set back offers nothing. Past
// January 2038 the count of seconds goes on rather than wrapping to a negative number.
TEST(FreeCoins, OfferedFromAFullIntervalOnWhichThenStartsAgain) {
    struct Case {
        const char* what;
        std::int64_t nowUtc;
        std::int64_t sinceLastOffer;
        bool offered;
    };
    const Case cases[] = {
        {"six hours", kNow, kSixHours, true},
        {"a second short of six hours", kNow, kSixHours - 1, false},
        {"a clock set back by an hour", kNow, -3600, false},
        {"six hours, past 2038", kPast2038, kSixHours, true},
        {"a second short, past 2038", kPast2038, kSixHours - 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int64_t timestamp = c.nowUtc - kOrigin;
        const std::int64_t lastOffer = timestamp - c.sinceLastOffer;
        FreeCoinMenu m(c.nowUtc, lastOffer);
        EXPECT_EQ(m.offered(), c.offered);
        EXPECT_TRUE(m.s.logged("Global System Time is: " + std::to_string(timestamp)));
        EXPECT_EQ(m.s.logged("Wow, welcome back. You won something!"), c.offered);
        EXPECT_EQ(m.s.logged("No prize available. come back later!"), !c.offered);
        EXPECT_EQ(m.stored(), c.offered ? timestamp : lastOffer);
    }
}

TEST(FreeCoins, AFirstRunOffersItATapAddsTenAndTheMenuComesBackWithoutIt) {
    FreeCoinMenu m(kNow, std::nullopt, withMoney(250));
    EXPECT_TRUE(m.offered());
    EXPECT_TRUE(m.s.logged("Initial Timestamp saved..."));
    EXPECT_EQ(m.stored(), kNow - kOrigin);
    EXPECT_EQ(m.s.text("FreeCoinsButtonLabel"), "<b>10 free coin every 6 hours!</b>");
    m.s.seconds(kStartUp);

    m.s.tapObject(kButton);
    const double tappedAt = m.s.game().runTime();
    m.s.tapObject(kButton);
    EXPECT_EQ(m.money(), 260) << "one prize a visit";
    ASSERT_GE(m.s.secondsUntilAsked("Menu", 2), 0);
    EXPECT_NEAR(m.s.game().runTime() - tappedAt, 1.0, Scenario::kFrame);
    EXPECT_EQ(m.s.record().scenesAsked(), std::vector<std::string>{"Menu"});

    m.s.frames(1);
    EXPECT_FALSE(m.offered());
    EXPECT_TRUE(m.s.logged("No prize available. come back later!"));
    EXPECT_EQ(m.s.text("CoinCounterValue"), "<b>260</b>");
}

TEST(FreeCoins, ThePrizeHoldsTheBalanceAtTheTopOfItsRange) {
    FreeCoinMenu m(kNow, std::nullopt, withMoney(2147483640));
    m.s.seconds(kStartUp);
    m.s.tapObject(kButton);
    EXPECT_EQ(m.money(), 2147483647);
}

TEST(FreeCoins, TheButtonTakesNoTapInItsFirstSecond) {
    FreeCoinMenu m(kNow, std::nullopt, withMoney(0));
    EXPECT_FALSE(m.s.object(kButton).colliderEnabled());
    m.s.seconds(0.5);
    m.s.tapObject(kButton);
    EXPECT_EQ(m.money(), 0);

    ASSERT_TRUE(m.s.runUntil([&] { return m.s.object(kButton).colliderEnabled(); }, 1));
    EXPECT_NEAR(m.s.scene().time(), 1.0, Scenario::kFrame);
    m.s.tapObject(kButton);
    EXPECT_EQ(m.money(), 10);
}

// The store keeps every bit of an offer's time past 2038: the next run, less than six hours on,
// reads it back and offers nothing.
TEST(FreeCoins, PastJanuary2038TheNextRunReadsTheWholeStoredTime) {
    char pattern[] = "/tmp/free-coins-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    ScenarioOptions sameStore;
    sameStore.dataDir = pattern;
    const std::int64_t timestamp = kPast2038 - kOrigin;
    {
        FreeCoinMenu m(kPast2038, timestamp - kSixHours, sameStore);
        ASSERT_TRUE(m.offered());
        m.s.frames(1);
    }
    {
        FreeCoinMenu next(kPast2038 + kSixHours - 1, std::nullopt, sameStore);
        EXPECT_EQ(next.stored(), timestamp);
        EXPECT_FALSE(next.offered());
    }
    std::filesystem::remove_all(pattern);
}

}  // namespace
}  // namespace tarvenia
