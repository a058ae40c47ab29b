#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace doors {

inline constexpr int kItemCount = 10;

/// One look of one item, both counted from 1.
struct CloseUp {
    int item = 0;
    int look = 0;

    bool operator==(const CloseUp&) const = default;
};

/// Where a room's views lie. The stages stand side by side on the room panel strip and the close-ups on
/// the item panel; a view shows while its panel has the local position given here.
struct RoomGeometry {
    int stageCount = 0;
    /// How many close-ups each item has, item 1 first.
    std::array<int, kItemCount> looks{};
    /// The distance between neighbouring views on both panels.
    float spacing = 2500;
    /// The least number of digits in the name of a stage method.
    int stageDigits = 3;

    bool hasStage(int stage) const { return stage >= 1 && stage <= stageCount; }
    bool hasCloseUp(CloseUp closeUp) const;
    /// Every close-up in the order of the item panel: by item, then by look.
    std::vector<CloseUp> closeUps() const;

    /// "STAGE007".
    std::string stageMethod(int stage) const;
    /// "ITEM10_2".
    static std::string closeUpMethod(CloseUp closeUp);

    Vec2 stagePosition(int stage) const;
    Vec2 closeUpPosition(CloseUp closeUp) const;
    /// Where the item panel shows nothing.
    Vec2 closedPosition() const { return {-spacing, 0}; }

    /// Nothing unless the panel is exactly at a view.
    std::optional<int> stageAt(Vec2 position) const;
    std::optional<CloseUp> closeUpAt(Vec2 position) const;
};

/// Throws std::out_of_range for a room that does not exist.
const RoomGeometry& geometryOf(int room);

}  // namespace doors
