#pragma once
// The league cups of the cups table: one trophy shape a league, in a metal that rises with the
// league, drawn either won (full colour, lit, shining) or as the dark shadow of a cup not yet won;
// and the backdrops behind them.
#include "platform/picture.h"

namespace tarvenia {

inline constexpr int kLeagueCupCount = 4;  // leagues 1 to 4 have a cup on the table
inline constexpr int kLeagueCupSize = 256;
inline constexpr int kCupBackdropWidth = 288;
inline constexpr int kCupBackdropHeight = 320;

enum class CupLook { Won, Silhouette };

// What stands behind a cup: the dim plaque of one league's unwon cup, or the lit stage that
// every won cup stands on.
struct CupBackdrop {
    int league = 0;  // 1 to 4 for a league's plaque, 0 for the stage of a won cup
    static CupBackdrop plaque(int league) { return {league}; }
    static CupBackdrop wonStage() { return {0}; }
    bool isWonStage() const { return league == 0; }
};

// `league` 1 to 4 (others are drawn as the nearest of them); a square of `size` pixels.
Image drawLeagueCup(int league, CupLook look, int size);
Image drawCupBackground(CupBackdrop backdrop, int width, int height);

}  // namespace tarvenia
