/*
 * Supplies room 18's icon layers, their rules and the close-up choices. Icons and close-ups are
 * worked out separately from the same room flags, so a change to an item's flags usually touches
 * both lists. Some items here can return to an earlier look, which a rule that only hides could
 * not do.
 */
#include "inventory/tables/tables.h"

// clang-format off
namespace doors::inventory_tables {
namespace {

using namespace rule;

// Items 5 and 9 have one look each and need no layer.
Fields layers() {
    return {"Icon1_1", "Icon2_1", "Icon3_1", "Icon4_1", "Icon6_1", "Icon6_2", "Icon7_1", "Icon8_1",
            "Icon10_1"};
}

// Items 2 and 4 get their layer back through otherwise as soon as 81 or 105 is clear. Item 3 has
// no such clause: with neither 132 nor 106 set, its layer stays as it is. Icon10_1 goes only when
// 92 and 93 are both set.
Handlers looks() {
    return {
        {"ITEM1_1", {when({79}, {hide("Icon1_1")})}},
        {"ITEM2_1", {
            when({81}, {hide("Icon2_1")}),
            otherwise( {show("Icon2_1")}),
        }},
        // No18Amime4 sets flag 132, which gives the item its first look back.
        {"ITEM3_1", {
            when({132}, {show("Icon3_1")}),
            when({106}, {hide("Icon3_1")}),
        }},
        {"ITEM4_1", {
            when({105}, {hide("Icon4_1")}),
            otherwise(  {show("Icon4_1")}),
        }},
        {"ITEM6_1", {when({107}, {hide("Icon6_1")})}},
        {"ITEM6_2", {when({86}, {hide("Icon6_2")})}},
        {"ITEM7_1", {when({88}, {hide("Icon7_1")})}},
        {"ITEM8_1", {when({90}, {hide("Icon8_1")})}},
        {"ITEM10_1", {when({92, 93}, {hide("Icon10_1")})}},
    };
}

// Item 3 with 82 and 106 opens closeUp(3, 3), and once 132 is set as well it opens closeUp(3, 1)
// again. The clause with 132 must stay ahead of the last one, whose flags are also set in that
// state. Flag 105 changes item 4's icon but not its close-up. Item 10 opens closeUp(10, 1) with 92
// or 93 alone, and closeUp(10, 2) with both.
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
            when({82, 106, 132}, {closeUp(3, 1)}),
            when({82, no(106)},  {closeUp(3, 1)}),
            when({82, 106},      {closeUp(3, 3)}),
        }},
        {"OpenItem4", {when({83}, {closeUp(4, 1)})}},
        {"OpenItem5", {when({84}, {closeUp(5, 1)})}},
        {"OpenItem6", {
            when({85, no(107), no(86)}, {closeUp(6, 1)}),
            when({85, 107, no(86)},     {closeUp(6, 2)}),
            when({85, 107, 86},         {closeUp(6, 3)}),
        }},
        {"OpenItem7", {
            when({87, no(88)}, {closeUp(7, 1)}),
            when({87, 88},     {closeUp(7, 2)}),
        }},
        {"OpenItem8", {
            when({89, no(90)}, {closeUp(8, 1)}),
            when({89, 90},     {closeUp(8, 2)}),
        }},
        {"OpenItem9", {when({91}, {closeUp(9, 1)})}},
        {"OpenItem10", {
            when({92, no(93)}, {closeUp(10, 1)}),
            when({93, no(92)}, {closeUp(10, 1)}),
            when({92, 93},     {closeUp(10, 2)}),
        }},
    };
}

}  // namespace

// The slot frames use their default options, as frames is not given.
InventoryTable room18() {
    return {
        .iconLooks = {.objects = layers(), .rules = looks()},
        .closeUpChoices = closeUpChoices(),
    };
}

}  // namespace doors::inventory_tables
