#pragma once

#include "framework/rules.h"

namespace doors {

/// The points in which one room's slot frames can differ from another's.
struct SlotFrameOptions {
    /// Whether PanelItems is declared before the frames.
    bool panelFirst = false;
    /// Whether a selection outlives the scene, although its frame starts hidden.
    bool keepsSelection = false;
    /// Whether a slot's tap sounds after the selection has changed.
    bool soundsLast = false;
};

/// One room's item bar.
struct InventoryTable {
    SlotFrameOptions frames;
    /// The layers that lie on the slot icons: hiding one uncovers the item's next look. A room without
    /// layers has no icon-look component.
    SwitchTable iconLooks;
    /// The chooser's open methods, item 1 first. Each acts only while its item is selected.
    Handlers closeUpChoices;
};

/// Throws std::out_of_range for a room that does not exist.
const InventoryTable& inventoryOf(int room);

}  // namespace doors
