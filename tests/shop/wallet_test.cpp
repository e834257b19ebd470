#include "shop/wallet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tarvenia {
namespace {

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();

// A paid price never takes the balance below 0, and a price below 0 never carries it past the top.
TEST(Wallet, PayingStaysWithinZeroAndTheTopOfTheRange) {
    struct Case {
        std::int32_t balance, price, left;
    };
    const Case cases[] = {
        {300, 300, 0},         {1000, 300, 700},    {1000, 0, 1000},       {1000, -500, 1500},
        {kTop - 100, -500, kTop}, {kTop, kBottom, kTop}, {kBottom, kBottom, 0}, {299, 300, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(balanceAfterPaying(c.balance, c.price), c.left) << c.balance << " - " << c.price;
}

}  // namespace
}  // namespace tarvenia
