#pragma once
// The user-consent layer on the desktop. What it answers is chosen by the setting
// "consent.mode":
//   "none" (built in): information updates succeed, no form is available, consent is not required;
//   "form": a form is available and consent is required until the player answers it; the form
//           is a full-screen dialog with "Agree" and "Decline", dismissed by either;
//   "error": information updates fail with an error text.
// The answer lasts for the run. An unknown mode is reported once and taken as "none". The form
// wants an answer: while it is on show the back key (Escape) is its own and does nothing.
#include <functional>
#include <string>

#include <spdlog/logger.h>

#include "platform/desktop/screen_overlay.h"
#include "platform/services.h"

namespace tarvenia {

class Game;

class DesktopConsent : public Consent {
public:
    explicit DesktopConsent(spdlog::logger& log);
    // The mode is read from the game's settings, and the form is drawn in its scenes. Until a
    // game is attached the layer answers as in "none".
    void attach(Game& game);

    void requestInfoUpdate(bool underAgeOfConsent, std::function<void(ConsentError)> done) override;
    bool isFormAvailable() const override;
    void loadForm(std::function<void(ConsentError)> done) override;
    bool isConsentRequired() const override;
    void showForm(std::function<void(ConsentError)> dismissed) override;
    // Brings a form on show into a newly loaded scene.
    void advance(double seconds) override;
    void takeInput(InputState& input) override;

private:
    enum class Mode { None, Form, Error };
    Mode mode() const;
    void buildForm();
    void answer(bool agreed);

    spdlog::logger& log_;
    Game* game_ = nullptr;
    ScreenOverlay overlay_;
    bool formLoaded_ = false;
    bool formOnShow_ = false;
    bool answered_ = false;
    std::function<void(ConsentError)> dismissed_;
    mutable std::string reportedMode_;  // the unknown mode already warned about
};

}  // namespace tarvenia
