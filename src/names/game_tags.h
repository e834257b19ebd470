#pragma once
// The tags the scene builders give their objects and the controllers find them by. Written once
// here, so a builder and the controller that looks the object up can never spell a tag two ways.
// The sides' tags stay in game_names.h: they also name the shooter and the scorer of a match.

namespace tarvenia {

namespace tag {
// The match and shoot-out pieces.
inline constexpr const char* kGameController = "GameController";  // carries the match controller
inline constexpr const char* kBall = "ball";
inline constexpr const char* kGatePost = "gatePost";
inline constexpr const char* kPlayerGoalTrigger = "playerGoalTrigger";      // the first side's goal volume
inline constexpr const char* kOpponentGoalTrigger = "opponentGoalTrigger";  // the second side's goal volume
inline constexpr const char* kPlayerBasketCenter = "PlayerBasketCenter";    // the goal centre the computer attacks
inline constexpr const char* kPlayerAI = "playerAI";                        // the first side's team controller
inline constexpr const char* kOpponentAI = "opponentAI";                    // the computer's team controller

// The aiming aids every human unit shares.
inline constexpr const char* kMouseHelperBegin = "mouseHelperBegin";  // the pointer marker
inline constexpr const char* kMouseHelperEnd = "mouseHelperEnd";      // its mirror
inline constexpr const char* kHelperArrow = "helperArrow";            // the power fan
inline constexpr const char* kShootCircle = "shootCircle";
inline constexpr const char* kAimPivot = "aimPivot";
inline constexpr const char* kAimArrow = "aimArrow";
inline constexpr const char* kAimArrowBody = "aimArrowBody";

// The shoot-out's own objects.
inline constexpr const char* kMainCamera = "MainCamera";
inline constexpr const char* kPenaltyHelperArrow = "PenaltyHelperArrow";  // the keeper's drag hint
inline constexpr const char* kPenaltyController = "PenaltyController";

// The engine's test bench.
inline constexpr const char* kDemoDisc = "demoDisc";
}  // namespace tag

}  // namespace tarvenia
