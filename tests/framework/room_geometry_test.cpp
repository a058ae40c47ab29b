/*
 * Checks for every room that the position of each stage and close-up leads back to that same view,
 * and that positions outside them lead to none.
 */
#include "framework/room_geometry.h"

#include <gtest/gtest.h>

#include "framework/room_names.h"

namespace doors {
namespace {

TEST(RoomGeometryTest, PositionsLeadBackToTheirViews) {
    for (int room = kFirstRoom; room <= kLastRoom; ++room) {
        SCOPED_TRACE(room);
        const RoomGeometry& geometry = geometryOf(room);
        for (int stage = 1; stage <= geometry.stageCount; ++stage) {
            EXPECT_EQ(geometry.stageAt(geometry.stagePosition(stage)), stage);
        }
        // Close-ups lie side by side from x = 0, one spacing apart. After the loop the position is
        // one step past the last, where there must be none.
        Vec2 position;
        for (const CloseUp closeUp : geometry.closeUps()) {
            EXPECT_EQ(geometry.closeUpAt(position), closeUp);
            position.x += geometry.spacing;
        }

        EXPECT_FALSE(geometry.closeUpAt(position));
        EXPECT_FALSE(geometry.closeUpAt(geometry.closedPosition()));
        EXPECT_FALSE(geometry.stageAt(geometry.stagePosition(geometry.stageCount + 1)));
        EXPECT_FALSE(geometry.stageAt({-100, 0}));
    }
}

}  // namespace
}  // namespace doors
