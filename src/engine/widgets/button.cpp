/*
 * Shows a press by sinking the object and dimming its picture, and runs the calls on release.
 */
#include "engine/widgets/button.h"

#include "engine/widgets/picture.h"

namespace doors {

Button::Button() {
    field("calls", calls_);
    field("feedback", feedback_);
}

void Button::onPress(Vec2) {
    showPressed(true);
}

void Button::onRelease(Vec2, bool inside) {
    showPressed(false);
    // A finger that slides off first restores the look but runs nothing.
    if (!inside) return;
    for (const Call& call : calls_) call.run();
}

void Button::showPressed(bool pressed) {
    if (!feedback_) return;
    constexpr float kTravel = 5;
    object().setSink(pressed ? kTravel : 0);
    if (auto* picture = object().find<Picture>()) picture->setDimmed(pressed);
}

}  // namespace doors
