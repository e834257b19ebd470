#pragma once
// The language chooser of the main menu, at the left of its title bar.
#include <string>

#include "platform/ui/ui_layout.h"

namespace tarvenia {

inline constexpr const char* kLanguageChooser = "LanguageDropDown";
inline constexpr Vec2 kLanguageChooserSize{220, 52};  // the closed box

GameObject& addLanguageChooser(const UiCanvas& canvas);
// The same chooser anywhere else: the options panel's, under its own name and layers.
GameObject& addLanguageChooser(const UiCanvas& canvas, const std::string& name, const UiRect& rect, float layer,
                               float listLayer);

}  // namespace tarvenia
