#pragma once
// The game's random draws. One generator per game, seeded by --seed so a run repeats exactly.
#include <cstdint>
#include <random>

namespace tarvenia {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // Uniform integer in [a, b); a when the range is empty.
    int rangeInt(int a, int b) {
        if (b <= a) return a;
        std::uint64_t span = std::uint64_t(std::int64_t(b) - a);
        return int(std::int64_t(a) + std::int64_t(engine_() % span));
    }
    // Uniform float in [a, b], both ends included.
    float rangeFloat(float a, float b) { return a + (b - a) * value(); }
    // Uniform float in [0, 1].
    float value() { return float(double(engine_() >> 11) / double((std::uint64_t(1) << 53) - 1)); }
    // The next raw draw, without taking it: equal on two games whose draws so far are equal.
    std::uint64_t peek() const {
        std::mt19937_64 copy = engine_;
        return copy();
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace tarvenia
