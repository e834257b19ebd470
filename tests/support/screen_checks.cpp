/*
 * Measures how a button answers by following its x scale or by clicking it every frame. The
 * resting scale is read before the first tap, so a button still in mid-pulse would give a wrong
 * base.
 */
#include "support/screen_checks.h"

#include <algorithm>
#include <vector>

namespace tarvenia {

namespace {
constexpr int kFramesFollowed = 24;  // longer than the slowest pulse of any screen
}  // namespace

Pulse tapAndMeasurePulse(Scenario& s, const std::string& button) {
    const float rest = s.object(button).localScale().x;
    s.tapObject(button);
    const std::vector<float> scales = s.xScaleOverFrames(button, kFramesFollowed);
    const auto peak = std::max_element(scales.begin(), scales.end());
    Pulse pulse;
    pulse.factor = *peak / rest;
    // The first of equal peaks is taken, so frames held at the largest scale count in framesDown.
    pulse.framesUp = int(peak - scales.begin()) + 1;
    const auto back = std::find(peak, scales.end(), rest);
    if (back != scales.end()) pulse.framesDown = int(back - peak);
    return pulse;
}

double secondsUntilTaken(Scenario& s, const std::string& button, const std::function<bool()>& taken,
                         double maxSeconds) {
    // The 1e-9 keeps a frame that falls exactly on maxSeconds from being lost to rounding.
    for (int frame = 1; frame * Scenario::kFrame <= maxSeconds + 1e-9; ++frame) {
        s.clickObject(button);
        if (taken()) return frame * Scenario::kFrame;
    }
    return -1;
}

double secondsUntilTaken(Scenario& s, const std::string& button, double maxSeconds) {
    const float rest = s.object(button).localScale().x;
    return secondsUntilTaken(s, button, [&] { return s.object(button).localScale().x != rest; }, maxSeconds);
}

}  // namespace tarvenia
