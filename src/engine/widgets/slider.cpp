/*
 * Turns a pointer's x into a value from 0 to 1 and draws that value, with trackIn giving both
 * directions the same geometry.
 */
#include "engine/widgets/slider.h"

#include "engine/world.h"

namespace doors {
namespace {

constexpr float kKnobRadius = 36;
constexpr float kTrackRadius = 10;

// Inset by the knob's radius, so that the knob stays within the box at both ends: a box 472 wide
// gives a track 400 wide.
Rect trackIn(const Rect& box) {
    return {box.x + kKnobRadius, box.centre().y - kTrackRadius, box.w - 2 * kKnobRadius, 2 * kTrackRadius};
}

}  // namespace

Slider::Slider() {
    field("calls", calls_);
    field("value", value_);
    field("trackColor", trackColor_);
    field("fillColor", fillColor_);
    field("knobColor", knobColor_);
}

void Slider::setValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Clamping comes first, so dragging on past an end runs no calls.
    if (value == value_) return;
    world().change(value_, value);
    for (const Call& call : calls_) call.run(value_);
}

void Slider::onDrag(Vec2 point) {
    const Rect track = trackIn(object().boxOnCanvas());
    // On a track 400 wide, a point 100 from its left gives 0.25; points beyond the ends are
    // clamped by setValue.
    setValue((point.x - track.x) / track.w);
}

void Slider::onDraw(Painter& painter) {
    const Rect track = trackIn(painter.box());
    const Rect filled{track.x, track.y, track.w * value_, track.h};
    const Rect knob = Rect{filled.right(), track.centre().y, 0, 0}.grown(kKnobRadius);
    painter.draw(DrawBox{trackColor_, trackColor_, kTrackRadius}, track);
    painter.draw(DrawBox{fillColor_, fillColor_, kTrackRadius}, filled);
    painter.draw(DrawBox{knobColor_, knobColor_, kKnobRadius, fillColor_, 6}, knob);
}

}  // namespace doors
