// The main menu's load, its start-up task with the consent exchange, and the league tabs.
#include "menus/main_menu.h"

#include <string>

#include "match/pref_keys.h"
#include "platform/game.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

namespace {
constexpr bool kNotUnderAgeOfConsent = false;

void fireTrigger(GameObject* button, const char* trigger) {
    if (!button) return;
    if (auto* animator = button->getBehaviour<TabAnimator>()) animator->SetTrigger(trigger);
}
}  // namespace

void TabAnimator::SetTrigger(const std::string& trigger) {
    lastTrigger_ = trigger;
    if (Renderer* r = object().renderer()) r->picture = trigger == kSelected ? selectedPicture : normalPicture;
}

MenuController::MenuController() : onScreen_(std::make_shared<int>(0)) {}

// The consent layer may answer after the menu is gone; its callbacks then find no menu.
MenuController::~MenuController() = default;

void MenuController::onLoad() {
    takeTapScreen();
    showCounters();
    for (int league = 1; league <= menu_button::kLeagues; ++league) {
        const LeagueButtons& buttons = leagues[std::size_t(league - 1)];
        for (GameObject* button : buttons.panelButtons()) setShown(button, league == 1);
        setShown(buttons.modePanel, false);
    }
    if (leagueTeams1 && leagueTeams1->activeInHierarchy()) fireTrigger(btnGame1, TabAnimator::kSelected);
}

// A stored count that is not a number reads as 0, so the counters always show one.
void MenuController::showCounters() {
    Prefs& prefs = game().prefs();
    showLabelText(playerWins, std::to_string(prefs.getInt(keys::nombreTotalups, 0)));
    showLabelText(playerMoney, std::to_string(prefs.getInt(keys::playerMoney, 0)));
}

// The tap screen's start gate holds taps back for the first second; the banner follows it.
void MenuController::onStart() {
    game().consent().requestInfoUpdate(kNotUnderAgeOfConsent, whileOnScreen(&MenuController::OnConsentInfoUpdated));
    game().ads().initialize();
}

std::function<void(ConsentError)> MenuController::whileOnScreen(void (MenuController::*handler)(const ConsentError&)) {
    return [menu = this, handler, alive = std::weak_ptr<int>(onScreen_)](ConsentError error) {
        if (!alive.expired()) (menu->*handler)(error);
    };
}

void MenuController::OnConsentInfoUpdated(const ConsentError& error) {
    if (error) {
        game().log().warn("Consent information update failed: {}", *error);
        return;
    }
    if (game().consent().isFormAvailable()) LoadConsentForm();
}

void MenuController::LoadConsentForm() { LoadForm(); }

void MenuController::LoadForm() { game().consent().loadForm(whileOnScreen(&MenuController::OnLoadConsentForm)); }

void MenuController::OnLoadConsentForm(const ConsentError& error) {
    if (error) {
        game().log().warn("Consent form could not be loaded: {}", *error);
        return;
    }
    _consentForm = true;
    if (game().consent().isConsentRequired()) game().consent().showForm(whileOnScreen(&MenuController::OnShowForm));
}

// A new form is loaded while consent is still required. The load waits for the next frame, so
// a layer that answers at once cannot stack one exchange on another without end.
void MenuController::OnShowForm(const ConsentError& error) {
    if (error) {
        game().log().warn("Consent form failed: {}", *error);
        return;
    }
    startTask(loadFormNextFrame());
}

Task MenuController::loadFormNextFrame() {
    co_await nextFrame();
    LoadForm();
}

void MenuController::showMenuGame(int league) {
    if (taps_) taps_->playSfx(taps_->tapSfx);
    if (league != 1) fireTrigger(btnGame1, TabAnimator::kNormal);
    for (int other = 1; other <= menu_button::kLeagues; ++other) {
        const LeagueButtons& buttons = leagues[std::size_t(other - 1)];
        for (GameObject* button : buttons.panelButtons()) setShown(button, other == league);
        fireTrigger(buttons.tab, other == league ? TabAnimator::kSelected : TabAnimator::kNormal);
    }
}

void MenuController::showModePanel(int league, bool shown) {
    if (league >= 1 && league <= menu_button::kLeagues) setShown(leagues[std::size_t(league - 1)].modePanel, shown);
}

}  // namespace tarvenia
