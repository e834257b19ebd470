#pragma once
// The big buttons that pick how to play: a card with an icon above its caption and a short note;
// the penalty card shows a goal with a ball on the spot. The main menu and the league hubs lay
// them out.
#include <string>

#include "platform/scene.h"
#include "platform/ui/ui_layout.h"

namespace tarvenia {

inline constexpr Vec2 kModeCardSize{340, 200};

enum class CardIcon { Picture, Goal };

struct ModeCard {
    std::string name;
    const char* picture;
    CardIcon iconKind;
    const char* icon;  // the picture of a Picture icon
    const char* captionKey;
    const char* noteKey;
};

// A big mode button at `centre`: its picture and collider, an icon above, caption and note below.
GameObject& addModeCard(const UiCanvas& canvas, const ModeCard& card, Vec2 centre);

}  // namespace tarvenia
