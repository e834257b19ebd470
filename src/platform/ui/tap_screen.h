#pragma once
// The one behaviour every tap-routed screen carries. It owns the screen family's tap gate and
// pulse, the tap sound, leaving once, the start gate and the settings a screen applies when it
// loads; the screen's buttons are a table of rows, each read like a line of the screen's design:
// the button, the interstitial, the keys written, the wait, then what happens. A controller adds
// only what is its own: the handlers its rows name and the buttons of its main path.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ui/screen_controller.h"
#include "platform/ui/tap_routing.h"

namespace tarvenia {

class Game;
class UiToast;
class SoundClip;

// What a row ends with (or the back key does).
namespace then {
struct Nothing {};
struct LoadScene {
    std::string scene;
};
struct ReloadScene {};
struct Quit {};
// Opens the page whose address the setting holds; see TapScreen::pages.
struct OpenPage {
    std::string setting;
};
// A step of the screen's controller, registered under `name`; `arg` is the row's own value,
// such as the league of a league's button.
struct Handler {
    std::string name;
    int arg = 0;
};
}  // namespace then
using FinalAction = std::variant<then::Nothing, then::LoadScene, then::ReloadScene, then::Quit, then::OpenPage,
                                 then::Handler>;

struct KeyWrite {
    std::string key;
    int value;
};

enum class Interstitial : bool { No, Yes };

// One button of a screen. In the frame of the tap: the interstitial, the tap sound, the key
// writes in their order, `atTap`, the pulse; then the wait; then `then`. A row without a wait
// finishes in the frame of the tap. A row with `onlyIf` first asks that named condition of the
// screen's controller; when it says no, the tap does nothing at all: no sound, no pulse, no write.
struct ButtonRow {
    std::string button;
    std::optional<then::Handler> onlyIf{};
    Interstitial interstitial = Interstitial::No;
    std::vector<KeyWrite> writes{};
    std::optional<then::Handler> atTap{};
    double wait = 0;
    FinalAction then = then::Nothing{};
    // A row that answers every press and release on its button, outside the tap gate and with
    // no pulse (the main menu's league tabs).
    bool ungated = false;
    // False when the table knows the button but this screen does not lay it out.
    bool laidOut = true;
};

// What a screen sets when it loads; an empty value is left as it is.
struct LoadSettings {
    std::optional<double> timeScale{};
    std::optional<double> fixedStep{};
    std::optional<int> frameRate{};
};

class TapScreen : public Behaviour, public ScreenController {
public:
    // `family` sets the gate, the pulse and the tap form; see tap_family.
    TapScreen(TapFamily family, std::vector<ButtonRow> rows);

    // Laid out by the scene builder.
    float buttonAnimationSpeed;  // the family's speed unless the screen sets its own
    const SoundClip* tapSfx = nullptr;
    // What the back key (Escape) going down does when no pop-up over the screen answers it.
    FinalAction backKey = then::Nothing{};
    LoadSettings loadSettings{};
    // Taps are shut for this long after the screen starts, then `afterStartGate` runs.
    double startGateSeconds = 0;
    FinalAction afterStartGate = then::Nothing{};
    std::map<std::string, std::string> pages{};  // page setting -> address; empty: no such page
    UiToast* toast = nullptr;                    // where a page that cannot open is explained

    using Handler = std::function<void(int arg, GameObject& button)>;
    void handle(const std::string& name, Handler handler);
    using Condition = std::function<bool(int arg, GameObject& button)>;
    void condition(const std::string& name, Condition condition);
    // The buttons the built-in player taps to move on, the first one tappable now; `open` may
    // hold the path back while the screen would lead nowhere.
    void setMainPath(std::vector<std::string> candidates, std::function<bool()> open = {});

    // The screen's tap gate: its own, or its family's process-wide one.
    bool& canTap() const;
    // Closes the gate for `seconds` of game time, then opens it and runs `afterStartGate`.
    Task startGate(double seconds);
    void playSfx(const SoundClip* clip);
    void animateButton(GameObject& button);
    // Asks for `sceneName`; once the game takes the request the screen offers nothing more.
    void leaveFor(const std::string& sceneName);
    bool leaving() const { return leaving_; }

    void onLoad() override;
    void onStart() override;
    void update() override;

    std::vector<std::string> tapButtonNames() const override;
    std::optional<std::string> mainPath() const override;

    const TapFamily& family() const { return family_; }
    const std::vector<ButtonRow>& rows() const { return rows_; }

private:
    void routeTap();
    // Runs a final action now; `button` is the tapped one, or null for the back key and the gate.
    void finish(const FinalAction& action, GameObject* button);
    Task runRow(const ButtonRow& row, GameObject& button);
    void callHandler(const then::Handler& step, GameObject* button);
    bool allows(const ButtonRow& row, GameObject& button);
    void openPage(const std::string& setting);

    TapFamily family_;
    std::vector<ButtonRow> rows_;
    std::map<std::string, Handler, std::less<>> handlers_;
    std::map<std::string, Condition, std::less<>> conditions_;
    std::vector<std::string> mainPathCandidates_;
    // The scene's lists of the objects of each candidate's name, found at the first ask.
    mutable std::vector<const std::vector<GameObject*>*> mainPathObjects_;
    std::function<bool()> mainPathOpen_;
    mutable bool canTap_ = true;  // a screen of its own gate; canTap() is its one way in
    bool leaving_ = false;
};

// Opens the page in the browser, or tells the player on `toast` (when there is one) why
// nothing opens; `setting` names the page's address in the log.
void openPageOrSayWhy(Game& game, const std::string& setting, const std::string& address, UiToast* toast);

// Plays `clip` through the object's audio source unless the source is busy.
void playSfx(GameObject& owner, const SoundClip* clip);

}  // namespace tarvenia
