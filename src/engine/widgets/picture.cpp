/*
 * Draws sprites and rounded boxes: scene fields fill the members, setters go through World::change
 * so that only a new value asks for a redraw, and onDraw turns the state into one painter command.
 */
#include "engine/widgets/picture.h"

#include "engine/world.h"

namespace doors {

Picture::Picture() {
    field("sprite", sprite_);
    field("switched", switched_);
    optionalField("mirror", mirror_);
    field("fillAmount", fillAmount_);
}

void Picture::setSprite(const Sprite& sprite) {
    world().change(sprite_, sprite);
}

void Picture::setFillAmount(float amount) {
    world().change(fillAmount_, std::clamp(amount, 0.0f, 1.0f));
}

void Picture::setDimmed(bool dimmed) {
    world().change(dimmed_, dimmed);
}

void Picture::onDraw(Painter& painter) {
    // A copy, so that erasing layers leaves the source sprite whole. A mirror's own mirror is not
    // followed.
    Sprite shown = mirror_ ? mirror_->sprite_ : sprite_;
    if (shown.file.empty()) return;
    for (const auto& [layer, conditions] : switched_) {
        // For a layer with no conditions none_of is true, so that layer is dropped.
        if (std::ranges::none_of(conditions, &Condition::holds)) std::erase(shown.layers, layer);
    }
    painter.draw(DrawPicture{std::move(shown), fillAmount_, object().rotation(), dimmed_});
}

Panel::Panel() {
    field("color", color_);
    field("radius", box_.radius);
    field("border", box_.border);
    field("borderWidth", box_.borderWidth);
}

void Panel::onDraw(Painter& painter) {
    constexpr Color kClear{0, 0, 0, 0};
    // A single colour is both front and back, which gives an even fill.
    box_.top = color_.empty() ? kClear : color_.front();
    box_.bottom = color_.empty() ? kClear : color_.back();
    painter.draw(box_);
}

}  // namespace doors
