#pragma once
// The language chooser of the main menu, at the left of its title bar.
#include "platform/ui/ui_layout.h"

namespace tarvenia {

inline constexpr const char* kLanguageChooser = "LanguageDropDown";

GameObject& addLanguageChooser(const UiCanvas& canvas);

}  // namespace tarvenia
