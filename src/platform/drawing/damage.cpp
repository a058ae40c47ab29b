/*
 * Finds the part of the canvas to draw again when one frame follows another. The two lists are
 * walked in step, and the extents of commands without an equal partner are joined into a single
 * box.
 */
#include "platform/drawing/damage.h"

#include <cmath>
#include <span>

namespace doors {
namespace {

Rect united(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

}  // namespace

Rect extentOf(const DrawCommand& command) {
    Rect extent = command.box;
    if (const auto* text = std::get_if<DrawText>(&command.shape)) {
        // Accents and overhangs reach beyond the lines' boxes.
        extent = extent.grown(text->style.size / 2);
    } else if (const auto* picture = std::get_if<DrawPicture>(&command.shape); picture && picture->rotation) {
        // The square around the circle through the corners holds the picture at any angle: a 3 by
        // 4 box has a diagonal of 5, so it becomes 5 by 5.
        const Vec2 centre = extent.centre();
        extent = Rect{centre.x, centre.y, 0, 0}.grown(std::hypot(extent.w, extent.h) / 2);
    }
    return extent.intersection(command.clip);
}

Rect damageBetween(const DrawList& before, const DrawList& after) {
    std::span<const DrawCommand> longer = before;
    std::span<const DrawCommand> shorter = after;
    if (longer.size() < shorter.size()) std::swap(longer, shorter);

    // Commands that are the same, and in the same order, in both frames do no damage.
    Rect damage;
    std::size_t matched = 0;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        if (matched < shorter.size() && longer[i] == shorter[matched]) {
            ++matched;
            continue;
        }
        damage = united(damage, extentOf(longer[i]));
        // While the longer list has more left, its odd command counts as an extra; once the rests
        // are equally long, the two are paired. From A B C D to A X D, B is extra, C is paired
        // with X, and D matches again.
        const bool replaced = longer.size() - i == shorter.size() - matched;
        if (replaced) damage = united(damage, extentOf(shorter[matched++]));
    }
    return damage;
}

}  // namespace doors
