#pragma once

#include <gmock/gmock.h>

#include "framework/room_geometry.h"
#include "support/test_game.h"

namespace doors {

/// A fixture for a room's components on a bare scene, where each field holds an object of the same name.
class RulesFixture : public TestGame {
protected:
    /// Both panels start here, which is no stage and no close-up.
    static constexpr Vec2 kNowhere{7, 0};

    /// Loads the classes and runs no frame. A lock gets the dials Dial0, Dial1 and so on, and pictures
    /// whose one layer is called value0, value1 and so on.
    void loadClasses(int room, const std::vector<std::string>& classNames, int dials = 12, int pictures = 36);

    FlagStore& flags() { return roomFlags(room_); }
    /// Sets these room flags and clears all others.
    void setOnly(const std::vector<int>& numbers);
    std::vector<int> flagsSet();

    /// 0 and {0, 0} while none shows.
    int stage() { return geometryOf(room_).stageAt(object("PanelRooms").position()).value_or(0); }
    CloseUp closeUp() {
        return geometryOf(room_).closeUpAt(object("PanelItems").position()).value_or(CloseUp{});
    }
    bool shown(const std::string& name) { return object(name).active(); }

private:
    int room_ = 0;
};

}  // namespace doors
