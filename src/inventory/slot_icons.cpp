/*
 * Sets the slot icons anew from the item flags on each update, so code that changes a flag need
 * not call this component.
 */
#include "inventory/slot_icons.h"

#include "inventory/item_flags.h"

namespace doors {

void SlotIcons::onUpdate() {
    for (int item = 1; item <= kItemCount; ++item) (*icons_[item - 1])->setActive(isInBar(flags(), item));
}

}  // namespace doors
