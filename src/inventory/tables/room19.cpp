/*
 * Supplies room 19's item-bar data, in which no item has more than two looks.
 */
#include "inventory/tables/tables.h"

// clang-format off
namespace doors::inventory_tables {
namespace {

using namespace rule;

// Only items 1 to 4 and item 10 have a second look, so only they need a layer.
Fields layers() {
    return {"Icon1_1", "Icon2_1", "Icon3_1", "Icon4_1", "Icon10_1"};
}

// A layer goes on the same flag that switches the close-up: 79 hides Icon1_1 and moves item 1 from
// closeUp(1, 1) to closeUp(1, 2).
Handlers looks() {
    return {
        {"ITEM01", {when({79}, {hide("Icon1_1")})}},
        {"ITEM02", {when({81}, {hide("Icon2_1")})}},
        {"ITEM03", {when({83}, {hide("Icon3_1")})}},
        {"ITEM04", {when({85}, {hide("Icon4_1")})}},
        {"ITEM10", {when({92}, {hide("Icon10_1")})}},
    };
}

// Flags run from 78 to 92 in item order, two for an item that changes and one for an item that
// does not: item 4 has 84 and 85, item 5 has 86. The two clauses of a pair exclude each other
// through no, so their order does not matter.
Handlers closeUpChoices() {
    return {
        {"OpenItem1", {
            when({78, no(79)}, {closeUp(1, 1)}),
            when({78, 79},     {closeUp(1, 2)}),
        }},
        {"OpenItem2", {
            when({80, no(81)}, {closeUp(2, 1)}),
            when({80, 81},     {closeUp(2, 2)}),
        }},
        {"OpenItem3", {
            when({82, no(83)}, {closeUp(3, 1)}),
            when({82, 83},     {closeUp(3, 2)}),
        }},
        {"OpenItem4", {
            when({84, no(85)}, {closeUp(4, 1)}),
            when({84, 85},     {closeUp(4, 2)}),
        }},
        {"OpenItem5", {when({86}, {closeUp(5, 1)})}},
        {"OpenItem6", {when({87}, {closeUp(6, 1)})}},
        {"OpenItem7", {when({88}, {closeUp(7, 1)})}},
        {"OpenItem8", {when({89}, {closeUp(8, 1)})}},
        {"OpenItem9", {when({90}, {closeUp(9, 1)})}},
        {"OpenItem10", {
            when({91, no(92)}, {closeUp(10, 1)}),
            when({91, 92},     {closeUp(10, 2)}),
        }},
    };
}

}  // namespace

// With frames left at its defaults, PanelItems is declared after the slot frames.
InventoryTable room19() {
    return {
        .iconLooks = {.objects = layers(), .rules = looks()},
        .closeUpChoices = closeUpChoices(),
    };
}

}  // namespace doors::inventory_tables
