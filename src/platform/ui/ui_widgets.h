#pragma once
// The simple widgets: panel, label, button, counter, rating bar, lock badge, tick and toggle.
// Every widget is made of world objects under a canvas; each tappable piece has a collider and
// the unique name it was given, so a screen can route it in its tap table like any button.
#include <functional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

// Whether the pointer is over `object` now: the nearest collider under it is the object's.
bool pointerIsOver(GameObject& object);

// Runs `onTap` when a press on this object is released while the pointer is still over it.
class UiTap : public Behaviour {
public:
    explicit UiTap(std::function<void()> onTap) : onTap_(std::move(onTap)) {}
    void onPointerUp() override;

private:
    std::function<void()> onTap_;
};

// A tap target: a box collider over the object's quad, one layer deep.
void makeTappable(GameObject& object, std::function<void()> onTap = {});

GameObject& addPanel(const UiCanvas& canvas, const std::string& name, const UiRect& rect, float layer,
                     const std::string& picture, Color color = {});
GameObject& addLabel(const UiCanvas& canvas, const std::string& name, const UiRect& rect, float layer,
                     const UiCaption& caption, const UiTextStyle& style = {});

struct UiButtonDef {
    std::string name{};
    UiRect rect{};
    float layer = 10;
    std::string picture{};
    UiCaption caption{};
    UiTextStyle text{};
    GameObject* parent = nullptr;  // a group of the canvas; the canvas root when null
};
// The named object is the button's picture with its collider; its caption is the child
// name + "Label", so a pulse on the button scales only the button.
GameObject& addButton(const UiCanvas& canvas, const UiButtonDef& def, std::function<void()> onTap = {});

// An icon and a number beside it (coins, cups).
class UiCounter : public Behaviour {
public:
    GameObject* valueLabel = nullptr;
    void setValue(int value);
};
GameObject& addCounter(const UiCanvas& canvas, const std::string& name, const UiRect& rect, float layer,
                       const std::string& icon, int value, const UiTextStyle& style = {});

// A bar filled from its left end to a fraction 0..1 of its length.
class UiRatingBar : public Behaviour {
public:
    GameObject* fill = nullptr;
    UiRect rect{};
    float layer = 0;
    float value() const { return value_; }
    void setValue(float fraction);

private:
    float value_ = 0;
};
GameObject& addRatingBar(const UiCanvas& canvas, const std::string& name, const UiRect& rect, float layer,
                         const std::string& track, const std::string& fill, float value);

// Small marks pinned to a corner of another widget's rect: a lock on what is not yet open, a
// tick on what is chosen.
GameObject& addLockBadge(const UiCanvas& canvas, const std::string& name, const UiRect& on, float layer,
                         const std::string& picture);
GameObject& addTick(const UiCanvas& canvas, const std::string& name, const UiRect& on, float layer,
                    const std::string& picture);

struct UiTogglePictures {
    std::string trackOn{}, trackOff{}, knob{};
};
// A switch that flips on every tap of its track (the object named as the toggle).
class UiToggle : public Behaviour {
public:
    UiTogglePictures pictures;
    GameObject* knob = nullptr;
    std::function<void(bool)> onChange;
    bool isOn() const { return on_; }
    void set(bool on);
    void flip();

private:
    bool on_ = false;
};
GameObject& addToggle(const UiCanvas& canvas, const std::string& name, const UiRect& rect, float layer,
                      const UiTogglePictures& pictures, bool on);

// Keeps the shown rows of a panel's column one under another, with no hole where a hidden row
// stands. The panel's frame loses the hidden rows' height and stays centred where it was laid
// out; the parts above the rows keep their place at the frame's top. Everything is placed in
// canvas pixels, as the builder laid it out.
class UiColumnStack : public Behaviour {
public:
    // Top to bottom; a row shows while any of its parts does.
    std::vector<std::vector<GameObject*>> rows;
    std::vector<GameObject*> header;  // above the rows: a title
    std::vector<GameObject*> frame;   // behind the whole column
    float rowStep = 0;                // from one row's centre to the next

    // Runs while the panel shows; the first run takes the layout as the builder left it.
    void lateUpdate() override { restack(); }
    void restack();

private:
    void recordLayout();

    struct Placed {
        GameObject* part;
        Vec3 position;
        Vec3 scale;
    };
    std::vector<std::vector<Placed>> rowsAsLaid_;
    std::vector<Placed> headerAsLaid_, frameAsLaid_;
    bool recorded_ = false;
};

}  // namespace tarvenia
