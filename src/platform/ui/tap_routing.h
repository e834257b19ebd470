#pragma once
// The tap routing every screen shares. Buttons are flat objects with colliders and unique
// names standing in the scene: a finished tap is cast as a ray from the scene camera, the
// hit object's name picks a row of the screen's own table, and the tapped button pulses
// while further taps are held back by the screen's `canTap`.
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/task.h"

namespace tarvenia {

// Release: the first finger lifted, or the primary button released, this frame.
// Press: the primary button went down this frame (the first finger drives it too).
enum class TapForm { Release, Press };

// The screen point of this frame's tap, if there was one.
std::optional<Vec2> tapPoint(const InputState& input, TapForm form);

struct TapHit {
    Ray ray;
    std::optional<RayHit> hit;
};
// The ray through this frame's tap and the nearest collider it met; empty without a tap.
std::optional<TapHit> castTap(Scene& scene, TapForm form);
// The object under this frame's tap, or null.
GameObject* tappedObject(Scene& scene, TapForm form);

// Where a screen keeps `canTap`, which decides when taps come back after a pulse: a flag of
// the controller object returns when the pulse ends; a process-wide flag of the controller
// class returns 1.0 s after the tap, whatever the row does meanwhile.
enum class TapGate { PerObject, ProcessWide };

struct ButtonPulseStyle {
    float factor;        // the pulsed button's size relative to its resting size
    float defaultSpeed;  // pulse phases per second, the screen's `buttonAnimationSpeed`
    TapGate gate;
};

// The members of the tap-routing family.
namespace tap_family {
// MenuController and the league hubs MenuController_1 to MenuController_4.
inline constexpr ButtonPulseStyle menus{1.17f, 9, TapGate::ProcessWide};
// CupsManager.
inline constexpr ButtonPulseStyle cupsTable{1.1f, 9, TapGate::ProcessWide};
// ConfigController, GlobalGameManager, TournamentManagerLeague_1 to _5.
inline constexpr ButtonPulseStyle matchFlow{1.1f, 11, TapGate::PerObject};
// ShopManager, ShopController, MoneyController.
inline constexpr ButtonPulseStyle shop{1.1f, 9, TapGate::PerObject};
}  // namespace tap_family

// The process-wide `canTap` of one controller class, kept in the game's process state:
// `game().state<ProcessTapGate<MenuController>>().canTap`.
template <class Controller>
struct ProcessTapGate {
    bool canTap = true;
};

// Waits 1.0 s of game time, then lets taps in again.
Task reactiveTap(bool& canTap);

// Starts the pulse of `button` as a task of `controller`. Taps are blocked at once; with a
// process-wide gate `reactiveTap` starts alongside. `canTap` must live as long as the controller.
void startButtonPulse(Behaviour& controller, GameObject& button, bool& canTap, const ButtonPulseStyle& style,
                      float speed);

// One row of a screen's table: the button's object name and what tapping it does. The action
// returns the task of its timed steps, or an empty task when it is done at once.
template <class Controller>
struct TapRow {
    std::string_view name;
    Task (*action)(Controller& controller, GameObject& button);
};

// Reads this frame's tap and runs the row whose name matches the tapped object exactly. A tap
// on nothing or on an object outside the table does nothing. The returned task belongs to the
// controller: hand it to `startTask`.
template <class Controller, std::size_t N>
Task routeTap(Controller& controller, const TapRow<Controller> (&rows)[N], TapForm form = TapForm::Release) {
    GameObject* button = tappedObject(controller.scene(), form);
    if (!button) return {};
    for (const TapRow<Controller>& row : rows)
        if (row.name == button->name()) return row.action(controller, *button);
    return {};
}

}  // namespace tarvenia
