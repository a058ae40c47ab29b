/*
 * Plain value types for positions, boxes and colours, compared field by field. Rect derives its
 * edges from a corner and a size, and its overlap test rests on the intersection it computes.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace doors {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Vec2&) const = default;
};

/// A box measured from the top left, y downwards.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    float right() const { return x + w; }
    float bottom() const { return y + h; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    bool empty() const { return w <= 0 || h <= 0; }
    // The left and top edges belong to the box, the right and bottom ones do not, so a point on
    // the border of two adjoining boxes is in just one.
    bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    Rect moved(Vec2 by) const { return {x + by.x, y + by.y, w, h}; }
    Rect grown(float margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }

    // Boxes that lie apart give a negative width or height, which empty() reports: x 0 to 10
    // against x 15 to 25 gives left 15 and width -5.
    Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }
    // Boxes that merely share an edge do not overlap, as the width or height between them is 0.
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }

    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;
};

/// Scenes are laid out on this portrait canvas, whatever the screen's size.
inline constexpr Rect kCanvas{0, 0, 1080, 1920};

}  // namespace doors
