/*
 * Builds one room's inventory table from flag rules. looks() hides icon layers and
 * closeUpChoices() picks the picture that an item opens. Both read the same flags, so flag 79
 * hides Icon1_1 and also moves item 1 from closeUp(1, 1) to closeUp(1, 2).
 */
#include "inventory/tables/tables.h"

// clang-format off
namespace doors::inventory_tables {
namespace {

using namespace rule;

Fields layers() {
    return {"Icon1_1", "Icon3_1", "Icon8_1"};
}

// Layer names are plain strings, so a rename has to be made in layers() too; the compiler cannot
// notice a mismatch.
Handlers looks() {
    return {
        {"ITEM1_1", {when({79}, {hide("Icon1_1")})}},
        {"ITEM3_1", {when({82}, {hide("Icon3_1")})}},
        {"ITEM8_1", {when({88}, {hide("Icon8_1")})}},
    };
}

// no() keeps an item's choices apart, so that one state matches at most one. With 79 set but not
// 78, item 1 matches neither.
Handlers closeUpChoices() {
    return {
        {"OpenItem1", {
            when({78, no(79)}, {closeUp(1, 1)}),
            when({78, 79},     {closeUp(1, 2)}),
        }},
        {"OpenItem2", {when({80}, {closeUp(2, 1)})}},
        {"OpenItem3", {
            when({81, no(82)}, {closeUp(3, 1)}),
            when({81, 82},     {closeUp(3, 2)}),
        }},
        {"OpenItem4", {when({83}, {closeUp(4, 1)})}},
        {"OpenItem5", {when({84}, {closeUp(5, 1)})}},
        // Flag 79 is item 1's: item 6's close-up changes with it, but not its icon.
        {"OpenItem6", {
            when({85, no(79)}, {closeUp(6, 1)}),
            when({85, 79},     {closeUp(6, 3)}),
        }},
        {"OpenItem7", {when({86}, {closeUp(7, 1)})}},
        {"OpenItem8", {
            when({87, no(88)}, {closeUp(8, 1)}),
            when({87, 88},     {closeUp(8, 2)}),
        }},
        {"OpenItem9", {when({89}, {closeUp(9, 1)})}},
        {"OpenItem10", {when({90}, {closeUp(10, 1)})}},
    };
}

}  // namespace

InventoryTable room23() {
    return {
        .iconLooks = {.objects = layers(), .rules = looks()},
        .closeUpChoices = closeUpChoices(),
    };
}

}  // namespace doors::inventory_tables
