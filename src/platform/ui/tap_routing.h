#pragma once
// The tap routing every screen shares. Buttons are flat objects with colliders and unique
// names standing in the scene: a finished tap is cast as a ray from the scene camera and the
// hit object's name picks a row of the screen's own table (platform/ui/tap_screen.h); the
// tapped button pulses while further taps are held back by the screen's `canTap`.
#include <functional>
#include <map>
#include <optional>
#include <string>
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

// The members of a tap-routed family share their gate, pulse and tap form. A family with a
// process-wide gate keeps `canTap` in the game's process state under the gate's name, and it
// returns 1.0 s after a tap whatever the row does meanwhile; any other screen's gate is its own
// and returns when the pulse ends. A pulse factor of 0 routes taps with no pulse at all.
struct TapFamily {
    std::string_view processGate;  // empty: the gate belongs to the screen object
    float pulseFactor;             // the pulsed button's size relative to its resting size
    float defaultSpeed;            // pulse phases per second, the screen's `buttonAnimationSpeed`
    TapForm form = TapForm::Release;
    bool processWide() const { return !processGate.empty(); }
};

namespace tap_family {
inline constexpr TapFamily mainMenu{"MenuController", 1.17f, 9};
// The league hubs, one gate each: MenuController_1 to MenuController_4.
inline constexpr TapFamily leagueHubs[] = {{"MenuController_1", 1.17f, 9}, {"MenuController_2", 1.17f, 9},
                                           {"MenuController_3", 1.17f, 9}, {"MenuController_4", 1.17f, 9}};
inline constexpr TapFamily cupsTable{"CupsManager", 1.1f, 9};
// ConfigController, GlobalGameManager, TournamentManagerLeague_1 to _5.
inline constexpr TapFamily matchFlow{{}, 1.1f, 11};
// ShopManager, ShopController, MoneyController.
inline constexpr TapFamily shop{{}, 1.1f, 9};
// The pause menus: a press routes the moment it goes down, with no pulse, sound or gate.
inline constexpr TapFamily pressRouted{{}, 0, 0, TapForm::Press};
}  // namespace tap_family

// The process-wide gates, by name, in the game's process state.
struct ProcessTapGates {
    std::map<std::string, bool, std::less<>> open;
};

// Waits 1.0 s of game time, then lets taps in again.
Task reactiveTap(bool& canTap);

// Starts the pulse of `button` as a task of `owner`. Taps are blocked at once; with a
// process-wide gate `reactiveTap` starts alongside. `canTap` must live as long as `owner`.
void startButtonPulse(Behaviour& owner, GameObject& button, bool& canTap, const TapFamily& family, float speed);

}  // namespace tarvenia
