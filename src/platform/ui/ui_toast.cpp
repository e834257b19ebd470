#include "platform/ui/ui_toast.h"

#include "platform/game.h"

namespace tarvenia {

void UiToast::show(const UiCaption& note, double seconds) {
    remaining_ = seconds;
    pill->setActive(true);
    label->getBehaviour<TextTranslator>()->setText(resolveCaption(game(), note));
}

bool UiToast::isShowing() const { return pill->activeSelf(); }

void UiToast::update() {
    if (!isShowing()) return;
    remaining_ -= game().unscaledDeltaTime();
    if (remaining_ <= 0) pill->setActive(false);
}

// The behaviour sits on a group that stays active, so it can count down while the pill is hidden.
UiToast& addToast(const UiCanvas& canvas, const std::string& name, const UiRect& rect, float layer,
                  const std::string& picture, const UiTextStyle& style) {
    GameObject& holder = canvas.group(name);
    auto& toast = holder.addBehaviour<UiToast>();
    toast.pill = &canvas.quad(name + "Pill", rect, layer, picture, {}, &holder);
    toast.label = &addTextPart(canvas, name + "Text", rect, layer, {}, style, toast.pill);
    toast.pill->setActive(false);
    return toast;
}

}  // namespace tarvenia
