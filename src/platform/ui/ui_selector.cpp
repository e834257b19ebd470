#include "platform/ui/ui_selector.h"

#include <algorithm>

#include "platform/ui/ui_widgets.h"

namespace tarvenia {

namespace {
constexpr float kArrowShare = 0.34f;    // an arrow's side, of the selector's height
constexpr float kPictureShare = 0.7f;   // the picture's side, of the selector's height
constexpr float kCaptionShare = 0.24f;  // the caption's band under the picture
}  // namespace

void UiSelector::select(int index) {
    if (options.empty()) return;
    int count = int(options.size());
    index_ = ((index % count) + count) % count;
    const UiOption& option = options[size_t(index_)];
    picture->renderer()->picture = option.picture;
    caption->getBehaviour<TextTranslator>()->setText(resolveCaption(game(), option.caption));
}

void UiSelector::step(int direction) {
    select(index_ + direction);
    if (onChange) onChange(index_);
}

GameObject& addSelector(const UiCanvas& canvas, const UiSelectorSpec& spec) {
    const UiRect& r = spec.rect;
    GameObject& root = canvas.group(spec.name);
    auto& selector = root.addBehaviour<UiSelector>();
    selector.options = spec.options;
    float arrow = r.size.y * kArrowShare, side = r.size.y * kPictureShare;
    float centreY = r.top() + side / 2;
    GameObject& left = canvas.quad(spec.name + "Left", anchoredIn(r, Anchor::Left, {arrow, arrow}, {0, centreY - r.centre.y}),
                                   spec.layer, spec.arrowLeft, {}, &root);
    GameObject& right = canvas.quad(spec.name + "Right",
                                    anchoredIn(r, Anchor::Right, {arrow, arrow}, {0, centreY - r.centre.y}), spec.layer,
                                    spec.arrowRight, {}, &root);
    makeTappable(left, [&selector] { selector.step(-1); });
    makeTappable(right, [&selector] { selector.step(1); });
    selector.picture = &canvas.quad(spec.name + "Picture", {{r.centre.x, centreY}, {side, side}}, spec.layer, "", {}, &root);
    UiRect band = anchoredIn(r, Anchor::Bottom, {r.size.x - 2 * arrow, r.size.y * kCaptionShare});
    selector.caption = &addTextPart(canvas, spec.name + "Caption", band, spec.layer, {}, spec.text, &root);
    selector.index_ = spec.selected;
    return root;
}

}  // namespace tarvenia
