// What of a stored window placement a run keeps, on the displays it finds.
#include "platform/window_placement.h"

#include <gtest/gtest.h>

#include "platform/prefs.h"

namespace tarvenia {
namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
// The laptop covers x 0 to 1920 and y 0 to 1080. The monitor covers x -1280 to 0, so it is 640
// narrower but 120 taller, which lets a case fit one display and not the other.
const WindowFrame kLaptop{0, 0, 1920, 1080};
const WindowFrame kLeftMonitor{-1280, 0, 1280, 1200};

// The two flags are independent: a size can survive while its position is dropped, as when a
// monitor is gone, and a position can survive while its size is dropped.
struct PlacementCase {
    // Also the source of the test's name, so it must stay unique once everything but letters and
    // digits is removed.
    const char* what;
    WindowPlacement stored;
    std::vector<WindowFrame> displays;
    bool keepsSize;
    bool keepsPosition;
};

class UsablePlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(UsablePlacementTest, KeepsWhatStillFits) {
    const PlacementCase& c = GetParam();
    UsablePlacement usable = usablePlacement(c.stored, c.displays, kDefaultWidth, kDefaultHeight);
    // Width and height stand or fall together, as do x and y below: one bad side, such as a width
    // of 319, discards both.
    EXPECT_EQ(usable.width.has_value(), c.keepsSize);
    EXPECT_EQ(usable.height.has_value(), c.keepsSize);
    // The values are read only when expected, because dereferencing an empty optional is
    // undefined.
    if (c.keepsSize) {
        EXPECT_EQ(*usable.width, c.stored.frame.width);
        EXPECT_EQ(*usable.height, c.stored.frame.height);
    }
    EXPECT_EQ(usable.x.has_value(), c.keepsPosition);
    EXPECT_EQ(usable.y.has_value(), c.keepsPosition);
    if (c.keepsPosition) {
        EXPECT_EQ(*usable.x, c.stored.frame.x);
        EXPECT_EQ(*usable.y, c.stored.frame.y);
    }
    // The full-screen flag passes through whatever happens to the frame, even with no display to
    // put it on.
    EXPECT_EQ(usable.fullscreen, c.stored.fullscreen);
}

// Limits are tested in pairs, one value that passes and the next that fails. Above the top, -551 +
// 600 leaves 49 rows showing, one short of the 50 needed. A size must fit within a single display:
// 1900 by 1150 is too tall for the laptop (1080) and too wide for the monitor (1280), so it is
// dropped although each side fits somewhere.
INSTANTIATE_TEST_SUITE_P(
    StoredPlacements, UsablePlacementTest,
    testing::Values(
        PlacementCase{"on the laptop", {{100, 80, 1000, 600}, false}, {kLaptop}, true, true},
        PlacementCase{"full screen keeps its windowed frame", {{100, 80, 1000, 600}, true}, {kLaptop}, true, true},
        PlacementCase{"on a monitor left of the laptop", {{-1200, 100, 1000, 600}, false}, {kLaptop, kLeftMonitor},
                      true, true},
        PlacementCase{"that monitor is gone", {{-1200, 100, 1000, 600}, false}, {kLaptop}, true, false},
        // 100 by 50 pixels of the window still show in the laptop's bottom-right corner; one less does not.
        PlacementCase{"a corner just shows", {{1820, 1030, 1000, 600}, false}, {kLaptop}, true, true},
        PlacementCase{"a corner too narrow", {{1821, 1030, 1000, 600}, false}, {kLaptop}, true, false},
        PlacementCase{"a corner too short", {{1820, 1031, 1000, 600}, false}, {kLaptop}, true, false},
        PlacementCase{"above the top", {{100, -551, 1000, 600}, false}, {kLaptop}, true, false},
        PlacementCase{"the smallest window", {{0, 0, 320, 180}, false}, {kLaptop}, true, true},
        PlacementCase{"narrower than that", {{0, 0, 319, 180}, false}, {kLaptop}, false, true},
        PlacementCase{"lower than that", {{0, 0, 320, 179}, false}, {kLaptop}, false, true},
        PlacementCase{"as large as the laptop", {{0, 0, 1920, 1080}, false}, {kLaptop}, true, true},
        PlacementCase{"wider than any display", {{0, 0, 1921, 600}, false}, {kLaptop, kLeftMonitor}, false, true},
        PlacementCase{"taller than the laptop, fits the monitor", {{-1280, 0, 1200, 1150}, false},
                      {kLaptop, kLeftMonitor}, true, true},
        PlacementCase{"as wide as one display and as tall as the other", {{0, 0, 1900, 1150}, false},
                      {kLaptop, kLeftMonitor}, false, true},
        PlacementCase{"negative size", {{0, 0, -5, -5}, false}, {kLaptop}, false, true},
        PlacementCase{"no display reported", {{0, 0, 1000, 600}, true}, {}, false, false}),
    [](const testing::TestParamInfo<PlacementCase>& info) {
        // Googletest accepts only letters, digits and underscores in these names, so "on the
        // laptop" becomes "onthelaptop".
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

// A size thrown away is replaced by the default before the position is judged: a stored spot
// that only a huge window would reach into the display is not kept.
TEST(UsablePlacement, JudgesThePositionWithTheSizeItWillHave) {
    // From x = 1900 only 1920 - 1900 = 20 columns can show on the laptop, fewer than the 100 a
    // position needs.
    WindowPlacement stored{{1900, 100, 30000, 600}, false};
    UsablePlacement usable = usablePlacement(stored, {kLaptop}, kDefaultWidth, kDefaultHeight);
    EXPECT_FALSE(usable.width);
    EXPECT_FALSE(usable.x);
    // Now 1920 - 1820 = 100 columns show, just enough, while the width of 30000 is still too large
    // to keep.
    stored.frame.x = 1820;
    EXPECT_TRUE(usablePlacement(stored, {kLaptop}, kDefaultWidth, kDefaultHeight).x);
}

TEST(WindowPlacementKeys, RoundTripAndNothingWhenAKeyIsMissing) {
    Prefs prefs;
    EXPECT_FALSE(readWindowPlacement(prefs));
    // A negative x and a set flag make a lost sign or a dropped flag show up in the comparison.
    const WindowPlacement placement{{-40, 30, 800, 450}, true};
    storeWindowPlacement(prefs, placement);
    EXPECT_EQ(readWindowPlacement(prefs), placement);
    for (const char* key : {"window.x", "window.y", "window.width", "window.height", "window.fullscreen"}) {
        SCOPED_TRACE(key);
        // Fresh preferences on each pass leave exactly one key missing, so each key is shown to be
        // required by itself.
        Prefs partial;
        storeWindowPlacement(partial, placement);
        partial.remove(key);
        EXPECT_FALSE(readWindowPlacement(partial));
    }
}

}  // namespace
}  // namespace tarvenia
