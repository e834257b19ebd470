/*
 * Installs one key handler on the window's input. F12 saves a bug report when there is a recorder,
 * and any other key goes to the replay viewer if there is one. F12 counts as handled even when the
 * saving fails.
 */
#include "window_keys.h"

#include "platform/game.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

namespace {
void saveBugReportFromWindow(Game& game, const BugReportSources& sources, SdlHud& hud) {
    std::string error;
    if (auto folder = saveBugReport(game, sources, error)) {
        game.log().info("Bug report saved in {}", folder->string());
        hud.showToast(filledIn(lookUpText(game, "bug_report_saved"), "{folder}", folder->string()));
    } else {
        game.log().error("The bug report could not be saved: {}", error);
        hud.showToast(lookUpText(game, "bug_report_failed"));
    }
}
}  // namespace

void attachWindowKeys(SdlInput& input, Game& game, BugReportSources sources, SdlHud& hud, ReplayControls* viewer) {
    // `sources` is copied into the handler, but the game, the hud and the viewer are only referred
    // to, so they must outlive it.
    input.setWindowKeys([&game, sources, &hud, viewer](SDL_Keycode key) {
        if (key == SDLK_F12 && sources.recorder) {
            saveBugReportFromWindow(game, sources, hud);
            return true;
        }
        return viewer && viewer->onKey(key);
    });
}

}  // namespace tarvenia
