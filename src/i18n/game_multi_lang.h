#pragma once
// The language table: the current language's entries, loaded from the file of the stored
// language into the game's process state, where every label of every screen looks its key up.
#include <array>
#include <string>

#include "platform/behaviour.h"
#include "platform/text_resources.h"

namespace tarvenia {

class Game;
struct LiveLanguageHolder;

inline constexpr const char* kLanguageFolder = "Languages/";
// The languages the game ships, in the order of the language chooser. Only these codes name a
// file: a stored code comes from outside and could name any path.
inline constexpr std::array<const char*, 5> kShippedLanguages{"en", "fr", "es", "de", "pt"};
// What is shown when the stored language cannot be.
inline constexpr const char* kFallbackLanguage = "en";

bool isShippedLanguage(const std::string& code);

// Empties the table and fills it from "Languages/" + the stored language (default
// `defaultLang`); stores "_language_index" 0 when it is absent. A code that is not shipped, or
// whose file cannot be read, gives the English table with one warning.
void loadLanguage(Game& game, TextResources& resources, const std::string& defaultLang);
void loadLanguage(Game& game);

// The current language's text for `key`; a missing key is logged and gives an empty text.
std::string GetTraduction(Game& game, const std::string& key);

// Put in a scene, reloads the table when the scene loads, before any label starts, so the
// table always matches the stored language. The first holder of a scene is the live one while
// its scene lasts; a second one in the same scene still reloads, then removes itself.
class GameMultiLang : public Behaviour {
public:
    std::string defaultLang = "en";
    ~GameMultiLang() override;
    void onLoad() override;
    void LoadLanguage();

private:
    LiveLanguageHolder* live_ = nullptr;
};

// The live holder, or nullptr before the first scene with one has loaded.
const GameMultiLang* liveLanguageHolder(Game& game);

// The language holder, created before any label of the scene so that it loads the table first.
void addLanguageHolder(Scene& scene);

}  // namespace tarvenia
