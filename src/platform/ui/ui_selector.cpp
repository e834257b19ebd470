/*
 * Builds a picture and caption with two arrows, and swaps picture and caption as the choice moves.
 * Both arrows go through step(), which has select() wrap the index and update the display, then
 * reports the result. The parts are built blank; onStart makes the first select() call.
 */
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
    // In C++ -1 % 5 is -1, so count is added before the second remainder: with five options -1
    // gives 4, and 5 gives 0.
    index_ = ((index % count) + count) % count;
    const UiOption& option = options[size_t(index_)];
    picture->renderer()->picture = option.picture;
    caption->getBehaviour<TextTranslator>()->setText(resolveCaption(game(), option.caption));
}

void UiSelector::step(int direction) {
    select(index_ + direction);
    if (onChange) onChange(index_);
}

GameObject& addSelector(const UiCanvas& canvas, const UiSelectorDef& def) {
    const UiRect& r = def.rect;
    GameObject& root = canvas.group(def.name);
    auto& selector = root.addBehaviour<UiSelector>();
    selector.options = def.options;
    float arrow = r.size.y * kArrowShare, side = r.size.y * kPictureShare;
    // The arrows line up with the picture, not with the whole rect: at height 200 the picture is
    // 140 high and its centre lies 30 pixels above the rect's.
    float centreY = r.top() + side / 2;
    GameObject& left = canvas.quad(def.name + "Left", anchoredIn(r, Anchor::Left, {arrow, arrow}, {0, centreY - r.centre.y}),
                                   def.layer, def.arrowLeft, {}, &root);
    GameObject& right = canvas.quad(def.name + "Right",
                                    anchoredIn(r, Anchor::Right, {arrow, arrow}, {0, centreY - r.centre.y}), def.layer,
                                    def.arrowRight, {}, &root);
    makeTappable(left, [&selector] { selector.step(-1); });
    makeTappable(right, [&selector] { selector.step(1); });
    selector.picture = &canvas.quad(def.name + "Picture", {{r.centre.x, centreY}, {side, side}}, def.layer, "", {}, &root);
    UiRect band = anchoredIn(r, Anchor::Bottom, {r.size.x - 2 * arrow, r.size.y * kCaptionShare});
    selector.caption = &addTextPart(canvas, def.name + "Caption", band, def.layer, {}, def.text, &root);
    // Stored as given; select() brings it into range in onStart.
    selector.index_ = def.selected;
    return root;
}

}  // namespace tarvenia
