#pragma once
// Over a networked match: why it ended early, and the way back to the menu.
namespace tarvenia {

class Scene;

// Builds the hidden panel and its watcher; it shows once the online session names an ending.
void addOnlineEndPanel(Scene& scene);

}  // namespace tarvenia
