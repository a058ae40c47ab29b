#pragma once

#include "engine/component.h"

namespace doors {

/// A horizontal slider from 0 to 1. Its calls are given the value whenever that changes.
class Slider : public Control {
public:
    Slider();

    const Calls& calls() const { return calls_; }
    float value() const { return value_; }
    void setValue(float value);

    void onPress(Vec2 point) override { onDrag(point); }
    void onDrag(Vec2 point) override;

private:
    void onDraw(Painter& painter) override;

    Calls calls_;
    float value_ = 0;
    Color trackColor_{60, 60, 60};
    Color fillColor_{200, 200, 200};
    Color knobColor_{255, 255, 255};
};

}  // namespace doors
