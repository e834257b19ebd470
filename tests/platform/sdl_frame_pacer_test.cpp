#include <gtest/gtest.h>

#include <chrono>

#include "platform/sdl/sdl_display.h"

namespace tarvenia {
namespace {

constexpr int kFrames = 10;

double secondsFor(FramePacer& pacer, int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) pacer.wait();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(FramePacer, KeepsFramesApartAtTheTargetRate) {
    FramePacer pacer;
    pacer.setTarget(100);
    pacer.wait();  // starts the schedule
    EXPECT_GE(secondsFor(pacer, kFrames), (kFrames - 1) * 0.01);
}

TEST(FramePacer, WithoutATargetItNeverWaits) {
    FramePacer pacer;
    EXPECT_LT(secondsFor(pacer, kFrames), 0.005);
    pacer.setTarget(100);
    pacer.setTarget(0);
    EXPECT_LT(secondsFor(pacer, kFrames), 0.005);
}

}  // namespace
}  // namespace tarvenia
