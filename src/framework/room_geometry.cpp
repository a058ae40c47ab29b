/*
 * Converts between the numbers of a room's views and the panel positions that show them. Stages
 * lie at zero and below on the x axis, close-ups at zero and above, one spacing apart. The way
 * back rounds to the nearest view and then compares its exact position with the given one, so a
 * panel between two views yields nothing. The numbers for each room come from one constant table.
 */
#include "framework/room_geometry.h"

#include <cmath>
#include <map>
#include <numeric>

namespace doors {

// The item is checked first, because it indexes looks in the last test.
bool RoomGeometry::hasCloseUp(CloseUp closeUp) const {
    return closeUp.item >= 1 && closeUp.item <= kItemCount && closeUp.look >= 1 &&
           closeUp.look <= looks[closeUp.item - 1];
}

std::vector<CloseUp> RoomGeometry::closeUps() const {
    std::vector<CloseUp> list;
    for (int item = 1; item <= kItemCount; ++item) {
        for (int look = 1; look <= looks[item - 1]; ++look) list.push_back({item, look});
    }
    return list;
}

std::string RoomGeometry::stageMethod(int stage) const {
    std::string digits = std::to_string(stage);
    while (std::ssize(digits) < stageDigits) digits.insert(digits.begin(), '0');
    // Stage 7 gives STAGE007, or STAGE07 where stageDigits is 2. Longer numbers are not cut: stage
    // 108 stays STAGE108 there.
    return "STAGE" + digits;
}

std::string RoomGeometry::closeUpMethod(CloseUp closeUp) {
    return "ITEM" + std::to_string(closeUp.item) + "_" + std::to_string(closeUp.look);
}

Vec2 RoomGeometry::stagePosition(int stage) const {
    return {static_cast<float>(1 - stage) * spacing, 0};
}

Vec2 RoomGeometry::closeUpPosition(CloseUp closeUp) const {
    // The sum starts at look - 1 and adds the looks of all earlier items. In room 16, look 2 of
    // item 3 has rank 1 + 3 + 5 = 9 and lies at 22500. The item must be from 1 to 10, which is not
    // checked here.
    const int rank = std::accumulate(looks.begin(), looks.begin() + closeUp.item - 1, closeUp.look - 1);
    return {static_cast<float>(rank) * spacing, 0};
}

std::optional<int> RoomGeometry::stageAt(Vec2 position) const {
    const int stage = 1 - static_cast<int>(std::lround(position.x / spacing));
    // With a spacing of 2500, both -5000 and -5100 round to stage 3, but only -5000 is accepted.
    if (hasStage(stage) && stagePosition(stage) == position) return stage;
    return std::nullopt;
}

std::optional<CloseUp> RoomGeometry::closeUpAt(Vec2 position) const {
    CloseUp closeUp{1, 1 + static_cast<int>(std::lround(position.x / spacing))};
    while (closeUp.item < kItemCount && closeUp.look > looks[closeUp.item - 1]) {
        // Starts with the whole rank as a look of item 1 and takes off one item's looks at a time:
        // in room 16, 22500 goes from {1, 10} to {2, 7} to {3, 2}. A look beyond the last item
        // stays too large and is rejected below, as is look 0 from the closed position.
        closeUp = {closeUp.item + 1, closeUp.look - looks[closeUp.item - 1]};
    }
    if (hasCloseUp(closeUp) && closeUpPosition(closeUp) == position) return closeUp;
    return std::nullopt;
}

const RoomGeometry& geometryOf(int room) {
    // Built on first use and kept until the program ends, so callers may hold the returned
    // reference, as RuleComponent does.
    static const std::map<int, RoomGeometry> rooms{
        {16, {.stageCount = 200, .looks = {3, 5, 3, 2, 1, 4, 2, 6, 4, 5}}},
        {17, {.stageCount = 79, .looks = {3, 3, 3, 3, 3, 3, 3, 4, 4, 12}}},
        {18, {.stageCount = 125, .looks = {3, 3, 3, 3, 3, 3, 3, 4, 4, 12}}},
        {19, {.stageCount = 89, .looks = {3, 3, 3, 3, 3, 3, 3, 4, 4, 12}}},
        {20, {.stageCount = 120, .looks = {3, 3, 3, 3, 3, 3, 3, 4, 4, 6}}},
        {21, {.stageCount = 125, .looks = {3, 3, 3, 3, 3, 3, 3, 4, 4, 12}}},
        {22, {.stageCount = 125, .looks = {3, 3, 3, 3, 3, 3, 3, 4, 4, 12}}},
        {23, {.stageCount = 125, .looks = {3, 3, 3, 3, 3, 3, 3, 4, 4, 12}}},
        {24, {.stageCount = 120, .looks = {3, 3, 3, 3, 3, 3, 3, 4, 4, 5}}},
        {25, {.stageCount = 120, .looks = {3, 3, 3, 3, 3, 3, 3, 4, 4, 5}}},
        {26, {.stageCount = 120, .looks = {4, 5, 2, 1, 2, 5, 4, 2, 3, 6}}},
        {27, {.stageCount = 95, .looks = {3, 3, 3, 3, 3, 3, 3, 4, 4, 12}}},
        {28, {.stageCount = 95, .looks = {3, 3, 3, 3, 3, 3, 3, 4, 4, 5}}},
        {29, {.stageCount = 108, .looks = {4, 2, 3, 3, 3, 3, 3, 3, 6, 6}, .spacing = 1500, .stageDigits = 2}},
        {30, {.stageCount = 82, .looks = {3, 3, 3, 3, 3, 3, 3, 4, 4, 5}}},
    };
    return rooms.at(room);
}

}  // namespace doors
