#pragma once
// The playing surface and its furniture: the pitch on its wooden table, the goal net and the ball.
#include "platform/math.h"
#include "platform/picture.h"

namespace tarvenia {

// The pitch picture covers field x from -16 to 16 and y from -11 to 9 at 32 pixels a unit, so its
// middle is the field point (0, -1) and +y is up. The grass fills the walls' rectangle (x = ±15.8,
// y = -10.3 to 8.3) inside a thin wooden rail that is open at the goal mouths (y = -4.7 to 2.7);
// outside the rail, and in the mouths, the picture is clear. The goal posts are not painted.
inline constexpr int kPitchWidth = 1024;
inline constexpr int kPitchHeight = 640;
inline constexpr float kPitchPixelsPerUnit = 32;
inline constexpr float kPitchMiddleY = -1;

// The goal seen from above: its mouth is the picture's left edge, so it serves the +x goal as it
// is and the -x goal mirrored.
inline constexpr int kGoalNetWidth = 64;    // the goal's depth
inline constexpr int kGoalNetHeight = 256;  // across the mouth
inline constexpr int kBallSize = 128;

// The looks a match can be played on (their pictures, in the order of the stored field index,
// are art::kFieldLooks).
enum class FieldLook { Classic, Chequered, Indoor };

// Classic is striped grass, Chequered a lighter grass mown in squares, Indoor a blue hall floor
// with a darker run-off; the markings and the rail are the same on every look.
Image drawPitch(FieldLook look = FieldLook::Classic);
// Where a field point lies on the pitch picture: 0 at its left and top edges, 1 at its right and
// bottom ones (for small pictures of the field, such as a formation's).
Vec2 pitchPictureFraction(float fieldX, float fieldY);
Image drawGoalNet();
Image drawBall(int size);

}  // namespace tarvenia
