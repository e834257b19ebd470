#pragma once
// The game's own advertising-consent pop-up on the main menu: offered once per installation,
// it asks for personalised or non-personalised ads, tells the ad layer the choice, starts it
// and keeps the choice under "PA#1". Its two buttons are known by name and answer the press,
// half a second later; the privacy link opens the privacy-policy page.
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ui/screen_controller.h"

namespace tarvenia {

class UiToast;

namespace gdpr_button {
inline constexpr const char* kPersonal = "PERSONAL";
inline constexpr const char* kNonPersonal = "NONPERSONAL";
inline constexpr const char* kPrivacyLink = "GdprPrivacyLink";
}  // namespace gdpr_button

// The pop-up's tap gate, shared by every copy of the pop-up in the run.
struct GdprTapGate {
    bool canTap = false;
};

class gdprshowing : public Behaviour, public ScreenController {
public:
    // Laid out by the scene builder.
    GameObject* gdprpopup = nullptr;
    GameObject* gdprmenu = nullptr;  // not used by the pop-up
    std::string europ;               // appended to the pop-up's keys
    float timer = 1.0f;              // seconds before the first-run check
    GameObject* personlizedboutton = nullptr;
    GameObject* nonpersonlizedboutton = nullptr;
    UiToast* toast = nullptr;  // where a privacy page that cannot open is explained

    void onStart() override;
    void update() override;

    void personalized();
    void nonpersonalized();
    void privacypolicy();

    // While the pop-up is up it is the screen; the built-in player declines personalised ads.
    std::vector<std::string> tapButtonNames() const override;
    std::optional<std::string> mainPath() const override;
    bool coversScreen() const override;

private:
    Task startUp();
    Task openit();
    Task answerAfterWait(void (gdprshowing::*choice)());
    void choose(bool personalised);
    bool& canTap() const;
    bool popUpShown() const;

    bool answering_ = false;  // a press waits for its answer; the built-in player waits with it
};

}  // namespace tarvenia
