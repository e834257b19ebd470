#pragma once
// The pieces of the configuration screen, laid out in screen pixels on the logical 1280x720
// screen: a panel per side with its team and formation selectors, and the match settings strip.
#include <string>

#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

class ConfigController;

namespace config_layout {

inline constexpr float kSidePanelTop = 92;
inline constexpr float kSidePanelHeight = 392;
inline constexpr Vec2 kArrowSize{52, 52};
inline constexpr float kLayerPart = 10;  // the selectors' pieces, over the panels

// Where side 1's (left) or side 2's (right) panel stands.
UiRect sidePanelRect(int side);
// One side's panel (1 on the left, 2 on the right), titled with the side's caption key; the team
// picker shares it with the formation picker, or has it alone when the mode has no formation.
void addSidePanel(const UiCanvas& canvas, ConfigController& controller, int side, const std::string& titleKey,
                  bool withFormation);

// A tappable arrow of a selector.
GameObject& addArrow(const UiCanvas& canvas, const std::string& name, Vec2 centre, bool pointsLeft,
                     GameObject& selector);
UiTextStyle captionStyle();
UiTextStyle valueStyle();

}  // namespace config_layout
}  // namespace tarvenia
