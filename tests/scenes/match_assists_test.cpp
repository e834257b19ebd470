// The match assists in the real match scene: numbers on the units and turn rings in the
// Okabe-Ito blue and orange, built only when the player switched them on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/match_scenario.h"

namespace tarvenia {
namespace {

const GameObject* numberLabel(const GameObject& unit) {
    for (const GameObject* child : unit.children())
        if (child->text()) return child;
    return nullptr;
}

const GameObject& ringOf(const GameObject& unit) {
    for (const GameObject* child : unit.children())
        if (child->name() == "SelectionCircle") return *child;
    throw std::runtime_error("no ring under " + unit.name());
}

std::uint32_t rgbOf(std::uint32_t pixel) {
    return ((pixel & 0xff) << 16) | (pixel & 0xff00) | ((pixel >> 16) & 0xff);
}

TEST(MatchAssists, EveryUnitShowsItsNumberWhenAsked) {
    MatchScenario m(matchOptions({{"options.unit-numbers", 1}}));
    m.loadToKickOff();
    for (const char* side : {"PlayerUnit-", "Opponent-Player-"})
        for (int n = 1; n <= 5; ++n) {
            const GameObject* label = numberLabel(m.unit(side, n));
            ASSERT_NE(label, nullptr) << side << n;
            EXPECT_EQ(label->text()->text, "<b>" + std::to_string(n) + "</b>") << side << n;
        }
}

TEST(MatchAssists, ClearRingsAreBlueForTheFirstSideAndOrangeForTheOther) {
    MatchScenario m(matchOptions({{"options.clear-turn-rings", 1}}));
    m.loadToKickOff();
    struct Side {
        const char* prefix;
        std::uint32_t colour;
    };
    for (Side side : {Side{"PlayerUnit-", 0x0072B2}, Side{"Opponent-Player-", 0xE69F00}}) {
        SCOPED_TRACE(side.prefix);
        const std::string& picture = ringOf(m.unit(side.prefix, 3)).renderer()->picture;
        const Image* ring = m.s.game().pictures().find(picture);
        ASSERT_NE(ring, nullptr);
        // Between the white core and the glow, on the ring's line 0.39 of the way out.
        const int x = ring->width / 2 + int(ring->width * 0.415f);
        EXPECT_EQ(rgbOf(ring->at(x, ring->height / 2)), side.colour);
    }
}

TEST(MatchAssists, OffByDefaultTheUnitsKeepTheirOwnLook) {
    MatchScenario m;
    m.loadToKickOff();
    const GameObject& unit = m.unit("PlayerUnit-", 1);
    EXPECT_EQ(numberLabel(unit), nullptr);
    EXPECT_EQ(ringOf(unit).renderer()->picture, "selection_ring");
}

}  // namespace
}  // namespace tarvenia
