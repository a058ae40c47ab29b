/*
 * Supplies room 21's item-bar data, in which only items 1 and 9 change their look.
 */
#include "inventory/tables/tables.h"

// clang-format off
namespace doors::inventory_tables {
namespace {

using namespace rule;

Fields layers() {
    return {"Icon1_1", "Icon9_1"};
}

// These rules only hide, so clearing 79 or 107 would not bring a layer back.
Handlers looks() {
    return {
        {"ITEM1_1", {when({79}, {hide("Icon1_1")})}},
        {"ITEM9_1", {when({107}, {hide("Icon9_1")})}},
    };
}

// Item 9 with 87 alone opens closeUp(9, 1), and with 107 as well closeUp(9, 2). Without 87 neither
// clause fits, even if the item is selected. The other items, except item 1, have one clause that
// asks for a single flag.
Handlers closeUpChoices() {
    return {
        {"OpenItem1", {
            when({78, no(79)}, {closeUp(1, 1)}),
            when({78, 79},     {closeUp(1, 2)}),
        }},
        {"OpenItem2", {when({80}, {closeUp(2, 1)})}},
        {"OpenItem3", {when({81}, {closeUp(3, 1)})}},
        {"OpenItem4", {when({82}, {closeUp(4, 1)})}},
        {"OpenItem5", {when({83}, {closeUp(5, 1)})}},
        {"OpenItem6", {when({84}, {closeUp(6, 1)})}},
        {"OpenItem7", {when({85}, {closeUp(7, 1)})}},
        {"OpenItem8", {when({86}, {closeUp(8, 1)})}},
        {"OpenItem9", {
            when({87, no(107)}, {closeUp(9, 1)}),
            when({87, 107},     {closeUp(9, 2)}),
        }},
        {"OpenItem10", {when({88}, {closeUp(10, 1)})}},
    };
}

}  // namespace

// The slot frames run with their default options here.
InventoryTable room21() {
    return {
        .iconLooks = {.objects = layers(), .rules = looks()},
        .closeUpChoices = closeUpChoices(),
    };
}

}  // namespace doors::inventory_tables
