/*
 * Fills the game's text table from one language file and keeps track of which holder object is
 * live. A load empties the table, settles on a language code, reads that file or the English one,
 * parses it and moves the entries in. The table and the live holder both sit in the game's process
 * state, so lookups need only the game, not a holder. A holder triggers the load when its scene
 * loads, which must come before labels ask for their texts.
 */
#include "i18n/game_multi_lang.h"

#include <algorithm>

#include "i18n/language_file.h"
#include "match/pref_keys.h"
#include "platform/game.h"
#include "platform/log_text.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

namespace {
// Serves as the default when reading the index, so an absent key can be told from a stored 0.
constexpr std::int32_t kIndexAbsent = -1;

// The code whose file is read: the stored one when the game ships it, else English.
std::string languageToRead(Game& game, const std::string& defaultLang) {
    std::string code = game.prefs().getString(keys::language, defaultLang);
    if (isShippedLanguage(code)) return code;
    game.log().warn("The stored language {} is not one of the game's languages; English is shown", quotedForLog(code));
    return kFallbackLanguage;
}

std::optional<std::string> readLanguageFile(Game& game, TextResources& resources, const std::string& code) {
    std::optional<std::string> text = resources.load(kLanguageFolder + code);
    // When English itself was asked for, a failed load is final; there is no second try at the
    // same file.
    if (text || code == kFallbackLanguage) return text;
    game.log().warn("The language file {} could not be loaded; English is shown", quotedForLog(kLanguageFolder + code));
    return resources.load(std::string(kLanguageFolder) + kFallbackLanguage);
}
}  // namespace

// The holder that is live now, kept with the game rather than in a static, so two games in one
// process each have their own.
struct LiveLanguageHolder {
    const GameMultiLang* instance = nullptr;
};

bool isShippedLanguage(const std::string& code) {
    // Each entry is compared with a std::string, so the characters count and not the pointers. The
    // match is exact: "EN" is not found.
    return std::ranges::find(kShippedLanguages, code) != kShippedLanguages.end();
}

void loadLanguage(Game& game, TextResources& resources, const std::string& defaultLang) {
    auto& entries = game.state<TextTable>().entries;
    // Emptied before anything can fail, so a failed load leaves no texts of the previous language
    // behind.
    entries.clear();
    const std::string code = languageToRead(game, defaultLang);
    if (game.prefs().getInt(keys::languageIndex, kIndexAbsent) == kIndexAbsent) game.prefs().setInt(keys::languageIndex, 0);
    std::optional<std::string> text = readLanguageFile(game, resources, code);
    if (!text) {
        game.log().error("No language file could be loaded; every label shows an empty text");
        return;
    }
    LanguageFile file = parseLanguageFile(*text);
    for (const std::string& repeated : file.repeatedKeys)
        game.log().warn("A language file holds the key {} more than once; its first text is kept", quotedForLog(repeated));
    // Repeated keys were dropped by the parser, so each pair here has its own key and can be moved
    // out of the local file.
    for (auto& [key, value] : file.entries) entries.emplace(std::move(key), std::move(value));
}

void loadLanguage(Game& game) { loadLanguage(game, game.textResources(), keys::defaultLanguage); }

std::string GetTraduction(Game& game, const std::string& key) { return lookUpText(game, key); }

GameMultiLang::~GameMultiLang() {
    // A second holder never became the instance, so its removal leaves the first one registered.
    // The pointer is null if onLoad never ran.
    if (live_ && live_->instance == this) live_->instance = nullptr;
}

void GameMultiLang::onLoad() {
    live_ = &game().state<LiveLanguageHolder>();
    if (!live_->instance)
        live_->instance = this;
    else if (live_->instance != this)
        scene().destroy(object());
    LoadLanguage();
}

// Uses this holder's own default code, which may differ from the one the short loadLanguage
// overload passes.
void GameMultiLang::LoadLanguage() { loadLanguage(game(), game().textResources(), defaultLang); }

const GameMultiLang* liveLanguageHolder(Game& game) { return game.state<LiveLanguageHolder>().instance; }

void addLanguageHolder(Scene& scene) { scene.create("GameMultiLang").addBehaviour<GameMultiLang>(); }

}  // namespace tarvenia
