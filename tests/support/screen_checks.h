#pragma once
// Measures of a screen taken through its buttons, as a player sees them: the pulse of a tapped
// button and how long the screen keeps taps shut.
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "support/scenario.h"

namespace tarvenia {

// How far a wait may end from the time it is given: less than the shortest difference between
// two waits of a screen, more than the frame it ends in.
inline constexpr double kWaitTolerance = 0.02;

struct Pulse {
    float factor = 0;    // the largest x scale over the resting one
    int framesUp = 0;    // frames until the button is at its largest, the frame of the tap counted
    int framesDown = 0;  // frames from then until it is back at its resting size; 0: never

    // Factors equal to the float rounding of a scale taken by a factor and divided by it again.
    friend bool operator==(const Pulse& a, const Pulse& b) {
        return std::abs(a.factor - b.factor) < 1e-5f && a.framesUp == b.framesUp && a.framesDown == b.framesDown;
    }
    friend std::ostream& operator<<(std::ostream& out, const Pulse& p) {
        return out << "x" << p.factor << ", " << p.framesUp << " frames up, " << p.framesDown << " down";
    }
};

// Taps the button and follows its x scale frame by frame.
Pulse tapAndMeasurePulse(Scenario& s, const std::string& button);

// Clicks the button every frame until a click is taken, as `taken` tells: the seconds from now
// to the frame of that click, or -1 when none is taken.
double secondsUntilTaken(Scenario& s, const std::string& button, const std::function<bool()>& taken,
                         double maxSeconds = 2);
// The same for a button at rest, whose pulse shows that a click is taken.
double secondsUntilTaken(Scenario& s, const std::string& button, double maxSeconds = 2);

}  // namespace tarvenia
