/*
 * Shows options as rows of equal height in a scrolling list and reports the row that is tapped.
 * offer stores the callback and brings the current row into view. A press chooses between tapping
 * and dragging the bar, onDrag can turn a tap into scrolling, and onRelease picks only if it is
 * still a tap. Every scroll goes through scrollTo, which keeps it in range.
 */
#include "engine/widgets/option_list.h"

#include <cmath>

#include "engine/reach.h"
#include "engine/world.h"

namespace doors {
namespace {

constexpr float kRowHeight = kSmallestTap;
constexpr float kBarWidth = kSmallestTap;
constexpr float kPictureWidth = 160;
constexpr float kThumbHeight = 140;
constexpr float kRowsPerNotch = 3;
/// A finger that moves further than this is scrolling, not tapping.
constexpr float kTapSlack = 20;

}  // namespace

OptionList::OptionList() {
    field("size", style_.size);
    field("color", style_.color);
    field("markColor", markColor_);
    field("barColor", barColor_);
}

void OptionList::setOptions(std::vector<Option> options) {
    options_ = std::move(options);
    // Brings the old scroll back into range, as the new list may be shorter.
    scrollTo(scroll_);
    world().markChanged();
}

void OptionList::offer(int current, std::function<void(int)> pick) {
    pick_ = std::move(pick);
    world().change(current_, current);
    // Puts the current row in the middle: in a list five rows high, row 10 gives a scroll of 10 -
    // 2 = 8 rows. Near the ends the limits win.
    scrollTo(current * kRowHeight - (object().rect().h - kRowHeight) / 2);
}

float OptionList::maxScroll() const {
    // Zero when all rows fit, which also serves as the sign that there is no scroll bar.
    return std::max(0.0f, options_.size() * kRowHeight - object().rect().h);
}

void OptionList::scrollTo(float scroll) {
    world().change(scroll_, std::round(std::clamp(scroll, 0.0f, maxScroll())));
}

void OptionList::onPress(Vec2 point) {
    const bool onBar = maxScroll() > 0 && point.x >= object().boxOnCanvas().right() - kBarWidth;
    gesture_ = onBar ? Gesture::DragBar : Gesture::Tap;
    pressY_ = point.y;
    scrollAtPress_ = scroll_;
    // Makes the thumb jump to the finger at once when the bar is pressed. For a tap it does
    // nothing, as the finger has not moved yet.
    onDrag(point);
}

void OptionList::onDrag(Vec2 point) {
    // There is no way back to Tap, so returning to the starting point does not pick a row.
    if (gesture_ == Gesture::Tap && std::abs(point.y - pressY_) > kTapSlack) gesture_ = Gesture::DragRows;
    // The rows follow the finger: 50 up from the press scrolls 50 further. Measuring from the
    // press keeps them in step after reaching an end.
    if (gesture_ == Gesture::DragRows) scrollTo(scrollAtPress_ + pressY_ - point.y);
    if (gesture_ == Gesture::DragBar) {
        const Rect box = object().boxOnCanvas();
        // Centres the thumb on the finger. With a box 940 high the thumb travels 800, so a finger
        // 470 below the top gives (470 - 70) / 800, half of the full scroll.
        scrollTo(maxScroll() * (point.y - box.y - kThumbHeight / 2) / (box.h - kThumbHeight));
    }
}

void OptionList::onRelease(Vec2 point, bool inside) {
    if (!inside || gesture_ != Gesture::Tap || !pick_) return;
    const int row = static_cast<int>((point.y - object().boxOnCanvas().y + scroll_) / kRowHeight);
    // In a short list, a tap on the empty space below the last row picks nothing.
    if (row < std::ssize(options_)) pick_(row);
}

void OptionList::onScroll(float notches) {
    // Positive notches go towards the start of the list.
    scrollTo(scroll_ - notches * kRowsPerNotch * kRowHeight);
}

void OptionList::onDraw(Painter& painter) {
    Painter rows = painter.clipped();
    const float viewEnd = scroll_ + painter.box().h;
    // Starts at the row crossing the top edge, so a scroll of 2.5 rows begins with row 2. Clipping
    // cuts off what sticks out.
    for (int row = static_cast<int>(scroll_ / kRowHeight);
         row < std::ssize(options_) && row * kRowHeight < viewEnd; ++row) {
        drawRow(rows, row);
    }
    if (maxScroll() > 0) drawScrollBar(painter);
}

void OptionList::drawRow(Painter& painter, int index) const {
    const Rect& list = painter.box();
    const Rect row{list.x, list.y + index * kRowHeight - scroll_, list.w - kBarWidth, kRowHeight};
    const Option& option = options_[index];
    if (index == current_) painter.draw(DrawBox{markColor_, markColor_, 20}, row.grown(-2));
    if (!option.picture.file.empty()) {
        painter.draw(DrawPicture{option.picture}, Rect{row.x, row.y, kPictureWidth, row.h}.grown(-14));
    }
    // The space for a picture is kept even without one, so that all texts line up.
    painter.draw(DrawText{option.text, style_}, {row.x + kPictureWidth, row.y, row.w - kPictureWidth, row.h});
}

void OptionList::drawScrollBar(Painter& painter) const {
    const Rect& list = painter.box();
    const float middle = list.right() - kBarWidth / 2;
    // The reverse of the sum in onDrag. onDraw calls this only when maxScroll is above zero, so
    // the division holds.
    const float thumbTop = list.y + (list.h - kThumbHeight) * scroll_ / maxScroll();
    painter.draw(DrawBox{markColor_, markColor_, 6}, {middle - 6, list.y, 12, list.h});
    painter.draw(DrawBox{barColor_, barColor_, 22}, {middle - 22, thumbTop, 44, kThumbHeight});
}

}  // namespace doors
