#pragma once
// "Play online": host a friendly, or type the host's address and join it.
#include <string>
#include <vector>

#include "online/online_scene_names.h"
#include "platform/ui/tap_screen.h"

namespace tarvenia {

class Scene;
class UiCanvas;

// The last address joined, offered again next time.
inline constexpr const char* kLastAddressKey = "online.last-address";

void buildOnlineChoiceScene(Scene& scene);
// The main menu's way in: its button and its row.
inline constexpr const char* kPlayOnlineButton = "PlayOnlineBtn";
void addPlayOnlineButton(const UiCanvas& canvas);
ButtonRow playOnlineRow();

}  // namespace tarvenia
