#include "i18n/game_multi_lang.h"

#include "i18n/language_file.h"
#include "match/pref_keys.h"
#include "platform/game.h"
#include "platform/ui/ui_text.h"
#include "platform/log_text.h"

namespace tarvenia {

namespace {
constexpr std::int32_t kIndexAbsent = -1;
}  // namespace

void loadLanguage(Game& game, TextResources& resources, const std::string& defaultLang) {
    auto& entries = game.state<TextTable>().entries;
    entries.clear();
    std::string code = game.prefs().getString(keys::language, defaultLang);
    if (game.prefs().getInt(keys::languageIndex, kIndexAbsent) == kIndexAbsent) game.prefs().setInt(keys::languageIndex, 0);
    std::optional<std::string> text = resources.load(kLanguageFolder + code);
    if (!text) {
        game.log().error("The language file {} could not be loaded", quotedForLog(kLanguageFolder + code));
        return;
    }
    LanguageFile file = parseLanguageFile(*text);
    if (file.repeatedKey)
        game.log().warn("The language file {} holds the key {} twice; it is read up to there",
                        quotedForLog(kLanguageFolder + code), quotedForLog(*file.repeatedKey));
    for (auto& [key, value] : file.entries) entries.emplace(std::move(key), std::move(value));
}

void loadLanguage(Game& game) { loadLanguage(game, game.textResources(), keys::defaultLanguage); }

std::string getTraduction(Game& game, const std::string& key) { return lookUpText(game, key); }

void GameMultiLang::onLoad() { loadLanguage(game(), game().textResources(), defaultLang); }

void addLanguageHolder(Scene& scene) { scene.create("GameMultiLang").addBehaviour<GameMultiLang>(); }

}  // namespace tarvenia
