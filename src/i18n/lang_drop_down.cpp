#include "i18n/lang_drop_down.h"

#include "match/pref_keys.h"
#include "platform/game.h"

namespace tarvenia {

namespace {
constexpr int kFirstScene = 0;
}  // namespace

// The starting selection is set before the chooser listens, so it is not taken for a choice. The
// chooser sits on the list's own object, so it listens exactly as long as the list is there.
void LangDropDown::onLoad() {
    if (!drp) return;
    index = game().prefs().getInt(keys::languageIndex, 0);
    drp->select(index);
    drp->onChange = [this](int chosen) { languageChosen(chosen); };
}

void LangDropDown::languageChosen(int chosen) {
    if (chosen < 0 || chosen >= int(myLangs.size())) return;
    index = chosen;
    const std::string& code = myLangs[std::size_t(chosen)];
    game().prefs().setInt(keys::languageIndex, chosen);
    game().prefs().setString(keys::language, code);
    game().log().info("language changed to " + code);
    game().loadScene(kFirstScene);
}

}  // namespace tarvenia
