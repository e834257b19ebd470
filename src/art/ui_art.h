#pragma once
// Interface pieces: buttons, panels, the shot-time bar and the goal banner. Captions and the
// "GOAL!" text are drawn over them by the text renderer.
#include "platform/picture.h"

namespace tarvenia {

enum class ButtonStyle { Primary, Secondary, Danger };

inline constexpr int kButtonWidth = 256;
inline constexpr int kButtonHeight = 74;
inline constexpr int kPanelSize = 256;
inline constexpr int kTimeBarWidth = 256;
inline constexpr int kTimeBarHeight = 32;
inline constexpr int kGoalBannerWidth = 512;
inline constexpr int kGoalBannerHeight = 128;

// A rounded button with a vertical gradient, a border and a soft drop shadow.
Image drawButton(ButtonStyle style, int width, int height);
// A rounded, translucent dark panel to hold text and buttons.
Image drawPanel(int width, int height);
// The bar's fill; it shrinks by horizontal scale, so its shading runs only vertically.
Image drawTimeBarFill(int width, int height);
// The dark groove the fill sits in.
Image drawTimeBarTrack(int width, int height);
// A bold ribbon with folded tails, the background of the goal announcement.
Image drawGoalBanner(int width, int height);

}  // namespace tarvenia
