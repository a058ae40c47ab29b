#pragma once

#include <cmath>

#include "platform/image.h"

namespace doors {

/// Places a part of the canvas in an image: as large as fits without distortion, centred.
class Viewport {
public:
    explicit Viewport(PixelSize size, const Rect& canvas = kCanvas)
        : scale_(std::min(size.width / canvas.w, size.height / canvas.h)),
          origin_{std::floor((size.width - canvas.w * scale_) / 2 + kSlack) - canvas.x * scale_,
                  std::floor((size.height - canvas.h * scale_) / 2 + kSlack) - canvas.y * scale_} {}

    /// Pixels per canvas unit.
    float scale() const { return scale_; }
    Vec2 toCanvas(Vec2 pixel) const { return (pixel - origin_) * (1 / scale_); }
    Vec2 toPixels(Vec2 point) const { return origin_ + point * scale_; }

    /// With every edge on the nearest pixel boundary, so that neighbours meet without a seam.
    Rect toPixels(const Rect& box) const {
        const Vec2 from = rounded(toPixels(Vec2{box.x, box.y}));
        const Vec2 to = rounded(toPixels(Vec2{box.right(), box.bottom()}));
        return {from.x, from.y, to.x - from.x, to.y - from.y};
    }

    /// Whole pixels too, but of a size that does not depend on the position: a picture that moves keeps
    /// its raster.
    Rect toSteadyPixels(const Rect& box) const {
        const Vec2 corner = rounded(toPixels(Vec2{box.x, box.y}));
        return {corner.x, corner.y, std::ceil(box.w * scale_ - kSlack), std::ceil(box.h * scale_ - kSlack)};
    }

private:
    /// Keeps a rounding error from costing a whole pixel.
    static constexpr float kSlack = 0.01f;

    static Vec2 rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

    float scale_;
    Vec2 origin_;
};

}  // namespace doors
