#pragma once

#include "engine/component.h"

namespace doors {

/// Runs its calls in order when it is pressed and released.
class Button : public Control {
public:
    Button();

    const Calls& calls() const { return calls_; }

    void onPress(Vec2 point) override;
    void onRelease(Vec2 point, bool inside) override;

private:
    void showPressed(bool pressed);

    Calls calls_;
    /// Whether it visibly gives way under the finger; tap areas in a room do not.
    bool feedback_ = false;
};

}  // namespace doors
