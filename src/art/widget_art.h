#pragma once
// The pieces of the widget kit: counter icons, arrows, lock and tick marks, the toggle, the
// drop-down's box and rows, the title bar and the background of menu screens.
#include "platform/picture.h"

namespace tarvenia {

enum class ArrowDirection { Left, Right, Up, Down };

inline constexpr int kIconSize = 96;
inline constexpr int kToggleWidth = 128;
inline constexpr int kToggleHeight = 64;
inline constexpr int kListRowWidth = 384;
inline constexpr int kListRowHeight = 64;
inline constexpr int kTitleBarWidth = 512;
inline constexpr int kTitleBarHeight = 64;
inline constexpr int kMenuBackgroundWidth = 640;
inline constexpr int kMenuBackgroundHeight = 360;

Image drawCoinIcon(int size);
Image drawCupIcon(int size);
// A round button with a white chevron pointing `direction`.
Image drawArrowButton(ArrowDirection direction, int size);
// A flat chevron alone, for the drop-down's scroll bands.
Image drawScrollBand(ArrowDirection direction, int width, int height);
Image drawLockBadge(int size);
Image drawTickBadge(int size);
Image drawToggleTrack(bool on, int width, int height);
Image drawToggleKnob(int size);
// The closed drop-down: a light field with a chevron at its right end.
Image drawDropDownBox(int width, int height);
Image drawListRow(bool picked, int width, int height);
Image drawTitleBar(int width, int height);
// A dark pitch seen from above, softly lit in the middle: the backdrop of menu screens.
Image drawMenuBackground(int width, int height);

}  // namespace tarvenia
