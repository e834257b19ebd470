#pragma once
// Wall time: UTC for stored timestamps, the local calendar for dates shown or compared
// with the player's year. Game time (frames, time scale) is the Game's, not this.
#include <cstdint>

namespace tarvenia {

// A local date and time as the player's calendar shows it.
struct LocalTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;              // 0 is Sunday
    int utcOffsetSeconds = 0;     // local time minus UTC
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Whole seconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t utcSeconds() const = 0;
    virtual LocalTime localTime() const = 0;
    // Seconds, finer than whole ones, on a clock that only moves forward: for time-outs.
    virtual double steadySeconds() const { return double(utcSeconds()); }
};

// The device's clock and time zone.
class SystemClock : public Clock {
public:
    std::int64_t utcSeconds() const override;
    LocalTime localTime() const override;
    double steadySeconds() const override;
};

// A clock that moves only when told, for tests and repeatable runs.
class ManualClock : public Clock {
public:
    // 2026-06-15 12:00:00 UTC: a plain date, not near any year boundary.
    static constexpr std::int64_t kDefaultStart = 1781524800;

    explicit ManualClock(std::int64_t utcSeconds = kDefaultStart, int utcOffsetSeconds = 0)
        : now_(utcSeconds), offset_(utcOffsetSeconds) {}
    std::int64_t utcSeconds() const override { return now_; }
    LocalTime localTime() const override;
    double steadySeconds() const override { return steady_; }

    // Setting the date leaves the steady clock alone; advancing moves both.
    void set(std::int64_t utcSeconds) { now_ = utcSeconds; }
    void advance(std::int64_t seconds) {
        now_ += seconds;
        steady_ += double(seconds);
    }
    void setUtcOffset(int seconds) { offset_ = seconds; }
    void setSteady(double seconds) { steady_ = seconds; }

private:
    std::int64_t now_;
    int offset_;
    double steady_ = 0;
};

// The calendar date and time of `utcSeconds` shifted by `utcOffsetSeconds`.
LocalTime localTimeAt(std::int64_t utcSeconds, int utcOffsetSeconds);

}  // namespace tarvenia
