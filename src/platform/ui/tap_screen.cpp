/*
 * Drives a screen from its table of button rows. While the gate is open, update() routes a tap to
 * the row named after the object hit, and runRow() carries that row out as a task that closes with
 * finish(), which the back key and the start gate use too. Handlers and conditions are looked up
 * by name at the moment they are needed, so a controller has to register them before its rows can
 * be tapped.
 */
#include "platform/ui/tap_screen.h"

#include "platform/game.h"
#include "platform/ui/ui_toast.h"
#include "platform/ui/ui_widgets.h"

namespace tarvenia {

namespace {
constexpr const char* kNoAddressNote = "menu_no_page";
constexpr const char* kPageFailedNote = "menu_page_failed";

// Requires an enabled collider because taps are found by ray cast; null, for a name with no active
// object, counts as not tappable.
bool tappable(const GameObject* button) {
    return button && button->activeInHierarchy() && button->collider() && button->collider()->enabled;
}

// A layer over the whole screen (a full-screen panel) answers the back key before the screen.
bool coveredByAnotherLayer(const TapScreen& screen) {
    for (const ScreenController* controller : screenControllers(screen.scene()))
        if (controller != &screen && controller->coversScreen()) return true;
    return false;
}
}  // namespace

void playSfx(GameObject& owner, const SoundClip* clip) {
    if (AudioSource* source = owner.audio()) source->playIfIdle(clip);
}

TapScreen::TapScreen(TapFamily family, std::vector<ButtonRow> rows)
    : buttonAnimationSpeed(family.defaultSpeed), family_(family), rows_(std::move(rows)) {}

void TapScreen::handle(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }

void TapScreen::condition(const std::string& name, Condition condition) {
    conditions_[name] = std::move(condition);
}

void TapScreen::setMainPath(std::vector<std::string> candidates, std::function<bool()> open) {
    mainPathCandidates_ = std::move(candidates);
    // The cached lists are matched to the candidates by index, so they are dropped here and
    // mainPath() looks them up afresh.
    mainPathObjects_.clear();
    mainPathOpen_ = std::move(open);
}

bool& TapScreen::canTap() const {
    if (!family_.processWide()) return canTap_;
    auto& gates = game().state<ProcessTapGates>().open;
    // The gate starts open on first use, and try_emplace leaves an existing one alone, so a gate
    // shut on one screen is still shut for the next screen of the family. Map entries do not move
    // when others are added, so pulse tasks can hold this reference.
    return gates.try_emplace(std::string(family_.processGate), true).first->second;
}

Task TapScreen::startGate(double seconds) {
    canTap() = false;
    co_await waitSeconds(seconds);
    canTap() = true;
    finish(afterStartGate, nullptr);
}

void TapScreen::playSfx(const SoundClip* clip) { tarvenia::playSfx(object(), clip); }

void TapScreen::animateButton(GameObject& button) {
    // With a factor of 0 neither the pulse nor the closing of the gate happens, since
    // startButtonPulse() does both.
    if (family_.pulseFactor > 0) startButtonPulse(*this, button, canTap(), family_, buttonAnimationSpeed);
}

void TapScreen::leaveFor(const std::string& sceneName) {
    // Set only when the game accepts the request; after a refusal mainPath() can go on offering
    // buttons.
    if (game().loadScene(sceneName)) leaving_ = true;
}

void TapScreen::onLoad() {
    if (loadSettings.timeScale) game().setTimeScale(*loadSettings.timeScale);
    if (loadSettings.fixedStep) game().setFixedStep(*loadSettings.fixedStep);
    if (loadSettings.frameRate) game().setTargetFrameRate(*loadSettings.frameRate);
}

// Ungated rows answer their own button's press and release, as a widget does.
void TapScreen::onStart() {
    if (startGateSeconds > 0) startTask(startGate(startGateSeconds));
    for (const ButtonRow& row : rows_) {
        if (!row.ungated) continue;
        // The callback keeps a reference into rows_, which stays valid because the table is not
        // changed after construction. A button that is not found is skipped.
        if (GameObject* button = scene().findAny(row.button))
            button->addBehaviour<UiTap>([this, &row, button] { startTask(runRow(row, *button)); });
    }
}

// The back key acts also while a row waits: the wait belongs to the row's task alone. A pop-up
// or panel up over the screen answers it first.
void TapScreen::update() {
    if (canTap()) routeTap();
    InputState& input = game().input();
    // The order matters: the layers are offered the key only once it is known to be down, and a
    // covering controller still blocks this screen's back action when no layer took the key.
    if (!input.keyDown(Key::Escape) || passBackKeyToTopLayer(scene(), input) || coveredByAnotherLayer(*this)) return;
    finish(backKey, nullptr);
}

void TapScreen::routeTap() {
    GameObject* button = tappedObject(scene(), family_.form);
    if (!button) return;
    for (const ButtonRow& row : rows_) {
        // Ungated rows are passed over because their UiTap already runs them; routing them here
        // too would run them twice for one tap.
        if (row.ungated || row.button != button->name()) continue;
        if (allows(row, *button)) startTask(runRow(row, *button));
        // The first gated row with the button's name settles the tap, even when its condition says
        // no, so a later row for the same button is not tried.
        return;
    }
}

// Both references are held across the wait, so the button must outlive it; the row lives in rows_.
Task TapScreen::runRow(const ButtonRow& row, GameObject& button) {
    if (row.interstitial == Interstitial::Yes) game().ads().showInterstitial();
    if (!row.ungated) playSfx(tapSfx);
    for (const KeyWrite& write : row.writes) game().prefs().setInt(write.key, write.value);
    // Runs after the writes, so the handler already finds the new values in the preferences.
    if (row.atTap) callHandler(*row.atTap, &button);
    if (!row.ungated) animateButton(button);
    // The pulse runs as its own task beside this wait, so the gate can open before the row ends:
    // with a process-wide gate and a wait of 2, taps return after 1.0 s.
    if (row.wait > 0) co_await waitSeconds(row.wait);
    finish(row.then, &button);
}

// std::visit needs an overload for each alternative, so a new kind of FinalAction will not compile
// until it is handled here.
void TapScreen::finish(const FinalAction& action, GameObject* button) {
    struct Visitor {
        TapScreen& screen;
        GameObject* button;
        void operator()(const then::Nothing&) const {}
        void operator()(const then::LoadScene& load) const { screen.leaveFor(load.scene); }
        void operator()(const then::ReloadScene&) const { screen.leaveFor(screen.scene().name()); }
        void operator()(const then::Quit&) const { screen.game().quit(); }
        void operator()(const then::OpenPage& page) const { screen.openPage(page.setting); }
        void operator()(const then::Handler& step) const { screen.callHandler(step, button); }
    };
    std::visit(Visitor{*this, button}, action);
}

void TapScreen::callHandler(const then::Handler& step, GameObject* button) {
    auto handler = handlers_.find(step.name);
    if (handler == handlers_.end()) {
        game().log().error("\"{}\" has no step \"{}\"", object().name(), step.name);
        return;
    }
    // Handlers take a reference, so with no tapped button, as for the back key or the start gate,
    // they receive the screen's own object.
    handler->second(step.arg, button ? *button : object());
}

// A condition the controller never registered is a fault of the screen: its row stays shut.
bool TapScreen::allows(const ButtonRow& row, GameObject& button) {
    if (!row.onlyIf) return true;
    auto condition = conditions_.find(row.onlyIf->name);
    if (condition == conditions_.end()) {
        game().log().error("\"{}\" has no condition \"{}\"", object().name(), row.onlyIf->name);
        return false;
    }
    return condition->second(row.onlyIf->arg, button);
}

void openPageOrSayWhy(Game& game, const std::string& setting, const std::string& address, UiToast* toast) {
    if (address.empty()) {
        game.log().info("No address is set for \"{}\"; nothing to open", setting);
        if (toast) toast->show(UiCaption::ofKey(kNoAddressNote));
        return;
    }
    if (!game.shell().openUrl(address) && toast) toast->show(UiCaption::ofKey(kPageFailedNote));
}

void TapScreen::openPage(const std::string& setting) {
    auto page = pages.find(setting);
    // A setting missing from the map is treated like one with an empty address: it is logged and
    // explained on the toast.
    openPageOrSayWhy(game(), setting, page == pages.end() ? std::string() : page->second, toast);
}

std::vector<std::string> TapScreen::tapButtonNames() const {
    std::vector<std::string> names;
    for (const ButtonRow& row : rows_)
        if (!row.ungated && row.laidOut) names.push_back(row.button);
    return names;
}

std::optional<std::string> TapScreen::mainPath() const {
    // Nothing is offered while a tap would be ignored, once a scene change is under way, or while
    // the controller's own check holds the path back.
    if (!canTap() || leaving_ || (mainPathOpen_ && !mainPathOpen_())) return std::nullopt;
    // Filled at the first ask rather than in setMainPath(), and kept as pointers, so the scene's
    // lists must stay where they are.
    if (mainPathObjects_.empty())
        for (const std::string& name : mainPathCandidates_) mainPathObjects_.push_back(&scene().named(name));
    // Candidates are tried in order of preference: given "Next" and "Menu", "Menu" is returned
    // only while "Next" cannot be tapped.
    for (std::size_t i = 0; i < mainPathCandidates_.size(); ++i)
        if (tappable(Scene::firstActive(*mainPathObjects_[i]))) return mainPathCandidates_[i];
    return std::nullopt;
}

}  // namespace tarvenia
