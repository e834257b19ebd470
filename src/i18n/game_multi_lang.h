#pragma once
// The language table: the current language's entries, loaded from the file of the stored
// language into the game's process state, where every label of every screen looks its key up.
#include <string>

#include "platform/behaviour.h"
#include "platform/text_resources.h"

namespace tarvenia {

class Game;

inline constexpr const char* kLanguageFolder = "Languages/";

// Empties the table and fills it from "Languages/" + the stored language (default "en"); stores
// "_language_index" 0 when it is absent. A missing file leaves the table empty.
void loadLanguage(Game& game, TextResources& resources, const std::string& defaultLang);
void loadLanguage(Game& game);

// The current language's text for `key`; a missing key is logged and gives an empty text.
std::string getTraduction(Game& game, const std::string& key);

// Put in a scene, reloads the table when the scene loads, before any label starts, so the
// table always matches the stored language.
class GameMultiLang : public Behaviour {
public:
    std::string defaultLang = "en";
    void onLoad() override;
};

// The language holder, created before any label of the scene so that it loads the table first.
void addLanguageHolder(Scene& scene);

}  // namespace tarvenia
