/*
 * Turns second counts into calendar fields, in the system's time zone or at a fixed offset that
 * needs no zone data, and reads the steady clock for measuring spans.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace tarvenia {

namespace {
LocalTime fromBrokenDown(const std::tm& tm, int utcOffsetSeconds) {
    LocalTime t;
    // std::tm counts years from 1900 and months from 0, so 126 and 5 mean June 2026.
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.weekday = tm.tm_wday;
    t.utcOffsetSeconds = utcOffsetSeconds;
    return t;
}
}  // namespace

LocalTime localTimeAt(std::int64_t utcSeconds, int utcOffsetSeconds) {
    // The offset is added before a UTC conversion: second 0 with offset 3600 reads 01:00 on 1
    // January 1970.
    std::time_t shifted = std::time_t(utcSeconds + utcOffsetSeconds);
    std::tm tm{};
    gmtime_r(&shifted, &tm);
    return fromBrokenDown(tm, utcOffsetSeconds);
}

std::int64_t SystemClock::utcSeconds() const { return std::int64_t(std::time(nullptr)); }

LocalTime SystemClock::localTime() const {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return fromBrokenDown(tm, int(tm.tm_gmtoff));
}

double SystemClock::steadySeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

LocalTime ManualClock::localTime() const { return localTimeAt(now_, offset_); }

}  // namespace tarvenia
