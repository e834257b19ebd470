#pragma once
// The pieces every menu-like screen is built from: its camera, canvas and background, the
// standard buttons, the title bar with the coin and cup counters, and a team badge with its
// name. Pictures come from the art library; every caption is a language key.
#include <string>

#include "platform/scene.h"
#include "platform/ui/tap_screen.h"
#include "platform/ui/ui_dropdown.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_toast.h"
#include "platform/ui/ui_widgets.h"

namespace tarvenia {

namespace screen_layers {
inline constexpr float kBackground = 0;
inline constexpr float kPanel = 4;
inline constexpr float kWidget = 10;
inline constexpr float kBadge = 14;  // marks over widgets
inline constexpr float kTitleBar = 20;
}  // namespace screen_layers

inline constexpr Vec2 kStandardButtonSize{280, 76};
inline constexpr Vec2 kBackButtonSize{64, 64};

enum class StandardButton { Primary, Secondary, Danger };

// An orthographic screen camera, the language holder (so every label finds the table of the
// stored language) and the full-screen background; returns the canvas to build on.
UiCanvas setUpMenuScreen(Scene& scene);

// The tap screen of a screen's controller object, with the object's audio source and the tap
// sound. Add it before the controller, so that taps are read before the controller's own step.
TapScreen& addTapScreen(GameObject& holder, const TapFamily& family, std::vector<ButtonRow> rows);

GameObject& addStandardButton(const UiCanvas& canvas, StandardButton kind, const std::string& name, const UiRect& rect,
                              const std::string& captionKey);
struct RowButton {
    std::string name;
    StandardButton kind;
    std::string captionKey;
    float width = 0;  // 0: the row's button width
};
// Buttons side by side, `gap` apart, the row centred on `centre`.
void addButtonRow(const UiCanvas& canvas, Vec2 centre, Vec2 buttonSize, float gap, const std::vector<RowButton>& buttons);

// A place of `size` at the left end of the title bar, centred in its height.
UiRect titleBarLeftSlot(Vec2 size);
// A round arrow in the top-left corner.
GameObject& addBackButton(const UiCanvas& canvas, const std::string& name);

struct TitleBar {
    GameObject* coins;
    GameObject* cups;
};
// The strip along the top: the screen's title in the middle, coins and cups at the right.
TitleBar addTitleBar(const UiCanvas& canvas, const std::string& titleKey, int coins, int cups);
// The title bar with the stored balance and cup total.
TitleBar addStoredTitleBar(const UiCanvas& canvas, const std::string& titleKey);
// A collider named `name` over the title bar's cup counter, so the counter answers taps.
void addCupCounterButton(Scene& scene, const std::string& name);

// A team's badge in a circle of `diameter` pixels at `centre`, with its name under it; the
// badge picture carries the team's name.
GameObject& addTeamBadge(const UiCanvas& canvas, const std::string& name, Vec2 centre, float diameter,
                         const std::string& teamName);

// The screen's note that comes and goes, "Toast", a bar across the middle at height `y`, over
// everything but the title bar.
UiToast& addScreenToast(const UiCanvas& canvas, float y);

// A titled panel that groups a screen's widgets.
GameObject& addSectionPanel(const UiCanvas& canvas, const std::string& name, const UiRect& rect,
                            const std::string& titleKey);

UiDropDownPictures standardDropDownPictures();
UiTogglePictures standardTogglePictures();

}  // namespace tarvenia
