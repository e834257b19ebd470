/*
 * Creates the consent behaviour first and its modal second, then ties them together: the behaviour
 * receives the dialog and its two choice buttons, while the privacy button calls back into the
 * behaviour. The menu's entry point passes an empty suffix and puts the push behaviour on an
 * object of its own.
 */
#include "scenes/menu_consent_popup.h"

#include "art/art_names.h"
#include "services/gdpr_showing.h"
#include "services/push_service_script.h"
#include "platform/scene.h"
#include "platform/ui/ui_modal.h"

namespace tarvenia {

namespace {
// Over the menu's mode panels, under the connection panel, which stops the game.
constexpr float kPopUpLayer = 310;
constexpr Vec2 kPopUpSize{800, 380};
constexpr Vec2 kPopUpButtonSize{230, 70};
}  // namespace

void addConsentPopUp(const UiCanvas& canvas, const std::string& europ, UiToast* toast) {
    // Taken by reference because the privacy button's lambda goes on using it after this function
    // returns; the behaviour has to live as long as that button.
    auto& popUp = canvas.scene().create("gdprshowing").addBehaviour<gdprshowing>();
    popUp.europ = europ;
    popUp.toast = toast;
    UiModalDef panel{"GdprPopup", kPopUpSize, kPopUpLayer, art::kPanel};
    panel.title = UiCaption::ofKey("gdpr_title");
    panel.message = UiCaption::ofKey("gdpr_message");
    panel.buttonSize = kPopUpButtonSize;
    // The question wants an answer: the back key neither dismisses it nor quits under it.
    panel.backKey = UiBackKey::Stays;
    panel.buttons = {{gdpr_button::kPersonal, art::kButtonPrimary, UiCaption::ofKey("gdpr_personal"), false},
                     {gdpr_button::kNonPersonal, art::kButtonPrimary, UiCaption::ofKey("gdpr_nonpersonal"), false},
                     {gdpr_button::kPrivacyLink, art::kButtonSecondary, UiCaption::ofKey("gdpr_privacy"), false,
                      [&popUp] { popUp.privacypolicy(); }}};
    // The two lookups by name below depend on the buttons this call makes.
    popUp.gdprpopup = &addModal(canvas, panel);
    popUp.personlizedboutton = canvas.scene().findAny(gdpr_button::kPersonal);
    popUp.nonpersonlizedboutton = canvas.scene().findAny(gdpr_button::kNonPersonal);
}

void addMenuConsentAndPush(const UiCanvas& canvas, UiToast* toast) {
    addConsentPopUp(canvas, "", toast);
    canvas.scene().create("PushServiceScript").addBehaviour<PushServiceScript>();
}

}  // namespace tarvenia
