// The shop in its real scenes: the hub's buttons and back key, the coin packs, and buying on the
// item pages, with what each stores, when, what it sounds and how long it waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ui_widgets.h"
#include "shop/shop_controller.h"
#include "support/scenario.h"
#include "support/screen_checks.h"

namespace tarvenia {
namespace {

constexpr std::int32_t kMostCoins = std::numeric_limits<std::int32_t>::max();
// The first formation card of the formation page: record 1 at 300 coins; the second, record 2.
constexpr const char* kFormationPage = "ShopFormation";

struct ShopRun {
    ShopRun(const std::string& scene, std::vector<std::pair<std::string, int>> prefs,
            std::vector<std::string> without = {}) {
        ScenarioOptions options;
        options.intPrefs = std::move(prefs);
        options.withoutScenes = std::move(without);
        s = std::make_unique<Scenario>(std::move(options));
        s->start(scene);
        s->frames(1);
    }
    std::vector<std::string> soundsSince(std::size_t from) const {
        const auto& played = s->audio().played();
        return {played.begin() + std::ptrdiff_t(std::min(from, played.size())), played.end()};
    }
    std::size_t soundsSoFar() const { return s->audio().played().size(); }
    int balance() { return s->prefs().getInt("PlayerMoney", -1); }

    std::unique_ptr<Scenario> s;
};

TEST(ShopHub, ShowsTheStoredBalanceAndEachButtonSoundsPulsesAndLeavesAfterItsWait) {
    struct Case {
        const char* button;
        double wait;
        const char* scene;
    };
    const Case cases[] = {{"shopItem_1", 0.5, "ShopFormation"}, {"shopItem_2", 0.5, "ShopTeam"}, {"Btn-Back", 1.0, "Menu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ShopRun r("Shop", {{"PlayerMoney", 1250}}, {"ShopFormation", "ShopTeam", "Menu"});
        EXPECT_EQ(r.s->text("CoinCounterValue"), "<b>1250</b>");
        const std::size_t before = r.soundsSoFar();
        EXPECT_EQ(tapAndMeasurePulse(*r.s, c.button), (Pulse{1.1f, 7, 7}));
        EXPECT_EQ(r.soundsSince(before), std::vector<std::string>{"tap"});
        EXPECT_EQ(r.s->record().scenesAsked(), std::vector<std::string>{}) << "not before its wait";
    }
    for (const Case& c : cases) {
        ShopRun r("Shop", {}, {"ShopFormation", "ShopTeam", "Menu"});
        r.s->tapObject(c.button);
        EXPECT_NEAR(r.s->secondsUntilAsked(c.scene), c.wait, kWaitTolerance) << c.button;
        EXPECT_EQ(r.s->record().scenesAsked(), std::vector<std::string>{c.scene}) << c.button;
    }
}

// The key acts in the frame it goes down.
TEST(ShopScreens, TheBackKeyLeadsFromAPageToTheHubAndFromTheHubToTheMenu) {
    const std::pair<const char*, const char*> cases[] = {
        {"Shop", "Menu"}, {"ShopFormation", "Shop"}, {"ShopTeam", "Shop"}};
    for (const auto& [from, to] : cases) {
        ShopRun r(from, {}, {to});
        r.s->key(KeyCode{Key::Escape});
        EXPECT_EQ(r.s->record().scenesAsked(), std::vector<std::string>{to}) << from;
    }
}

// It spends nothing and takes no coins on the way.
TEST(ShopScreens, TheBuiltInPlayerGoesFromAPageToTheHubAndOnToTheMenu) {
    ScenarioOptions options;
    options.autoplay = true;
    options.intPrefs = {{"PlayerMoney", 10000}};
    options.withoutScenes = {"Menu"};
    Scenario s(options);
    s.start("ShopTeam");
    ASSERT_TRUE(s.runUntil([&] { return s.record().asked("Menu"); }, 10));
    EXPECT_EQ(s.record().scenesAsked(), (std::vector<std::string>{"Shop", "Menu"}));
    EXPECT_EQ(s.prefs().getInt("PlayerMoney"), 10000);
}

// A pack stores the new balance in the frame of the tap, sounds the coins (not the tap) and
// shows the balance once the hub is loaded again, 1.5 s later.
TEST(CoinPacks, EachPackAddsItsCoinsAtTheTapAndTheHubShowsThemAfterItsReload) {
    const std::pair<const char*, int> packs[] = {{"coinPack_1", 200}, {"coinPack_2", 500}, {"coinPack_3", 2500}};
    for (const auto& [pack, coins] : packs) {
        SCOPED_TRACE(pack);
        ShopRun r("Shop", {{"PlayerMoney", 40}});
        r.s->markStore();
        const std::size_t before = r.soundsSoFar();
        r.s->tapObject(pack);
        EXPECT_EQ(r.s->storedKeysSinceMark(), std::vector<std::string>{"PlayerMoney"});
        EXPECT_EQ(r.balance(), 40 + coins);
        EXPECT_EQ(r.soundsSince(before), std::vector<std::string>{"coins"});
        EXPECT_EQ(r.s->text("CoinCounterValue"), "<b>40</b>") << "not before the reload";
        EXPECT_NEAR(r.s->secondsUntilAsked("Shop"), 1.5, kWaitTolerance);
        r.s->frames(1);
        EXPECT_EQ(r.s->text("CoinCounterValue"), "<b>" + std::to_string(40 + coins) + "</b>");
    }
}

// The gate reopens when the pulse ends, so the second tap counts before the first one's reload,
// which ends the second one's wait.
TEST(CoinPacks, TwoTapsOfTheBiggestPackAThirdOfASecondApartAddFiveThousand) {
    ShopRun r("Shop", {{"PlayerMoney", 7}});
    r.s->tapObject("coinPack_3");
    r.s->seconds(0.3);
    r.s->tapObject("coinPack_3");
    EXPECT_EQ(r.balance(), 5007);
    r.s->seconds(1.5);
    EXPECT_EQ(r.s->record().scenesAsked(), (std::vector<std::string>{"Shop"}));
    EXPECT_EQ(r.s->text("CoinCounterValue"), "<b>5007</b>");
}

TEST(CoinPacks, TheBalanceStopsAtTheTopOfTheRangeInsteadOfWrappingNegative) {
    const std::pair<int, int> cases[] = {{kMostCoins - 100, kMostCoins}, {kMostCoins, kMostCoins},
                                         {kMostCoins - 2500, kMostCoins}};
    for (const auto& [start, after] : cases) {
        ShopRun r("Shop", {{"PlayerMoney", start}});
        r.s->tapObject("coinPack_3");
        EXPECT_EQ(r.balance(), after) << start;
    }
}

// Buying: the balance and the record reach the store's file together in the frame of the tap,
// the coins sound, the card pulses, and 1.5 s later the page shows the card bought.
TEST(ShopPage, ABalanceEqualToThePriceBuysTheItemAndLeavesNothing) {
    ShopRun r(kFormationPage, {{"PlayerMoney", 300}});
    r.s->markStore();
    const std::size_t before = r.soundsSoFar();
    r.s->tapObject("shopItem_1");
    EXPECT_EQ(r.s->storedKeysSinceMark(), (std::vector<std::string>{"PlayerMoney", "shopItem-1"}));
    EXPECT_EQ(r.balance(), 0);
    EXPECT_EQ(r.s->prefs().getInt("shopItem-1"), 1);
    EXPECT_EQ(r.soundsSince(before), std::vector<std::string>{"coins"});
    EXPECT_GT(r.s->object("shopItem_1").localScale().x, r.s->object("shopItem_2").localScale().x) << "pulsing";
    EXPECT_NEAR(r.s->secondsUntilAsked(kFormationPage), 1.5, kWaitTolerance);
    r.s->frames(1);

    const GameObject& bought = r.s->object("shopItem_1");
    EXPECT_EQ(bought.renderer()->color, (Color{0, 1, 0, 1}));
    EXPECT_FALSE(bought.collider()->enabled);
    EXPECT_TRUE(r.s->shown("shopItem_1Bought"));
    EXPECT_EQ(r.s->text("CoinCounterValue"), "<b>0</b>");
    for (const char* other : {"shopItem_2", "shopItem_3"}) {
        EXPECT_EQ(r.s->object(other).renderer()->color, (Color{1, 1, 1, 1})) << other;
        EXPECT_TRUE(r.s->object(other).collider()->enabled) << other;
        EXPECT_FALSE(r.s->shown(std::string(other) + "Bought")) << other;
    }
}

TEST(ShopPage, OneCoinShortOfThePriceNothingHappensAtAll) {
    ShopRun r(kFormationPage, {{"PlayerMoney", 299}});
    r.s->markStore();
    const std::size_t before = r.soundsSoFar();
    const Vec3 rest = r.s->object("shopItem_1").localScale();
    r.s->tapObject("shopItem_1");
    const std::vector<float> scales = r.s->xScaleOverFrames("shopItem_1", 24);
    EXPECT_EQ(scales, std::vector<float>(25, rest.x)) << "no pulse";
    r.s->seconds(2);
    EXPECT_TRUE(r.s->storedKeysSinceMark().empty());
    EXPECT_EQ(r.balance(), 299);
    EXPECT_FALSE(r.s->prefs().has("shopItem-1"));
    EXPECT_TRUE(r.soundsSince(before).empty());
    EXPECT_TRUE(r.s->record().scenesAsked().empty());
}

// Taps come back at the end of the pulse: a second item bought before the reload is charged to
// the balance the first one left.
TEST(ShopPage, ASecondItemBoughtBeforeTheReloadIsChargedFromWhatTheFirstLeft) {
    ShopRun r(kFormationPage, {{"PlayerMoney", 1000}});
    r.s->tapObject("shopItem_1");
    r.s->seconds(0.3);
    r.s->tapObject("shopItem_2");
    EXPECT_EQ(r.balance(), 100);
    r.s->seconds(1.5);
    EXPECT_EQ(r.s->record().scenesAsked(), (std::vector<std::string>{kFormationPage}));
    EXPECT_FALSE(r.s->object("shopItem_1").collider()->enabled);
    EXPECT_FALSE(r.s->object("shopItem_2").collider()->enabled);
}

// A bought card lets the tap through to what lies behind it, here a probe of the test's own.
TEST(ShopPage, ABoughtItemCannotBeTappedAndTheTapReachesWhatLiesBehindIt) {
    ShopRun r("ShopTeam", {{"PlayerMoney", 5000}, {"shopItem-5", 1}});
    GameObject& card = r.s->object("shopItem_2");
    ASSERT_FALSE(card.collider()->enabled);
    int probeTaps = 0;
    GameObject& behind = r.s->scene().create("Behind");
    behind.setLocalPosition(card.position() + Vec3{0, 0, 1});
    behind.setLocalScale(card.localScale());
    makeTappable(behind, [&] { ++probeTaps; });
    r.s->markStore();
    const std::size_t before = r.soundsSoFar();
    r.s->tapObject("shopItem_2");
    r.s->seconds(2);
    EXPECT_EQ(probeTaps, 1);
    EXPECT_TRUE(r.s->storedKeysSinceMark().empty());
    EXPECT_TRUE(r.soundsSince(before).empty());
    EXPECT_TRUE(r.s->record().scenesAsked().empty());
}

TEST(ShopPage, TheBackButtonPulsesSilentlyAndLeadsToTheHubAfterOneSecond) {
    ShopRun r("ShopTeam", {}, {"Shop"});
    const std::size_t before = r.soundsSoFar();
    EXPECT_EQ(tapAndMeasurePulse(*r.s, "Btn-Back"), (Pulse{1.1f, 7, 7}));
    EXPECT_TRUE(r.soundsSince(before).empty());
    ShopRun timed("ShopTeam", {}, {"Shop"});
    timed.s->tapObject("Btn-Back");
    EXPECT_NEAR(timed.s->secondsUntilAsked("Shop"), 1.0, kWaitTolerance);
}

// A price below 0 is taken as it is and adds its size, held at the top of the range.
TEST(ShopPage, APriceBelowZeroAddsToTheBalanceWithoutWrapping) {
    const std::pair<int, int> cases[] = {{1000, 1500}, {kMostCoins - 100, kMostCoins}};
    for (const auto& [start, after] : cases) {
        ShopRun r(kFormationPage, {{"PlayerMoney", start}});
        r.s->object("shopItem_3").getBehaviour<ShopItemProperties>()->itemPrice = -500;
        r.s->tapObject("shopItem_3");
        EXPECT_EQ(r.balance(), after) << start;
        EXPECT_EQ(r.s->prefs().getInt("shopItem-3"), 1);
    }
}

}  // namespace
}  // namespace tarvenia
