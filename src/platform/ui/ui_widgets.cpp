/*
 * Builds the simple widgets from canvas quads, groups and text parts, and gives them their
 * behaviour. A builder that adds a counter, rating bar or toggle first fills in the pointers and
 * values its behaviour reads, then sets the first value; that order matters, as the setters follow
 * those pointers unchecked. Taps arrive at the release of a press, are tested against the nearest
 * collider and then run a stored callback, which for a toggle flips it. The column stack places
 * its parts from a recorded layout, so it can run again and again without drifting.
 */
#include "platform/ui/ui_widgets.h"

#include <algorithm>

#include "platform/game.h"

namespace tarvenia {

namespace {
constexpr float kCounterGap = 10;           // pixels between icon and number
constexpr float kBadgeShare = 0.42f;        // a badge's side, of the smaller side of what it marks
constexpr float kBadgeInset = 0.18f;        // how far a badge reaches in over the corner, of its side
constexpr float kKnobShare = 0.82f;         // the toggle's knob, of the track's height
constexpr float kKnobTravel = 0.25f;        // knob centre from the track's centre, of its width

// `corner` holds the corner's signs, with y growing upwards. On a 100 × 50 rect the side is 0.42 ×
// 50 = 21, and for {1, 1} the centre lies 50 - 3.78 = 46.22 right of the rect's centre and 25 -
// 3.78 = 21.22 above it, so the badge sticks out 6.72 past both edges.
UiRect cornerBadge(const UiRect& on, Vec2 corner) {
    float side = std::min(on.size.x, on.size.y) * kBadgeShare;
    Vec2 centre{on.centre.x + corner.x * (on.size.x / 2 - side * kBadgeInset),
                on.centre.y + corner.y * (on.size.y / 2 - side * kBadgeInset)};
    return {centre, {side, side}};
}
}  // namespace

// The object must be in a scene. Another collider in front of it, even a child's, takes the hit
// and makes this false.
bool pointerIsOver(GameObject& object) {
    Scene& scene = *object.scene();
    Vec2 at = scene.game().input().pointer;
    auto hit = scene.raycast(scene.camera().screenPointToRay(at.x, at.y));
    return hit && hit->object == &object;
}

void UiTap::onPointerUp() {
    if (onTap_ && pointerIsOver(object())) onTap_();
}

void makeTappable(GameObject& object, std::function<void()> onTap) {
    object.addCollider({Collider::Shape::Box, {1, 1, 1}});
    // Without a callback the object gets only its collider, so a raycast still finds it.
    if (onTap) object.addBehaviour<UiTap>(std::move(onTap));
}

GameObject& addPanel(const UiCanvas& canvas, const std::string& name, const UiRect& rect, float layer,
                     const std::string& picture, Color color) {
    return canvas.quad(name, rect, layer, picture, color);
}

GameObject& addLabel(const UiCanvas& canvas, const std::string& name, const UiRect& rect, float layer,
                     const UiCaption& caption, const UiTextStyle& style) {
    return addTextPart(canvas, name, rect, layer, caption, style);
}

GameObject& addButton(const UiCanvas& canvas, const UiButtonDef& def, std::function<void()> onTap) {
    GameObject& button = canvas.quad(def.name, def.rect, def.layer, def.picture, {}, def.parent);
    makeTappable(button, std::move(onTap));
    addTextPart(canvas, def.name + "Label", def.rect, def.layer, def.caption, def.text, &button);
    return button;
}

// Goes through the label's fitting, so a number too long for its box is shrunk.
void UiCounter::setValue(int value) { valueLabel->getBehaviour<TextTranslator>()->setText(std::to_string(value)); }

GameObject& addCounter(const UiCanvas& canvas, const std::string& name, const UiRect& rect, float layer,
                       const std::string& icon, int value, const UiTextStyle& style) {
    GameObject& counter = canvas.group(name);
    float iconSide = rect.size.y;  // a square icon as tall as the counter
    UiRect iconRect = anchoredIn(rect, Anchor::Left, {iconSide, iconSide});
    canvas.quad(name + "Icon", iconRect, layer, icon, {}, &counter);
    // The number gets what the icon and gap leave: a 200 × 40 counter has a 40 × 40 icon and a box
    // 200 - 40 - 10 = 150 wide.
    UiRect valueRect = anchoredIn(rect, Anchor::Right, {rect.size.x - iconSide - kCounterGap, rect.size.y});
    UiTextStyle left = style;
    // Overrides the caller's alignment, so the number starts right after the gap whatever its
    // length.
    left.align = Text::Align::Left;
    auto& behaviour = counter.addBehaviour<UiCounter>();
    behaviour.valueLabel = &addTextPart(canvas, name + "Value", valueRect, layer, {}, left, &counter);
    behaviour.setValue(value);
    return counter;
}

void UiRatingBar::setValue(float fraction) {
    value_ = std::clamp(fraction, 0.0f, 1.0f);
    // The quad scales about its centre, so the centre must move with the width to hold the left
    // end still. With 200 pixels from -100 and a fraction of 0.25, the width is 50 and the centre
    // -75.
    float width = rect.size.x * value_;
    fill->setLocalPosition(UiCanvas::localPoint({rect.left() + width / 2, rect.centre.y}, layer + 0.5f));
    fill->setLocalScale({width, rect.size.y, 1});
    fill->renderer()->visible = value_ > 0;
}

GameObject& addRatingBar(const UiCanvas& canvas, const std::string& name, const UiRect& rect, float layer,
                         const std::string& track, const std::string& fill, float value) {
    GameObject& bar = canvas.group(name);
    canvas.quad(name + "Track", rect, layer, track, {}, &bar);
    auto& behaviour = bar.addBehaviour<UiRatingBar>();
    behaviour.fill = &canvas.quad(name + "Fill", rect, layer + 0.5f, fill, {}, &bar);
    behaviour.rect = rect;
    behaviour.layer = layer;
    // Comes last because it reads the fill, rect and layer set above.
    behaviour.setValue(value);
    return bar;
}

GameObject& addLockBadge(const UiCanvas& canvas, const std::string& name, const UiRect& on, float layer,
                         const std::string& picture) {
    // The bottom right corner; a tick takes the top right, so both fit on one widget.
    return canvas.quad(name, cornerBadge(on, {1, -1}), layer, picture);
}

GameObject& addTick(const UiCanvas& canvas, const std::string& name, const UiRect& on, float layer,
                    const std::string& picture) {
    return canvas.quad(name, cornerBadge(on, {1, 1}), layer, picture);
}

// Changes the look and state without calling onChange, so code can set the switch without setting
// off its own handler.
void UiToggle::set(bool on) {
    on_ = on;
    object().renderer()->picture = on ? pictures.trackOn : pictures.trackOff;
    Vec3 at = knob->localPosition();
    // The knob is the track's child, so x is a share of the track's width: on an 80 pixel track it
    // stands 20 pixels from the middle.
    knob->setLocalPosition({on ? kKnobTravel : -kKnobTravel, at.y, at.z});
}

void UiToggle::flip() {
    set(!on_);
    // Runs after the state and look have changed, so the handler gets the new state.
    if (onChange) onChange(on_);
}

GameObject& addToggle(const UiCanvas& canvas, const std::string& name, const UiRect& rect, float layer,
                      const UiTogglePictures& pictures, bool on) {
    GameObject& track = canvas.quad(name, rect, layer, pictures.trackOff);
    GameObject& knob = canvas.scene().create(name + "Knob", &track);
    knob.setLocalPosition({0, 0, -0.5f});
    // Undoes the track's stretch to keep the knob square: on an 80 × 40 track it is 0.41 of the
    // width and 0.82 of the height, 32.8 pixels each way.
    knob.setLocalScale({kKnobShare * rect.size.y / rect.size.x, kKnobShare, 1});
    Renderer renderer{Renderer::Shape::Quad, pictures.knob};
    renderer.order = track.renderer()->order;
    knob.addRenderer(renderer);
    auto& toggle = track.addBehaviour<UiToggle>();
    toggle.pictures = pictures;
    toggle.knob = &knob;
    // The callback keeps a reference to the toggle, which sits on the same object as the tap
    // behaviour.
    makeTappable(track, [&toggle] { toggle.flip(); });
    toggle.set(on);
    return track;
}

namespace {
// A row without parts counts as hidden and so shortens the column too.
bool rowShows(const std::vector<GameObject*>& row) {
    for (const GameObject* part : row)
        if (part->activeSelf()) return true;
    return false;
}
}  // namespace

// Must run only once: a second run would append the rows again and take moved positions for the
// original ones.
void UiColumnStack::recordLayout() {
    auto laid = [](const std::vector<GameObject*>& parts) {
        std::vector<Placed> placed;
        for (GameObject* part : parts) placed.push_back({part, part->localPosition(), part->localScale()});
        return placed;
    };
    for (const auto& row : rows) rowsAsLaid_.push_back(laid(row));
    headerAsLaid_ = laid(header);
    frameAsLaid_ = laid(frame);
    recorded_ = true;
}

// Canvas y grows upwards: a row moved up the screen by n steps gains n × rowStep. The column
// loses the hidden rows' height and its top comes down by half of it, so it stays centred.
void UiColumnStack::restack() {
    if (!recorded_) recordLayout();
    int hidden = 0;
    for (const auto& row : rows) hidden += rowShows(row) ? 0 : 1;
    // With a rowStep of 60 and only the second row hidden, this is 30: the first row and header go
    // down 30, the third row goes up 60 - 30 = 30, and the frame loses 60.
    const float halfShrink = float(hidden) * rowStep / 2;
    int hiddenAbove = 0;
    // Rows added after the layout was recorded have no place to start from, so they are not moved.
    for (std::size_t r = 0; r < rows.size() && r < rowsAsLaid_.size(); ++r) {
        const Vec3 move{0, float(hiddenAbove) * rowStep - halfShrink, 0};
        for (const Placed& placed : rowsAsLaid_[r]) placed.part->setLocalPosition(placed.position + move);
        // Counted after the row's own move, so a hidden row affects only those below it.
        if (!rowShows(rows[r])) ++hiddenAbove;
    }
    for (const Placed& placed : headerAsLaid_) placed.part->setLocalPosition(placed.position - Vec3{0, halfShrink, 0});
    // Only the height changes; the frame shrinks about its centre, which brings its top down by
    // the same halfShrink as the header.
    for (const Placed& placed : frameAsLaid_)
        placed.part->setLocalScale({placed.scale.x, placed.scale.y - 2 * halfShrink, placed.scale.z});
}

}  // namespace tarvenia
