/*
 * Describes one room's inventory as flag rules, from which room24() assembles the table. An item's
 * first flag lets it open, and later flags change its close-up and hide layers of its icon. Flag
 * 90 ties two items together: it opens item 10 and changes item 7.
 */
#include "inventory/tables/tables.h"

// clang-format off
namespace doors::inventory_tables {
namespace {

using namespace rule;

Fields layers() {
    return {"Icon1_1", "Icon6_1", "Icon7_1", "Icon8_1"};
}

// The handler names pad the item number to two digits and the layer names do not: ITEM01_1 hides
// Icon1_1.
Handlers looks() {
    return {
        {"ITEM01_1", {when({79}, {hide("Icon1_1")})}},
        {"ITEM06_1", {when({85}, {hide("Icon6_1")})}},
        {"ITEM07_1", {when({90}, {hide("Icon7_1")})}},
        {"ITEM08_1", {when({88}, {hide("Icon8_1")})}},
    };
}

// Item 7 goes through 86, 104 and 90 in that order. With 86 and 104 it opens closeUp(7, 2), and 90
// on top gives closeUp(7, 3); 86 and 90 without 104 match nothing.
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
        {"OpenItem6", {
            when({84, no(85)}, {closeUp(6, 1)}),
            when({84, 85},     {closeUp(6, 2)}),
        }},
        // Flag 90 is item 10's pick-up flag.
        {"OpenItem7", {
            when({86, no(104), no(90)}, {closeUp(7, 1)}),
            when({86, 104, no(90)},     {closeUp(7, 2)}),
            when({86, 104, 90},         {closeUp(7, 3)}),
        }},
        {"OpenItem8", {
            when({87, no(88)}, {closeUp(8, 1)}),
            when({87, 88},     {closeUp(8, 2)}),
        }},
        {"OpenItem9", {when({89}, {closeUp(9, 1)})}},
        {"OpenItem10", {when({90}, {closeUp(10, 1)})}},
    };
}

}  // namespace

InventoryTable room24() {
    return {
        .iconLooks = {.objects = layers(), .rules = looks()},
        .closeUpChoices = closeUpChoices(),
    };
}

}  // namespace doors::inventory_tables
