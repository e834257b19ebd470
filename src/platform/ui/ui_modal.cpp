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

GameObject& addModal(const UiCanvas& canvas, const UiModalSpec& spec) {
    GameObject& dialog = canvas.group(spec.name);
    auto& modal = dialog.addBehaviour<UiModal>();
    GameObject& shield = canvas.quad(spec.name + "Shield", fullScreen(), spec.layer, "", spec.shade, &dialog);
    makeTappable(shield);
    UiRect panel = anchored(Anchor::Centre, spec.size);
    canvas.quad(spec.name + "Panel", panel, spec.layer + 1, spec.panelPicture, {}, &dialog);

    Vec2 inner{panel.size.x - 2 * kPadding, kTitleHeight};
    UiRect title = anchoredIn(panel, Anchor::Top, inner, {0, kPadding});
    addTextPart(canvas, spec.name + "Title", title, spec.layer + 2, spec.title, {kTitlePixels, {}, Text::Align::Center, true},
                &dialog);
    float buttonsTop = panel.bottom() - kPadding - spec.buttonSize.y;
    UiRect message{{panel.centre.x, (title.bottom() + buttonsTop) / 2}, {inner.x, buttonsTop - title.bottom()}};
    addTextPart(canvas, spec.name + "Message", message, spec.layer + 2, spec.message, {kMessagePixels}, &dialog);

    float rowWidth = float(spec.buttons.size()) * (spec.buttonSize.x + kButtonGap) - kButtonGap;
    UiRect first{{panel.centre.x - rowWidth / 2 + spec.buttonSize.x / 2, buttonsTop + spec.buttonSize.y / 2},
                 spec.buttonSize};
    for (std::size_t i = 0; i < spec.buttons.size(); ++i) {
        const UiModalButton& b = spec.buttons[i];
        UiButtonSpec button{b.name, inRow(first, int(i), kButtonGap), spec.layer + 2, b.picture, b.caption,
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
