#pragma once
// The screen between choosing to play online and the kick-off: the host waits for a friend and
// shows the address to give; the guest connects, sees the host's friendly and accepts or not.
#include "online/online_scene_names.h"

namespace tarvenia {

class Scene;

void buildOnlineLobbyScene(Scene& scene);

}  // namespace tarvenia
