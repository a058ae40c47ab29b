/*
 * Builds the plainest kind of inventory table, in which one flag for each item decides whether its
 * only close-up opens.
 */
#include "inventory/tables/tables.h"

// clang-format off
namespace doors::inventory_tables {
namespace {

using namespace rule;

// An item's flag is 77 plus its number, so item 10 waits for 87.
Handlers closeUpChoices() {
    return {
        {"OpenItem1", {when({78}, {closeUp(1, 1)})}},
        {"OpenItem2", {when({79}, {closeUp(2, 1)})}},
        {"OpenItem3", {when({80}, {closeUp(3, 1)})}},
        {"OpenItem4", {when({81}, {closeUp(4, 1)})}},
        {"OpenItem5", {when({82}, {closeUp(5, 1)})}},
        {"OpenItem6", {when({83}, {closeUp(6, 1)})}},
        {"OpenItem7", {when({84}, {closeUp(7, 1)})}},
        {"OpenItem8", {when({85}, {closeUp(8, 1)})}},
        {"OpenItem9", {when({86}, {closeUp(9, 1)})}},
        {"OpenItem10", {when({87}, {closeUp(10, 1)})}},
    };
}

}  // namespace

// Every item has one look, so there are no icon layers.
InventoryTable room28() {
    // Members not named here keep their default values.
    return {
        .closeUpChoices = closeUpChoices(),
    };
}

}  // namespace doors::inventory_tables
