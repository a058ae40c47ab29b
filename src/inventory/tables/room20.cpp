/*
 * Supplies room 20's icon layers, the flags that hide them and the close-up for each state of an
 * item.
 */
#include "inventory/tables/tables.h"

// clang-format off
namespace doors::inventory_tables {
namespace {

using namespace rule;

// Item 1 has two layers for its three looks. Items 2, 9 and 10 have one layer each, and the rest
// have none.
Fields layers() {
    return {"Icon1_1", "Icon1_2", "Icon2_1", "Icon9_1", "Icon10_1"};
}

// Icon10_1 waits for 91, so flag 106 changes item 10's close-up but leaves its icon alone.
Handlers looks() {
    return {
        {"ITEM01_1", {when({79}, {hide("Icon1_1")})}},
        {"ITEM01_2", {when({80}, {hide("Icon1_2")})}},
        {"ITEM02_1", {when({82}, {hide("Icon2_1")})}},
        {"ITEM09_1", {when({104}, {hide("Icon9_1")})}},
        {"ITEM10_1", {when({91}, {hide("Icon10_1")})}},
    };
}

// Item 10 goes through 90, 106 and 91 in that order, which open close-ups 1, 2 and 6. The flag
// numbers do not give the order, and 91 without 106 fits no clause. Item 9 likewise takes its
// second look from 104, far from its first flag 89.
Handlers closeUpChoices() {
    return {
        {"OpenItem1", {
            when({78, no(79), no(80)}, {closeUp(1, 1)}),
            when({78, 79, no(80)},     {closeUp(1, 2)}),
            when({78, 79, 80},         {closeUp(1, 3)}),
        }},
        {"OpenItem2", {
            when({81, no(82)}, {closeUp(2, 1)}),
            when({81, 82},     {closeUp(2, 2)}),
        }},
        {"OpenItem3", {when({83}, {closeUp(3, 1)})}},
        {"OpenItem4", {when({84}, {closeUp(4, 1)})}},
        {"OpenItem5", {when({85}, {closeUp(5, 1)})}},
        {"OpenItem6", {when({86}, {closeUp(6, 1)})}},
        {"OpenItem7", {when({87}, {closeUp(7, 1)})}},
        {"OpenItem8", {when({88}, {closeUp(8, 1)})}},
        {"OpenItem9", {
            when({89, no(104)}, {closeUp(9, 1)}),
            when({89, 104},     {closeUp(9, 2)}),
        }},
        {"OpenItem10", {
            when({90, no(106), no(91)}, {closeUp(10, 1)}),
            when({90, 106, no(91)},     {closeUp(10, 2)}),
            when({90, 106, 91},         {closeUp(10, 6)}),
        }},
    };
}

}  // namespace

// frames keeps its defaults, so the selection does not outlive the scene.
InventoryTable room20() {
    return {
        .iconLooks = {.objects = layers(), .rules = looks()},
        .closeUpChoices = closeUpChoices(),
    };
}

}  // namespace doors::inventory_tables
