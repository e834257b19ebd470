// Wall clocks: the local calendar from UTC and an offset, and the harness's clock that moves when told.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

TEST(ClockTest, LocalTimeIsUtcShiftedByTheOffset) {
    struct Case {
        std::int64_t utc;
        int offset;
        LocalTime expected;
    };
    // 1781524800 is Monday 2026-06-15 12:00:00 UTC; 1735687800 is Tuesday 2024-12-31 23:30:00 UTC.
    const Case cases[] = {
        {1781524800, 0, {2026, 6, 15, 12, 0, 0, 1, 0}},
        {1781524800, 2 * 3600, {2026, 6, 15, 14, 0, 0, 1, 7200}},
        {1781524800, -13 * 3600, {2026, 6, 14, 23, 0, 0, 0, -46800}},
        {1735687800, 3600, {2025, 1, 1, 0, 30, 0, 3, 3600}},  // the new year comes first in local time
        {1735687800, 0, {2024, 12, 31, 23, 30, 0, 2, 0}},
        {0, 0, {1970, 1, 1, 0, 0, 0, 4, 0}},
    };
    for (const Case& c : cases) {
        LocalTime t = localTimeAt(c.utc, c.offset);
        EXPECT_EQ(t, c.expected) << c.utc << " " << c.offset << " gives " << t.year << "-" << t.month << "-"
                                 << t.day << " " << t.hour << ":" << t.minute << " weekday " << t.weekday;
    }
}

TEST(ClockTest, TheSystemClockAgreesWithItsOwnOffset) {
    SystemClock clock;
    // Both reads fall in the same second nearly always; one retry covers a tick between them.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::int64_t utc = clock.utcSeconds();
        LocalTime local = clock.localTime();
        if (clock.utcSeconds() != utc) continue;
        EXPECT_EQ(local, localTimeAt(utc, local.utcOffsetSeconds));
        EXPECT_GE(local.year, 2024);
        return;
    }
}

TEST(ClockTest, TheScenarioClockStandsStillUntilTheTestMovesIt) {
    Scenario s(withoutGameScenes());
    s.addScene("Test", [](Scene&) {});
    s.start("Test");
    const std::int64_t start = s.game().clock().utcSeconds();
    s.seconds(2);
    EXPECT_EQ(s.game().clock().utcSeconds(), start);
    s.clock().advance(6 * 3600);
    EXPECT_EQ(s.game().clock().utcSeconds(), start + 6 * 3600);
    s.clock().set(1735687800);
    s.clock().setUtcOffset(3600);
    EXPECT_EQ(s.game().clock().localTime().year, 2025);
}

}  // namespace
}  // namespace tarvenia
