#pragma once
// The screen between choosing to play online and the kick-off: the host waits for a friend and
// shows the address to give; the guest connects, sees the host's friendly and accepts or not.
namespace tarvenia {

class Scene;

inline constexpr const char* kOnlineLobbyScene = "OnlineLobby";
void buildOnlineLobbyScene(Scene& scene);

}  // namespace tarvenia
