#include "scenes/menu_scene_remote.h"

#include "menus/main_menu.h"
#include "platform/game.h"
#include "platform/ui/ui_widgets.h"
#include "scenes/screen_prefabs.h"
#include "services/json_script_crash.h"

namespace tarvenia {

namespace {
// The version the check compares with the document's newest: the build's major and minor
// numbers, a decimal number such as 0.1.
constexpr const char* kGameVersion = TARVENIA_DECIMAL_VERSION;

// In the middle of the title bar, which on the menu shows only the counters.
constexpr Vec2 kTournamentYearSize{520, 44};
constexpr Vec2 kTournamentYearOffset{0, 18};
constexpr float kTournamentYearPixels = 30;
const Color kTournamentYearColour = Color::rgb(255, 214, 90);
}  // namespace

void addRemoteCheck(const UiCanvas& canvas) {
    Scene& scene = canvas.scene();
    GameObject& yearField =
        addLabel(canvas, "TournamentYearField", anchored(Anchor::Top, kTournamentYearSize, kTournamentYearOffset),
                 screen_layers::kTitleBar + 1, UiCaption::ofText(""),
                 {kTournamentYearPixels, kTournamentYearColour, Text::Align::Center, false});
    auto& check = scene.create("JsonScriptCrash").addBehaviour<JsonScriptCrash>();
    check.ConnxionVerification = scene.findAny("ConnxionVerification");
    check.ConnexionText = scene.findAny("ConnexionText");
    check.UpdateText = scene.findAny("UpdateText");
    check.TryAgainBtn = scene.findAny(menu_button::kTryAgain);
    check.UpdateBtn = scene.findAny(menu_button::kUpdate);
    check.TournamentYearField = &yearField;
    const Settings& settings = scene.game().settings();
    check.jsonURL = settings.get(setting::kRemoteDocumentUrl);
    check.connectivityCheckURL = settings.get(setting::kConnectivityCheckUrl);
    check.applicationVersion = kGameVersion;
}

}  // namespace tarvenia
