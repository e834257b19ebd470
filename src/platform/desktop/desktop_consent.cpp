/*
 * Answers each consent call according to mode(), which reads the setting anew every time. A form
 * goes through loadForm(), showForm() and then answer(), called by one of its buttons; three flags
 * record how far it has come. A callback given to showForm() is called at once with an error if
 * the form is refused, and otherwise kept until the player answers. While the form is up,
 * advance() draws it again when its layer is gone.
 */
#include "platform/desktop/desktop_consent.h"

#include "platform/desktop/settings_defaults.h"
#include "platform/game.h"
#include "platform/log_text.h"

namespace tarvenia {

namespace {
// In front of the ad layer: the form must be answerable over an interstitial.
constexpr float kLayerDepthFactor = 1.5f;

constexpr const char* kNoForm = "no consent form has been loaded";
constexpr const char* kUpdateFailed = "the consent information could not be updated";

// Logical pixels from the screen centre, y up.
constexpr Vec2 kScreenSize{1280, 720};
constexpr Vec2 kDialogSize{760, 420};
constexpr Vec2 kButtonSize{240, 80};
constexpr float kButtonY = -120;
// Measured from the centre to each button's centre: the buttons span -270 to -30 and 30 to 270,
// which leaves a gap of 60.
constexpr float kButtonSpacing = 150;

constexpr float kBackdropLift = 0;
constexpr float kDialogLift = 1;
constexpr float kTextLift = 2;
constexpr float kButtonLift = 3;

const Color kBackdrop = Color::rgb(8, 12, 18, 0.8f);
const Color kDialog = Color::rgb(250, 250, 247);
const Color kDarkText = Color::rgb(25, 30, 28);
const Color kAgreeColour = Color::rgb(34, 120, 60);
const Color kAgreeText = Color::rgb(245, 250, 245);
const Color kDeclineColour = Color::rgb(205, 205, 200);
}  // namespace

DesktopConsent::DesktopConsent(spdlog::logger& log) : log_(log), overlay_("ConsentLayer", kLayerDepthFactor) {}

void DesktopConsent::attach(Game& game) { game_ = &game; }

DesktopConsent::Mode DesktopConsent::mode() const {
    std::string name = game_ ? game_->settings().get(setting::kConsentMode) : "none";
    if (name == "form") return Mode::Form;
    if (name == "error") return Mode::Error;
    // Only a value different from the last one reported is logged, since mode() runs on nearly
    // every call.
    if (name != "none" && name != reportedMode_) {
        log_.warn("Consent: unknown {} {} (none, form or error); answering as \"none\"", setting::kConsentMode,
                  quotedForLog(name));
        reportedMode_ = name;
    }
    return Mode::None;
}

void DesktopConsent::requestInfoUpdate(bool underAge, std::function<void(ConsentError)> done) {
    log_.info("Consent: information update (under age of consent: {})", underAge);
    // Stays empty on success; a text in it means failure.
    ConsentError result;
    if (mode() == Mode::Error) {
        log_.info("Consent: information update failed ({} is \"error\")", setting::kConsentMode);
        result = kUpdateFailed;
    }
    if (done) done(result);
}

bool DesktopConsent::isFormAvailable() const { return mode() == Mode::Form; }

// Declining counts as an answer too, so either button ends the requirement. The form itself stays
// available and can be loaded again.
bool DesktopConsent::isConsentRequired() const { return mode() == Mode::Form && !answered_; }

void DesktopConsent::loadForm(std::function<void(ConsentError)> done) {
    log_.info("Consent: load form");
    ConsentError result;
    if (mode() == Mode::Form)
        formLoaded_ = true;
    else
        result = "no consent form is available";
    if (done) done(result);
}

// A loaded form is shown once; showing it again takes another load.
void DesktopConsent::showForm(std::function<void(ConsentError)> dismissed) {
    log_.info("Consent: show form");
    ConsentError refusal;
    // The first reason that fits is given. A form on show must be tested first, because
    // formLoaded_ is already false by then and the caller would be told that none was loaded. The
    // mode is tested again since the setting may differ from when the form was loaded.
    if (formOnShow_)
        refusal = "the consent form is already on show";
    else if (!formLoaded_ || mode() != Mode::Form)
        refusal = kNoForm;
    else if (!game_ || !game_->scene())
        refusal = "there is no scene to show the consent form in";
    if (refusal) {
        // formLoaded_ is left as it was, so a form refused for want of a scene can be shown later
        // without another load.
        if (dismissed) dismissed(refusal);
        return;
    }
    formLoaded_ = false;
    formOnShow_ = true;
    dismissed_ = std::move(dismissed);
    buildForm();
}

void DesktopConsent::advance(double) {
    if (!formOnShow_) return;
    // game_ needs no test: showForm() puts no form on show without a game.
    if (!overlay_.isBuilt() && game_->scene()) buildForm();
    overlay_.follow();
}

void DesktopConsent::takeInput(InputState& input) {
    // The key is taken and nothing is done with it, so it neither closes the form nor reaches the
    // ads or the game afterwards.
    if (formOnShow_) input.takeKey({Key::Escape, 0});
}

void DesktopConsent::buildForm() {
    // Needs a game with a scene; both callers check for them first.
    GameObject& root = overlay_.build(*game_->scene());
    overlay_.addBlocker(root, "ConsentBackdrop", {{0, 0}, kScreenSize, kBackdropLift}, kBackdrop);
    overlay_.addPanel(root, "ConsentDialog", {{0, 0}, kDialogSize, kDialogLift}, kDialog);
    overlay_.addLabel(root, "ConsentTitle", {0, 140}, kTextLift, {"Your privacy", 44, kDarkText});
    overlay_.addLabel(root, "ConsentText", {0, 55}, kTextLift,
                      {"Tarvenia Soccer is free to play thanks to ads.", 26, kDarkText});
    overlay_.addLabel(root, "ConsentQuestion", {0, 15}, kTextLift,
                      {"Do you agree to ads chosen with your data?", 26, kDarkText});
    overlay_.addButton(root, "ConsentAgreeButton", {{-kButtonSpacing, kButtonY}, kButtonSize, kButtonLift},
                       kAgreeColour, {"Agree", 34, kAgreeText}, [this] { answer(true); });
    overlay_.addButton(root, "ConsentDeclineButton", {{kButtonSpacing, kButtonY}, kButtonSize, kButtonLift},
                       kDeclineColour, {"Decline", 34, kDarkText}, [this] { answer(false); });
}

void DesktopConsent::answer(bool agreed) {
    log_.info("Consent: form dismissed; the player {}", agreed ? "agreed" : "declined");
    // All state is settled and the layer cleared before the callback runs. It then finds consent
    // no longer required, and may load and show another form without being told that one is on
    // show.
    answered_ = true;
    formOnShow_ = false;
    overlay_.clear();
    // Moved out first, so a callback stored by a new showForm() is not lost.
    auto dismissed = std::move(dismissed_);
    dismissed_ = nullptr;
    // No error is passed for either button; the callback learns that the form was dismissed.
    if (dismissed) dismissed(std::nullopt);
}

}  // namespace tarvenia
