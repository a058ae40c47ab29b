/*
 * Supplies room 22's icon layers, the flags that hide them and the close-up for each state of an
 * item. The rules and the choices share their flags, so an item's icon and close-up move on
 * together, except where a flag appears among the choices alone.
 */
#include "inventory/tables/tables.h"

// clang-format off
namespace doors::inventory_tables {
namespace {

using namespace rule;

// Items 6 to 9 have one look each and so no layer.
Fields layers() {
    return {"Icon1_1", "Icon1_2", "Icon2_1", "Icon2_2", "Icon3_1", "Icon4_1", "Icon5_1", "Icon10_1"};
}

// Item 10 has one layer for four close-ups: 93 hides Icon10_1, while 106 and 107 leave the icon as
// it is. Item 2 loses Icon2_1 on 104 and Icon2_2 on 82, so its flag numbers do not follow the
// order of its looks.
Handlers looks() {
    return {
        {"ITEM1_1", {when({79}, {hide("Icon1_1")})}},
        {"ITEM1_2", {when({80}, {hide("Icon1_2")})}},
        {"ITEM2_1", {when({104}, {hide("Icon2_1")})}},
        {"ITEM2_2", {when({82}, {hide("Icon2_2")})}},
        {"ITEM3_1", {when({84}, {hide("Icon3_1")})}},
        {"ITEM4_1", {when({105}, {hide("Icon4_1")})}},
        {"ITEM5_1", {when({87}, {hide("Icon5_1")})}},
        {"ITEM10_1", {when({93}, {hide("Icon10_1")})}},
    };
}

// Each clause names all flags of its item as set or clear, so at most one clause per item fits. A
// new flag therefore has to go into every clause of that item. Item 10 with 92, 93 and 106 opens
// closeUp(10, 4), and 107 then leads to closeUp(10, 5); 107 without 106 fits no clause.
Handlers closeUpChoices() {
    return {
        {"OpenItem1", {
            when({78, no(79), no(80)}, {closeUp(1, 1)}),
            when({78, 79, no(80)},     {closeUp(1, 2)}),
            when({78, 79, 80},         {closeUp(1, 3)}),
        }},
        {"OpenItem2", {
            when({81, no(104), no(82)}, {closeUp(2, 1)}),
            when({81, 104, no(82)},     {closeUp(2, 2)}),
            when({81, 104, 82},         {closeUp(2, 3)}),
        }},
        {"OpenItem3", {
            when({83, no(84)}, {closeUp(3, 1)}),
            when({83, 84},     {closeUp(3, 2)}),
        }},
        {"OpenItem4", {
            when({85, no(105)}, {closeUp(4, 1)}),
            when({85, 105},     {closeUp(4, 2)}),
        }},
        {"OpenItem5", {
            when({86, no(87)}, {closeUp(5, 1)}),
            when({86, 87},     {closeUp(5, 2)}),
        }},
        {"OpenItem6", {when({88}, {closeUp(6, 1)})}},
        {"OpenItem7", {when({89}, {closeUp(7, 1)})}},
        {"OpenItem8", {when({90}, {closeUp(8, 1)})}},
        {"OpenItem9", {when({91}, {closeUp(9, 1)})}},
        {"OpenItem10", {
            when({92, no(93), no(106), no(107)}, {closeUp(10, 1)}),
            when({92, 93, no(106), no(107)},     {closeUp(10, 2)}),
            when({92, 93, 106, no(107)},         {closeUp(10, 4)}),
            when({92, 93, 106, 107},             {closeUp(10, 5)}),
        }},
    };
}

}  // namespace

// Only the looks and the choices are given, so the slot frames take their default options.
InventoryTable room22() {
    return {
        .iconLooks = {.objects = layers(), .rules = looks()},
        .closeUpChoices = closeUpChoices(),
    };
}

}  // namespace doors::inventory_tables
