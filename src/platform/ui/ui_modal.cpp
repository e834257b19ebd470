/*
 * Assembles a dialog as one group, so a single active flag shows or hides all of it, and answers
 * the back key for it. addModal stacks the shade, an optional backing, the panel, then the texts
 * and buttons on rising layers, measuring each band from the panel's edges. addConfirm only fills
 * in a two-button definition and hands it to addModal.
 */
#include "platform/ui/ui_modal.h"

#include "platform/ui/ui_widgets.h"

namespace tarvenia {

namespace {
constexpr float kPadding = 28;        // pixels inside the panel's edge
constexpr float kTitleHeight = 56;
constexpr float kButtonGap = 24;
constexpr float kTitlePixels = 40;
constexpr float kMessagePixels = 28;
constexpr float kButtonPixels = 30;
constexpr float kBackingShare = 0.8f;  // of the panel: panel pictures round their corners over a tenth of each side

constexpr Vec2 kConfirmSize{600, 300};
constexpr Vec2 kConfirmButtonSize{200, 64};
constexpr const char* kYesKey = "confirm_yes";
constexpr const char* kNoKey = "confirm_no";
}  // namespace

bool UiModal::onBackKey() {
    if (backKey_ == UiBackKey::PassesOn) return false;
    if (backKey_ == UiBackKey::Stays) return true;
    // onBack_ replaces the close, so a dialog that sets it stays open unless the callback closes
    // it.
    if (onBack_)
        onBack_();
    else
        close();
    return true;
}

GameObject& addModal(const UiCanvas& canvas, const UiModalDef& def) {
    GameObject& dialog = canvas.group(def.name);
    auto& modal = dialog.addBehaviour<UiModal>();
    modal.layer_ = def.layer;
    modal.backKey_ = def.backKey;
    modal.onBack_ = def.onBack;
    GameObject& shield = canvas.quad(def.name + "Shield", fullScreen(), def.layer, "", def.shade, &dialog);
    makeTappable(shield);
    UiRect panel = anchored(Anchor::Centre, def.size);
    if (def.backing)
        canvas.quad(def.name + "Backing", {panel.centre, {panel.size.x * kBackingShare, panel.size.y * kBackingShare}},
                    def.layer + 0.5f, "", *def.backing, &dialog);
    canvas.quad(def.name + "Panel", panel, def.layer + 1, def.panelPicture, {}, &dialog);

    Vec2 inner{panel.size.x - 2 * kPadding, kTitleHeight};
    UiRect title = anchoredIn(panel, Anchor::Top, inner, {0, kPadding});
    addTextPart(canvas, def.name + "Title", title, def.layer + 2, def.title, {kTitlePixels, {}, Text::Align::Center, true},
                &dialog);
    float buttonsTop = panel.bottom() - kPadding - def.buttonSize.y;
    // The message takes what lies between title and buttons: in a 560x320 panel the title ends at
    // y 284 and the buttons start at 428, which leaves 144 pixels.
    UiRect message{{panel.centre.x, (title.bottom() + buttonsTop) / 2}, {inner.x, buttonsTop - title.bottom()}};
    addTextPart(canvas, def.name + "Message", message, def.layer + 2, def.message, {kMessagePixels}, &dialog);

    // Each button brings a gap and the last gap is taken off: two 220-pixel buttons make 464, so
    // their centres fall at x 518 and 762.
    float rowWidth = float(def.buttons.size()) * (def.buttonSize.x + kButtonGap) - kButtonGap;
    UiRect first{{panel.centre.x - rowWidth / 2 + def.buttonSize.x / 2, buttonsTop + def.buttonSize.y / 2},
                 def.buttonSize};
    for (std::size_t i = 0; i < def.buttons.size(); ++i) {
        const UiModalButton& b = def.buttons[i];
        UiButtonDef button{b.name, inRow(first, int(i), kButtonGap), def.layer + 2, b.picture, b.caption,
                            {kButtonPixels, Color::rgb(255, 255, 255), Text::Align::Center, true}};
        button.parent = &dialog;
        // The button is captured by value because def may be gone by the tap, as addConfirm's
        // local one is. Closing comes first, so an onTap that reopens this dialog is not undone.
        addButton(canvas, button, [&modal, b] {
            if (b.closes) modal.close();
            if (b.onTap) b.onTap();
        });
    }
    dialog.setActive(false);
    return dialog;
}

std::string confirmYesButton(const std::string& confirm) { return confirm + "Yes"; }
std::string confirmNoButton(const std::string& confirm) { return confirm + "No"; }

GameObject& addConfirm(const UiCanvas& canvas, const UiConfirmDef& def) {
    UiModalDef dialog{def.name, kConfirmSize, def.layer, def.panelPicture};
    dialog.backing = def.backing;
    dialog.title = def.title;
    dialog.message = def.message;
    dialog.buttonSize = kConfirmButtonSize;
    // Yes stands on the left. No has no onTap, so it only closes, just as the back key does with
    // onBack left empty.
    dialog.buttons = {{confirmYesButton(def.name), def.yesPicture, UiCaption::ofKey(kYesKey), true, def.onYes},
                      {confirmNoButton(def.name), def.noPicture, UiCaption::ofKey(kNoKey), true}};
    return addModal(canvas, dialog);
}

}  // namespace tarvenia
