#pragma once

#include "framework/rule_component.h"

namespace doors {

/// MoveAboutItemsNo16 to MoveAboutItemsNo30: opens the close-up of the selected item in its present look.
class CloseUpChooser : public RuleComponent {
public:
    /// `choices` holds one open method per item, item 1 first.
    CloseUpChooser(int room, const Handlers& choices);
};

}  // namespace doors
