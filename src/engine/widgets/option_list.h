#pragma once

#include "engine/component.h"

namespace doors {

struct Option {
    std::string text;
    Sprite picture;
};

/// The open part of a Dropdown: rows of picture and text, of which only those in view are drawn.
/// It scrolls by the wheel, by dragging the rows, and by dragging the scroll bar at its right.
class OptionList : public Control {
public:
    OptionList();

    const std::vector<Option>& options() const { return options_; }
    void setOptions(std::vector<Option> options);
    /// Marks row `current` and scrolls to it. `pick` is given the row that the player then taps.
    void offer(int current, std::function<void(int)> pick);

    void onPress(Vec2 point) override;
    void onDrag(Vec2 point) override;
    void onRelease(Vec2 point, bool inside) override;
    void onScroll(float notches) override;

private:
    enum class Gesture { Tap, DragRows, DragBar };

    void onDraw(Painter& painter) override;
    void drawRow(Painter& painter, int index) const;
    void drawScrollBar(Painter& painter) const;
    float maxScroll() const;
    void scrollTo(float scroll);

    TextStyle style_{.align = Align::Left};
    Color markColor_{200, 200, 200};
    Color barColor_{120, 120, 120};

    std::vector<Option> options_;
    std::function<void(int)> pick_;
    int current_ = 0;
    /// How far the first row's top is above the list's.
    float scroll_ = 0;
    Gesture gesture_ = Gesture::Tap;
    float pressY_ = 0;
    float scrollAtPress_ = 0;
};

}  // namespace doors
