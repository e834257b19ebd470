/*
 * Lays a hidden panel over a networked match and shows it when the match ends early. A watcher
 * reads OnlinePlay's endingKey on every update; the first key it finds is looked up as the
 * message, the panel appears and game time stops. The panel's button clears the key and loads the
 * menu.
 */
#include "scenes/online_match_panel.h"

#include "art/art_names.h"
#include "names/game_names.h"
#include "online/online_play.h"
#include "platform/behaviour.h"
#include "platform/game.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_widgets.h"

namespace tarvenia {

namespace {
constexpr float kLayer = 600;  // above the pause and result panels
constexpr Vec2 kPanelSize{760, 340};
constexpr Vec2 kMessageSize{680, 160};
constexpr float kMessageTop = 40;
constexpr float kMessagePixels = 34;
constexpr Vec2 kButtonSize{320, 66};
constexpr float kButtonBottom = 40;
const Color kShade = Color::rgb(8, 12, 20, 0.8f);
const Color kBacking = Color::rgb(14, 19, 26);
constexpr float kBackingShare = 0.8f;  // inside the panel picture's rounded corners
constexpr double kStill = 0;
constexpr const char* kMenuButton = "OnlineEndMenuBtn";

class OnlineEndWatcher : public Behaviour {
public:
    GameObject* panel = nullptr;
    GameObject* message = nullptr;

    void update() override {
        const std::string& key = game().state<OnlinePlay>().endingKey;
        // shown_ latches, so the first ending keeps its message even if the key changes later, and
        // the panel is opened only once per scene.
        if (shown_ || key.empty()) return;
        shown_ = true;
        showLabelText(message, lookUpText(game(), key));
        setShown(panel, true);
        // The match is over on this copy: it stands still under the panel.
        game().setTimeScale(kStill);
    }

private:
    bool shown_ = false;
};
}  // namespace

void addOnlineEndPanel(Scene& scene) {
    UiCanvas canvas(scene, UiCanvas::kDefaultDepth, "OnlineEndCanvas");
    GameObject& panel = canvas.group("OnlineEndPanel");
    // A full-screen tap target with no action of its own: it catches taps that would otherwise
    // reach the match beneath.
    makeTappable(canvas.quad("OnlineEndShade", fullScreen(), kLayer, "", kShade, &panel));
    const UiRect box = anchored(Anchor::Centre, kPanelSize);
    canvas.quad("OnlineEndBacking", {box.centre, {box.size.x * kBackingShare, box.size.y * kBackingShare}}, kLayer + 1,
                "", kBacking, &panel);
    canvas.quad("OnlineEndBackground", box, kLayer + 1.5f, art::kPanel, {}, &panel);
    GameObject& message = addTextPart(canvas, "OnlineEndMessage", anchoredIn(box, Anchor::Top, kMessageSize, {0, kMessageTop}),
                                      kLayer + 2, UiCaption{}, {kMessagePixels, Color::rgb(255, 255, 255)}, &panel);
    UiButtonDef menu{kMenuButton, anchoredIn(box, Anchor::Bottom, kButtonSize, {0, -kButtonBottom}), kLayer + 2,
                     art::kButtonPrimary, UiCaption::ofKey("online_back_to_menu")};
    menu.parent = &panel;
    Game& game = scene.game();
    addButton(canvas, menu, [&game] {
        // The key is kept in the game's state, which outlives the scene; left in place, it would
        // open this panel at once in the next match.
        game.state<OnlinePlay>().endingKey.clear();
        game.loadScene(scene_name::kMenu);
    });
    panel.setActive(false);
    // The watcher sits on an object of its own rather than on the panel, which starts inactive and
    // is the very thing it has to switch on.
    auto& watcher = scene.create("OnlineEndWatcher").addBehaviour<OnlineEndWatcher>();
    watcher.panel = &panel;
    watcher.message = &message;
}

}  // namespace tarvenia
