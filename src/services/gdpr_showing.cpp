/*
 * Timed tasks decide whether the pop-up shows and when it accepts taps, while update watches for
 * presses. A press goes through answerAfterWait to choose, which informs the ad layer, stores the
 * answer and hides the pop-up. The tap gate lives in the game's state, so one instance starting up
 * closes and reopens it for the others too.
 */
#include "services/gdpr_showing.h"

#include "platform/game.h"
#include "platform/settings.h"
#include "platform/ui/tap_routing.h"
#include "platform/ui/tap_screen.h"

namespace tarvenia {

namespace {
constexpr const char* kOpenedKey = "opened";
constexpr const char* kChoiceKey = "PA#1";
constexpr int kShownBefore = 1;
constexpr int kPersonalisedChoice = 0;
constexpr int kNonPersonalisedChoice = 1;
constexpr double kTapGateSeconds = 0.02;
constexpr double kChoiceWait = 0.5;
}  // namespace

bool& gdprshowing::canTap() const { return game().state<GdprTapGate>().canTap; }

bool gdprshowing::popUpShown() const { return gdprpopup && gdprpopup->activeInHierarchy(); }

void gdprshowing::onStart() { startTask(startUp()); }

// The plain key decides the pop-up at once; the suffixed one decides it again after `timer`.
Task gdprshowing::startUp() {
    startTask(openit());
    setShown(gdprpopup, game().prefs().getInt(kOpenedKey) != kShownBefore);
    canTap() = false;
    co_await waitSeconds(kTapGateSeconds);
    canTap() = true;
}

Task gdprshowing::openit() {
    co_await waitSeconds(timer);
    const std::string openedKey = kOpenedKey + europ;
    // This test must come before the write below: with the 1 stored first, it would hide the
    // pop-up every time.
    if (gdprpopup) setShown(gdprpopup, game().prefs().getInt(openedKey) == 0);
    game().prefs().setInt(openedKey, kShownBefore);
}

// Presses, the moment they go down; the gate stays open, so a choice can be made again.
void gdprshowing::update() {
    if (!canTap()) return;
    GameObject* pressed = tappedObject(scene(), TapForm::Press);
    if (!pressed) return;
    if (pressed->name() == gdpr_button::kPersonal)
        startTask(answerAfterWait(&gdprshowing::personalized));
    else if (pressed->name() == gdpr_button::kNonPersonal)
        startTask(answerAfterWait(&gdprshowing::nonpersonalized));
}

// The member pointer names the answer to run once the wait is over. Each press starts its own
// task, so a later press overwrites the choice stored by an earlier one.
Task gdprshowing::answerAfterWait(void (gdprshowing::*choice)()) {
    answering_ = true;
    co_await waitSeconds(kChoiceWait);
    answering_ = false;
    (this->*choice)();
}

void gdprshowing::personalized() { choose(true); }

void gdprshowing::nonpersonalized() { choose(false); }

void gdprshowing::choose(bool personalised) {
    // Consent goes in before initialize, so the ad layer starts with the choice already given.
    game().ads().setConsent(personalised);
    game().ads().initialize();
    // Personalised is stored as 0 and non-personalised as 1, the reverse of the bool.
    game().prefs().setInt(kChoiceKey + europ, personalised ? kPersonalisedChoice : kNonPersonalisedChoice);
    setShown(gdprpopup, false);
}

void gdprshowing::privacypolicy() {
    openPageOrSayWhy(game(), setting::kPrivacyPage, game().settings().get(setting::kPrivacyPage), toast);
}

std::vector<std::string> gdprshowing::tapButtonNames() const {
    return {gdpr_button::kPersonal, gdpr_button::kNonPersonal};
}

std::optional<std::string> gdprshowing::mainPath() const {
    // Without a path during the wait, the built-in player does not press again before its answer
    // has run.
    if (!popUpShown() || !canTap() || answering_) return std::nullopt;
    return std::string(gdpr_button::kNonPersonal);
}

bool gdprshowing::coversScreen() const { return popUpShown(); }

}  // namespace tarvenia
