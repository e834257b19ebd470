#pragma once
// The online screens' scene names, shared by their builders and the code that leads to them.
namespace tarvenia {

inline constexpr const char* kOnlineLobbyScene = "OnlineLobby";
inline constexpr const char* kOnlineChoiceScene = "OnlinePlay";

}  // namespace tarvenia
