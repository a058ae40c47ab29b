#pragma once

#include "framework/rule_component.h"
#include "rooms/room_table.h"

namespace doors {

/// MovesNo16 to MovesNo30: a room's stage and close-up methods, and the handlers that its tap areas call.
/// It keeps no state; every decision reads the room's flags.
class RoomController : public RuleComponent {
public:
    RoomController(int room, const RoomTable& table);

private:
    void onStart() override { start_(); }

    Rule start_;
};

}  // namespace doors
