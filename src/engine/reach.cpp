/*
 * Works out how much of each control stays free by cutting the boxes of all later controls out of
 * its own, then picking the roomiest rectangle left.
 */
#include "engine/reach.h"

#include <utility>

namespace doors {
namespace {

/// Replaces each piece that `cover` touches by the largest pieces left of, right of, above and below it.
std::vector<Rect> subtract(const std::vector<Rect>& pieces, const Rect& cover) {
    std::vector<Rect> rest;
    for (const Rect& piece : pieces) {
        if (!piece.overlaps(cover)) {
            rest.push_back(piece);
            continue;
        }
        // The parts may overlap each other, so that each is as large as can be. A 100 by 100 piece
        // with a 20 by 20 cover at (40, 40) leaves two of 40 by 100 and two of 100 by 40.
        for (const Rect& part : {Rect{piece.x, piece.y, cover.x - piece.x, piece.h},
                                 Rect{cover.right(), piece.y, piece.right() - cover.right(), piece.h},
                                 Rect{piece.x, piece.y, piece.w, cover.y - piece.y},
                                 Rect{piece.x, cover.bottom(), piece.w, piece.bottom() - cover.bottom()}}) {
            // Where the cover reaches past the piece, the size is zero or negative and the part is
            // dropped, as are slivers under one unit.
            if (part.w >= 1 && part.h >= 1 && std::ranges::count(rest, part) == 0) rest.push_back(part);
        }
    }
    return rest;
}

}  // namespace

std::vector<Reach> measureReach(const World& world) {
    const auto controls = world.controls();
    // Pairs compare the shorter side first; area only breaks ties.
    const auto roominess = [](const Rect& r) { return std::pair(std::min(r.w, r.h), r.w * r.h); };

    std::vector<Reach> reaches;
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        std::vector<Rect> pieces{control->box};
        for (auto above = control + 1; above != controls.end(); ++above)
            pieces = subtract(pieces, above->box);
        const Rect free = pieces.empty() ? Rect{} : std::ranges::max(pieces, {}, roominess);
        reaches.push_back({control->control, control->box, free});
    }
    return reaches;
}

}  // namespace doors
