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
        int rows = int(std::lround((pressedAt_ - game().input().pointer.y) / list_.rowHeight()));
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
    if (spec_.options.empty()) return;
    caption_->getBehaviour<TextTranslator>()->setText(resolveCaption(game(), spec_.options[size_t(selected_)]));
}

bool UiDropDown::isOpen() const { return list_->activeSelf(); }

void UiDropDown::open() {
    layOut();
    first_ = std::clamp(selected_, 0, std::max(0, int(rows_.size()) - shown_));
    placeRows();
    list_->setActive(true);
}

void UiDropDown::close() { list_->setActive(false); }

void UiDropDown::pick(int index) {
    if (rows_.empty()) return;
    selected_ = std::clamp(index, 0, int(rows_.size()) - 1);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->renderer()->picture = int(i) == selected_ ? spec_.pictures.pickedRow : spec_.pictures.row;
    showSelected();
    close();
    if (onChange) onChange(selected_);
}

void UiDropDown::scroll(int rows) {
    first_ = std::clamp(first_ + rows, 0, std::max(0, int(rows_.size()) - shown_));
    placeRows();
}

// Below the box when there is room, else moved up; a window of rows when the screen is too short.
void UiDropDown::layOut() {
    float rowHeight = spec_.rect.size.y, arrowBand = rowHeight * kArrowBandShare;
    float room = Camera::kLogicalHeight - 2 * kScreenMargin;
    int count = int(rows_.size());
    bool scrolls = float(count) * rowHeight > room;
    shown_ = scrolls ? std::max(1, int(std::floor((room - 2 * arrowBand) / rowHeight))) : count;
    float height = float(shown_) * rowHeight + (scrolls ? 2 * arrowBand : 0);
    listTop_ = spec_.rect.bottom();
    if (listTop_ + height > Camera::kLogicalHeight - kScreenMargin)
        listTop_ = std::max(kScreenMargin, Camera::kLogicalHeight - kScreenMargin - height);
    Vec2 arrowSize{spec_.rect.size.x, arrowBand};
    scrollUp_->setActive(scrolls);
    scrollDown_->setActive(scrolls);
    float x = spec_.rect.centre.x;
    scrollUp_->setLocalPosition(UiCanvas::localPoint({x, listTop_ + arrowBand / 2}, spec_.listLayer));
    scrollUp_->setLocalScale({arrowSize.x, arrowSize.y, 1});
    scrollDown_->setLocalPosition(UiCanvas::localPoint({x, listTop_ + height - arrowBand / 2}, spec_.listLayer));
    scrollDown_->setLocalScale({arrowSize.x, arrowSize.y, 1});
    if (scrolls) listTop_ += arrowBand;
}

void UiDropDown::placeRows() {
    float rowHeight = spec_.rect.size.y;
    for (int i = 0; i < int(rows_.size()); ++i) {
        int slot = i - first_;
        bool inWindow = slot >= 0 && slot < shown_;
        rows_[size_t(i)]->setActive(inWindow);
        if (inWindow)
            rows_[size_t(i)]->setLocalPosition(
                UiCanvas::localPoint({spec_.rect.centre.x, listTop_ + (float(slot) + 0.5f) * rowHeight}, spec_.listLayer));
    }
}

GameObject& addDropDown(const UiCanvas& canvas, const UiDropDownSpec& spec) {
    GameObject& box = canvas.quad(spec.name, spec.rect, spec.layer, spec.pictures.box);
    auto& dropDown = box.addBehaviour<UiDropDown>();
    dropDown.spec_ = spec;
    dropDown.selected_ = std::clamp(spec.selected, 0, std::max(0, int(spec.options.size()) - 1));
    makeTappable(box, [&dropDown] { dropDown.isOpen() ? dropDown.close() : dropDown.open(); });
    dropDown.caption_ = &addTextPart(canvas, spec.name + "Label", spec.rect, spec.layer, {}, spec.text, &box);

    GameObject& list = canvas.group(spec.name + "List");
    dropDown.list_ = &list;
    GameObject& shield = canvas.quad(spec.name + "Shield", fullScreen(), spec.listLayer - 1, "", spec.pictures.shade, &list);
    makeTappable(shield, [&dropDown] { dropDown.close(); });
    for (int i = 0; i < int(spec.options.size()); ++i) {
        std::string name = dropDownOptionName(spec.name, i);
        const std::string& picture = i == dropDown.selected_ ? spec.pictures.pickedRow : spec.pictures.row;
        GameObject& row = canvas.quad(name, spec.rect, spec.listLayer, picture, {}, &list);
        makeTappable(row);
        row.addBehaviour<DropDownRow>(dropDown, i);
        addTextPart(canvas, name + "Label", spec.rect, spec.listLayer, spec.options[size_t(i)], spec.text, &row);
        dropDown.rows_.push_back(&row);
    }
    dropDown.scrollUp_ = &canvas.quad(spec.name + "ScrollUp", spec.rect, spec.listLayer, spec.pictures.scrollUp, {}, &list);
    dropDown.scrollDown_ =
        &canvas.quad(spec.name + "ScrollDown", spec.rect, spec.listLayer, spec.pictures.scrollDown, {}, &list);
    makeTappable(*dropDown.scrollUp_, [&dropDown] { dropDown.scroll(-1); });
    makeTappable(*dropDown.scrollDown_, [&dropDown] { dropDown.scroll(1); });
    list.setActive(false);
    return box;
}

}  // namespace tarvenia
