#pragma once
// A drop-down list: a box showing the chosen option; a tap opens the list of options over
// everything else on the screen. A list taller than the screen shows a window of its rows with
// arrows above and below that scroll it. A tap on a row picks it and closes the list; a tap
// anywhere else closes it and reaches nothing under it. Dragging the rows scrolls them too; a
// drag that moved the list picks nothing when it ends.
#include <functional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ui/screen_controller.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

struct UiDropDownPictures {
    std::string box{}, row{}, pickedRow{}, scrollUp{}, scrollDown{};
    Color shade = Color::rgb(0, 0, 0, 0.35f);  // over the screen while the list is open
};

// Part names: the box is `name`; the open list is name + "List", holding name + "Shield" (the
// rest of the screen), the rows name + "Option-1" ... in option order, and the arrows
// name + "ScrollUp" and name + "ScrollDown".
struct UiDropDownDef {
    std::string name{};
    UiRect rect{};  // the closed box; every row has its size
    float layer = 10;
    float listLayer = 200;
    UiDropDownPictures pictures{};
    std::vector<UiCaption> options{};
    int selected = 0;
    UiTextStyle text{};
};

std::string dropDownOptionName(const std::string& dropDown, int index);

class UiDropDown : public Behaviour, public BackKeyLayer {
public:
    std::function<void(int)> onChange;

    void onStart() override;
    bool isOpen() const;
    void open();
    void close();
    // Chooses option `index` and shows it in the box, telling nobody: the choice a screen starts with.
    void select(int index);
    // Chooses option `index`, shows it in the box, closes the list and tells `onChange`.
    void pick(int index);
    // Moves the window by `rows` (down the list when positive), within the list's ends.
    void scroll(int rows);
    int selected() const { return selected_; }
    int firstShown() const { return first_; }
    int shownRows() const { return shown_; }
    float rowHeight() const { return def_.rect.size.y; }

    // The back key closes an open list, picking nothing.
    bool takesBackKey() const override { return isOpen(); }
    float backKeyLayer() const override { return def_.listLayer; }
    bool onBackKey() override {
        close();
        return true;
    }

private:
    friend GameObject& addDropDown(const UiCanvas& canvas, const UiDropDownDef& def);
    void showSelected();
    void layOut();
    void placeRows();

    UiDropDownDef def_;
    GameObject* list_ = nullptr;
    GameObject* caption_ = nullptr;
    GameObject* scrollUp_ = nullptr;
    GameObject* scrollDown_ = nullptr;
    std::vector<GameObject*> rows_;
    int selected_ = 0;
    int first_ = 0;
    int shown_ = 0;
    float listTop_ = 0;
};

GameObject& addDropDown(const UiCanvas& canvas, const UiDropDownDef& def);

}  // namespace tarvenia
