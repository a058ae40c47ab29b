#pragma once

#include "engine/component.h"

namespace doors {

/// Shows a sprite in its object's rect.
class Picture : public Component {
public:
    Picture();

    const Sprite& sprite() const { return sprite_; }
    void setSprite(const Sprite& sprite);
    /// The share of the width that shows; kept within 0 to 1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    void setDimmed(bool dimmed);

private:
    void onDraw(Painter& painter) override;

    Sprite sprite_;
    /// Layers of the sprite that are painted only while one of their conditions holds.
    std::map<std::string, std::vector<Condition>> switched_;
    /// Another picture, whose sprite this one shows instead of its own.
    Ref<Picture> mirror_;
    float fillAmount_ = 1;
    bool dimmed_ = false;
};

/// Fills its object's rect with a rounded box.
class Panel : public Component {
public:
    Panel();

private:
    void onDraw(Painter& painter) override;

    /// One colour, or the top and bottom of a gradient.
    std::vector<Color> color_;
    DrawBox box_;
};

}  // namespace doors
