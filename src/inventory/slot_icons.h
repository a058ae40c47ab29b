#pragma once

#include "framework/rule_component.h"

namespace doors {

/// IconShowDelNo16 to IconShowDelNo30: shows each slot's icon exactly while its item is in the bar.
class SlotIcons : public RuleComponent {
public:
    explicit SlotIcons(int room) : RuleComponent(room), icons_(slotFields("Item")) {}

private:
    void onUpdate() override;

    SlotObjects icons_;
};

}  // namespace doors
