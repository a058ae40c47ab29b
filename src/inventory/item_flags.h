#pragma once

#include "framework/flag_store.h"

namespace doors {

/// The three room flags of an item's slot. Items count from 1.
namespace item_flag {
constexpr int held(int item) {
    return item;
}
constexpr int selected(int item) {
    return 10 + item;
}
constexpr int usedUp(int item) {
    return 20 + item;
}
}  // namespace item_flag

/// An item that is used up stays held, so that clearing one flag brings it back.
inline bool isInBar(const FlagStore& flags, int item) {
    return flags.get(item_flag::held(item)) && !flags.get(item_flag::usedUp(item));
}

}  // namespace doors
