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
}  // namespace

GameObject& addModal(const UiCanvas& canvas, const UiModalDef& def) {
    GameObject& dialog = canvas.group(def.name);
    auto& modal = dialog.addBehaviour<UiModal>();
    GameObject& shield = canvas.quad(def.name + "Shield", fullScreen(), def.layer, "", def.shade, &dialog);
    makeTappable(shield);
    UiRect panel = anchored(Anchor::Centre, def.size);
    canvas.quad(def.name + "Panel", panel, def.layer + 1, def.panelPicture, {}, &dialog);

    Vec2 inner{panel.size.x - 2 * kPadding, kTitleHeight};
    UiRect title = anchoredIn(panel, Anchor::Top, inner, {0, kPadding});
    addTextPart(canvas, def.name + "Title", title, def.layer + 2, def.title, {kTitlePixels, {}, Text::Align::Center, true},
                &dialog);
    float buttonsTop = panel.bottom() - kPadding - def.buttonSize.y;
    UiRect message{{panel.centre.x, (title.bottom() + buttonsTop) / 2}, {inner.x, buttonsTop - title.bottom()}};
    addTextPart(canvas, def.name + "Message", message, def.layer + 2, def.message, {kMessagePixels}, &dialog);

    float rowWidth = float(def.buttons.size()) * (def.buttonSize.x + kButtonGap) - kButtonGap;
    UiRect first{{panel.centre.x - rowWidth / 2 + def.buttonSize.x / 2, buttonsTop + def.buttonSize.y / 2},
                 def.buttonSize};
    for (std::size_t i = 0; i < def.buttons.size(); ++i) {
        const UiModalButton& b = def.buttons[i];
        UiButtonDef button{b.name, inRow(first, int(i), kButtonGap), def.layer + 2, b.picture, b.caption,
                            {kButtonPixels, Color::rgb(255, 255, 255), Text::Align::Center, true}};
        button.parent = &dialog;
        addButton(canvas, button, [&modal, b] {
            if (b.closes) modal.close();
            if (b.onTap) b.onTap();
        });
    }
    dialog.setActive(false);
    return dialog;
}

}  // namespace tarvenia
