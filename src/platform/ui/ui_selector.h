#pragma once
// A selector: a picture and its caption between a left and a right arrow. The arrows step
// through the options and wrap at both ends.
#include <functional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

struct UiSelectorDef;

struct UiOption {
    std::string picture{};
    UiCaption caption{};
};

class UiSelector : public Behaviour {
public:
    std::vector<UiOption> options{};
    GameObject* picture = nullptr;
    GameObject* caption = nullptr;
    std::function<void(int)> onChange;

    // Shows the chosen option once the scene has started, when the language table is in place.
    void onStart() override { select(index_); }
    int index() const { return index_; }
    // Shows option `index` (wrapped into range) without telling `onChange`.
    void select(int index);
    // One option on (+1) or back (-1), wrapping; tells `onChange`.
    void step(int direction);

private:
    friend GameObject& addSelector(const UiCanvas& canvas, const UiSelectorDef& def);
    int index_ = 0;
};

struct UiSelectorDef {
    std::string name{};  // arrows are name + "Left" and name + "Right"
    UiRect rect{};
    float layer = 10;
    std::string arrowLeft{}, arrowRight{};
    std::vector<UiOption> options{};
    int selected = 0;
    UiTextStyle text{};
};
GameObject& addSelector(const UiCanvas& canvas, const UiSelectorDef& def);

}  // namespace tarvenia
