/*
 * Handles taps on the item slots and keeps the selected flags and the slot frames together. A tap
 * on an item in the bar selects it alone, or clears it if it was selected already, and closing
 * clears the whole selection. At the start of a scene the frames are reset, and the flags too
 * unless the room keeps its selection.
 */
#include "inventory/slot_frames.h"

#include "inventory/item_flags.h"

namespace doors {

SlotFrames::SlotFrames(int room, SlotFrameOptions options) : RuleComponent(room), options_(options) {
    if (options.panelFirst) itemPanel_ = &objectField("PanelItems");
    frames_ = slotFields("Waku");
    if (!options.panelFirst) itemPanel_ = &objectField("PanelItems");

    // Items below 10 get a leading zero: item 3 answers to ITEM03waku and item 10 to ITEM10waku.
    for (int item = 1; item <= kItemCount; ++item) {
        method((item < 10 ? "ITEM0" : "ITEM") + std::to_string(item) + "waku",
               [this, item] { toggle(item); });
    }
    method("ITEM_CLOSE", [this] { close(); });
}

void SlotFrames::onStart() {
    frameOnly(kNoItem);
    // A kept selection starts with its frame hidden, so the first tap on that item clears its flag
    // instead of framing it.
    if (!options_.keepsSelection) selectOnly(kNoItem);
}

void SlotFrames::toggle(int item) {
    const bool wasSelected = flags().get(item_flag::selected(item));
    // A tap on a slot whose item is not held or is used up ends here, without a sound.
    if (!isInBar(flags(), item)) return;

    if (!options_.soundsLast) playSound(sound_number::kButtonTap);
    if (wasSelected) {
        deselect(item);
    } else {
        selectOnly(item);
        frameOnly(item);
    }
    if (options_.soundsLast) playSound(sound_number::kButtonTap);
}

void SlotFrames::close() {
    playSound(sound_number::kButtonTap);
    (*itemPanel_)->setPosition(geometry().closedPosition());
    selectOnly(kNoItem);
    frameOnly(kNoItem);
}

void SlotFrames::deselect(int item) {
    flags().set(item_flag::selected(item), false);
    (*frames_[item - 1])->setActive(false);
}

// Slots count from 1, so kNoItem matches none of them and clears every selected flag. frameOnly
// relies on the same.
void SlotFrames::selectOnly(int item) {
    for (int slot = 1; slot <= kItemCount; ++slot) flags().set(item_flag::selected(slot), slot == item);
}

void SlotFrames::frameOnly(int item) {
    for (int slot = 1; slot <= kItemCount; ++slot) (*frames_[slot - 1])->setActive(slot == item);
}

}  // namespace doors
