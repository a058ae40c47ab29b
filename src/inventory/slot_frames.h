#pragma once

#include "framework/rule_component.h"
#include "inventory/inventory_table.h"

namespace doors {

/// ItemWakuNo16 to ItemWakuNo30: selects an item and frames its slot. Nothing else sets a selected flag,
/// so at most one of them is set.
class SlotFrames : public RuleComponent {
public:
    SlotFrames(int room, SlotFrameOptions options);

private:
    static constexpr int kNoItem = 0;

    void onStart() override;
    void toggle(int item);
    void close();
    void deselect(int item);
    void selectOnly(int item);
    void frameOnly(int item);

    SlotFrameOptions options_;
    SlotObjects frames_{};
    Ref<SceneObject>* itemPanel_ = nullptr;
};

}  // namespace doors
