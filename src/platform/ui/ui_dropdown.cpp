/*
 * Builds a drop-down out of canvas quads and runs it. addDropDown makes the box and a hidden list
 * group holding a full-screen shield, a row per option and two arrows, all placed provisionally.
 * open() then sizes the window with layOut, chooses its first row and positions the rows before
 * the list appears. While a row is held, DropDownRow turns the pointer's movement into scroll()
 * or, on release, pick(). Whether the list is open is read from its object's active flag, with no
 * second copy kept.
 */
#include "platform/ui/ui_dropdown.h"

#include <algorithm>
#include <cmath>

#include "platform/game.h"
#include "platform/ui/ui_widgets.h"

namespace tarvenia {

namespace {
constexpr float kScreenMargin = 16;      // pixels the open list keeps from the screen's edges
constexpr float kArrowBandShare = 0.6f;  // a scroll arrow's band, of a row's height

// A row of the open list: a release over it picks it, a drag scrolls the list by whole rows.
class DropDownRow : public Behaviour {
public:
    DropDownRow(UiDropDown& list, int index) : list_(list), index_(index) {}
    void onPointerDown() override {
        pressedAt_ = game().input().pointer.y;
        firstAtPress_ = list_.firstShown();
        dragged_ = false;
    }
    void onPointerDrag() override {
        // Rows are counted from the press, not from the last drag event, so rounding does not add
        // up. With 50-pixel rows, a pointer 30 pixels above the press gives 0.6, rounded to 1, and
        // the list moves on by a row; 20 pixels give 0.
        int rows = int(std::lround((pressedAt_ - game().input().pointer.y) / list_.rowHeight()));
        // Zero is ignored only before the first whole row: later it means the pointer came back,
        // and the list must scroll back with it.
        if (rows == 0 && !dragged_) return;
        dragged_ = true;
        list_.scroll(firstAtPress_ + rows - list_.firstShown());
    }
    void onPointerUp() override {
        if (!dragged_ && pointerIsOver(object())) list_.pick(index_);
    }

private:
    UiDropDown& list_;
    int index_;
    float pressedAt_ = 0;
    int firstAtPress_ = 0;
    bool dragged_ = false;
};
}  // namespace

std::string dropDownOptionName(const std::string& dropDown, int index) {
    return dropDown + "Option-" + std::to_string(index + 1);
}

void UiDropDown::onStart() { showSelected(); }

void UiDropDown::showSelected() {
    if (def_.options.empty()) return;
    caption_->getBehaviour<TextTranslator>()->setText(resolveCaption(game(), def_.options[size_t(selected_)]));
}

bool UiDropDown::isOpen() const { return list_->activeSelf(); }

void UiDropDown::open() {
    layOut();
    // layOut must have run, as it sets shown_. The chosen row goes to the top unless that would
    // leave empty slots below: of 20 rows with 12 shown, choice 15 starts the window at 8.
    first_ = std::clamp(selected_, 0, std::max(0, int(rows_.size()) - shown_));
    placeRows();
    list_->setActive(true);
}

void UiDropDown::close() { list_->setActive(false); }

void UiDropDown::select(int index) {
    if (rows_.empty()) return;
    selected_ = std::clamp(index, 0, int(rows_.size()) - 1);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->renderer()->picture = int(i) == selected_ ? def_.pictures.pickedRow : def_.pictures.row;
    showSelected();
}

void UiDropDown::pick(int index) {
    if (rows_.empty()) return;
    select(index);
    close();
    // Runs after the close, so a handler finds the list shut and may open it again. It gets the
    // clamped index, even when that row was already chosen.
    if (onChange) onChange(selected_);
}

void UiDropDown::scroll(int rows) {
    first_ = std::clamp(first_ + rows, 0, std::max(0, int(rows_.size()) - shown_));
    placeRows();
}

// Below the box when there is room, else moved up; a window of rows when the screen is too short.
void UiDropDown::layOut() {
    float rowHeight = def_.rect.size.y, arrowBand = rowHeight * kArrowBandShare;
    float room = Camera::kLogicalHeight - 2 * kScreenMargin;
    int count = int(rows_.size());
    bool scrolls = float(count) * rowHeight > room;
    // On the 720-pixel screen room is 688. Twenty 50-pixel rows need 1000, so two 30-pixel arrow
    // bands come off and floor(628 / 50) leaves 12 rows. At least one row shows, however tall it
    // is.
    shown_ = scrolls ? std::max(1, int(std::floor((room - 2 * arrowBand) / rowHeight))) : count;
    float height = float(shown_) * rowHeight + (scrolls ? 2 * arrowBand : 0);
    listTop_ = def_.rect.bottom();
    if (listTop_ + height > Camera::kLogicalHeight - kScreenMargin)
        listTop_ = std::max(kScreenMargin, Camera::kLogicalHeight - kScreenMargin - height);
    Vec2 arrowSize{def_.rect.size.x, arrowBand};
    scrollUp_->setActive(scrolls);
    scrollDown_->setActive(scrolls);
    float x = def_.rect.centre.x;
    scrollUp_->setLocalPosition(UiCanvas::localPoint({x, listTop_ + arrowBand / 2}, def_.listLayer));
    scrollUp_->setLocalScale({arrowSize.x, arrowSize.y, 1});
    scrollDown_->setLocalPosition(UiCanvas::localPoint({x, listTop_ + height - arrowBand / 2}, def_.listLayer));
    scrollDown_->setLocalScale({arrowSize.x, arrowSize.y, 1});
    // From here listTop_ is the top of the first row, as placeRows expects. The arrows needed the
    // outer top, so this comes last.
    if (scrolls) listTop_ += arrowBand;
}

void UiDropDown::placeRows() {
    float rowHeight = def_.rect.size.y;
    for (int i = 0; i < int(rows_.size()); ++i) {
        int slot = i - first_;
        bool inWindow = slot >= 0 && slot < shown_;
        rows_[size_t(i)]->setActive(inWindow);
        if (inWindow)
            rows_[size_t(i)]->setLocalPosition(
                UiCanvas::localPoint({def_.rect.centre.x, listTop_ + (float(slot) + 0.5f) * rowHeight}, def_.listLayer));
    }
}

GameObject& addDropDown(const UiCanvas& canvas, const UiDropDownDef& def) {
    GameObject& box = canvas.quad(def.name, def.rect, def.layer, def.pictures.box);
    auto& dropDown = box.addBehaviour<UiDropDown>();
    dropDown.def_ = def;
    dropDown.selected_ = std::clamp(def.selected, 0, std::max(0, int(def.options.size()) - 1));
    makeTappable(box, [&dropDown] { dropDown.isOpen() ? dropDown.close() : dropDown.open(); });
    dropDown.caption_ = &addTextPart(canvas, def.name + "Label", def.rect, def.layer, {}, def.text, &box);

    GameObject& list = canvas.group(def.name + "List");
    dropDown.list_ = &list;
    // One layer under the rows, so they are hit first and a tap beside them lands here.
    GameObject& shield = canvas.quad(def.name + "Shield", fullScreen(), def.listLayer - 1, "", def.pictures.shade, &list);
    makeTappable(shield, [&dropDown] { dropDown.close(); });
    for (int i = 0; i < int(def.options.size()); ++i) {
        std::string name = dropDownOptionName(def.name, i);
        const std::string& picture = i == dropDown.selected_ ? def.pictures.pickedRow : def.pictures.row;
        GameObject& row = canvas.quad(name, def.rect, def.listLayer, picture, {}, &list);
        // No handler here: DropDownRow tells a tap from a drag on release.
        makeTappable(row);
        row.addBehaviour<DropDownRow>(dropDown, i);
        addTextPart(canvas, name + "Label", def.rect, def.listLayer, def.options[size_t(i)], def.text, &row);
        dropDown.rows_.push_back(&row);
    }
    dropDown.scrollUp_ = &canvas.quad(def.name + "ScrollUp", def.rect, def.listLayer, def.pictures.scrollUp, {}, &list);
    dropDown.scrollDown_ =
        &canvas.quad(def.name + "ScrollDown", def.rect, def.listLayer, def.pictures.scrollDown, {}, &list);
    makeTappable(*dropDown.scrollUp_, [&dropDown] { dropDown.scroll(-1); });
    makeTappable(*dropDown.scrollDown_, [&dropDown] { dropDown.scroll(1); });
    list.setActive(false);
    return box;
}

}  // namespace tarvenia
