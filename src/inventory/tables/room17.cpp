/*
 * Supplies room 17's icon layers, the flags that hide them and the close-up for each state of an
 * item.
 */
#include "inventory/tables/tables.h"

// clang-format off
namespace doors::inventory_tables {
namespace {

using namespace rule;

Fields layers() {
    return {"Icon3_1", "Icon3_2", "Icon4_1", "Icon7_1"};
}

// Icon7_1 goes only when 85 and 86 are both set, while each of the other layers hangs on one flag.
Handlers looks() {
    return {
        {"ITEM3_1", {when({81}, {hide("Icon3_1")})}},
        {"ITEM3_2", {when({105}, {hide("Icon3_2")})}},
        {"ITEM4_1", {when({107}, {hide("Icon4_1")})}},
        {"ITEM7_1", {when({85, 86}, {hide("Icon7_1")})}},
    };
}

// Item 7's two flags may come in either order: 85 or 86 alone opens closeUp(7, 1), and both
// together open closeUp(7, 2). The no conditions keep the single-flag clauses apart from the pair,
// and with neither flag no clause fits.
Handlers closeUpChoices() {
    return {
        {"OpenItem1", {when({78}, {closeUp(1, 1)})}},
        {"OpenItem2", {when({79}, {closeUp(2, 1)})}},
        {"OpenItem3", {
            when({80, no(81), no(105)}, {closeUp(3, 1)}),
            when({80, 81, no(105)},     {closeUp(3, 3)}),
            when({80, 81, 105},         {closeUp(3, 3)}),
        }},
        {"OpenItem4", {
            when({82, no(107)}, {closeUp(4, 1)}),
            when({82, 107},     {closeUp(4, 2)}),
        }},
        {"OpenItem5", {when({83}, {closeUp(5, 1)})}},
        {"OpenItem6", {when({84}, {closeUp(6, 1)})}},
        {"OpenItem7", {
            when({85, 86},     {closeUp(7, 2)}),
            when({85, no(86)}, {closeUp(7, 1)}),
            when({86, no(85)}, {closeUp(7, 1)}),
        }},
        {"OpenItem8", {when({87}, {closeUp(8, 1)})}},
        {"OpenItem9", {when({88}, {closeUp(9, 1)})}},
        {"OpenItem10", {when({89}, {closeUp(10, 1)})}},
    };
}

}  // namespace

// Leaving out frames gives the slot frames their default options.
InventoryTable room17() {
    return {
        .iconLooks = {.objects = layers(), .rules = looks()},
        .closeUpChoices = closeUpChoices(),
    };
}

}  // namespace doors::inventory_tables
