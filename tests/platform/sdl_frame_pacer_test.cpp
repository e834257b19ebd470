#include <gtest/gtest.h>

#include <chrono>

#include "platform/sdl/sdl_display.h"

namespace tarvenia {
namespace {

constexpr int kFrames = 10;
constexpr int kTargetRate = 50;
constexpr double kPeriod = 1.0 / kTargetRate;
// A loaded machine only wakes sleepers late, so the lower bounds hold under any load; the upper
// bounds are wide enough that no scheduler delay reaches them, yet a wrong wait still does.
constexpr double kPacedAtLeast = (kFrames - 1) * kPeriod;
constexpr double kPacedFarTooLong = 5 * kFrames * kPeriod;
constexpr double kUnpacedAtMost = kPacedAtLeast / 2;

double secondsFor(FramePacer& pacer, int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) pacer.wait();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(FramePacer, KeepsFramesApartAtTheTargetRate) {
    FramePacer pacer;
    pacer.setTarget(kTargetRate);
    pacer.wait();  // starts the schedule
    double took = secondsFor(pacer, kFrames);
    EXPECT_GE(took, kPacedAtLeast);
    EXPECT_LT(took, kPacedFarTooLong);
}

TEST(FramePacer, WithoutATargetItNeverWaits) {
    FramePacer pacer;
    EXPECT_LT(secondsFor(pacer, kFrames), kUnpacedAtMost);
    pacer.setTarget(kTargetRate);
    pacer.setTarget(0);
    EXPECT_LT(secondsFor(pacer, kFrames), kUnpacedAtMost);
}

}  // namespace
}  // namespace tarvenia
