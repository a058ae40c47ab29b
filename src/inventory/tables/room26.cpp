/*
 * Builds one room's inventory table, in which several items have icons of many layers. Each layer
 * has a rule of its own, so several can be hidden at once, while the close-up choices exclude one
 * another and give one picture for a state. The two sets need not test the same flags: 112 hides
 * Icon8_1 but plays no part in item 8's close-up.
 */
#include "inventory/tables/tables.h"

// clang-format off
namespace doors::inventory_tables {
namespace {

using namespace rule;

Fields layers() {
    return {series("Icon1_", 1, 3), series("Icon2_", 1, 5), "Icon3_1", "Icon5_1", series("Icon6_", 1, 4),
            "Icon8_1"};
}

// A handler name comes back once for each layer, and all its entries count. With 79 and 104 set,
// ITEM01 hides both Icon1_1 and Icon1_2; with 104 alone it hides neither. Flag 84 hides Icon2_3
// and Icon2_4, whereas 83 hides only Icon2_3.
Handlers looks() {
    return {
        // Here one method holds the rules of all of an item's layers.
        {"ITEM01", {when({79}, {hide("Icon1_1")})}},
        {"ITEM01", {when({79, 104}, {hide("Icon1_2")})}},
        {"ITEM01", {when({80}, {hide("Icon1_3")})}},
        {"ITEM02", {when({81, 105}, {hide("Icon2_1")})}},
        {"ITEM02", {when({82}, {hide("Icon2_2")})}},
        {"ITEM02", {whenAny({83, 84}, {hide("Icon2_3")})}},
        {"ITEM02", {when({84}, {hide("Icon2_4")})}},
        {"ITEM02", {when({94}, {hide("Icon2_5")})}},
        {"ITEM03", {when({86}, {hide("Icon3_1")})}},
        {"ITEM05", {when({113}, {hide("Icon5_1")})}},
        {"ITEM06", {when({107}, {hide("Icon6_1")})}},
        {"ITEM06", {when({108}, {hide("Icon6_2")})}},
        {"ITEM06", {when({109}, {hide("Icon6_3")})}},
        {"ITEM06", {when({91}, {hide("Icon6_4")})}},
        {"ITEM08", {when({112}, {hide("Icon8_1")})}},
    };
}

// Most items with several pictures take their flags in a fixed order, but item 8 accepts 110 and
// 111 in either order: one of them gives closeUp(8, 1), both give closeUp(8, 2), and 93 with
// neither matches nothing. For item 2, 83 leads to picture 4 and 84 to picture 5, and each
// excludes the other.
Handlers closeUpChoices() {
    return {
        {"OpenItem1", {
            when({78, no(79), no(104), no(80)}, {closeUp(1, 1)}),
            when({78, 79, no(104), no(80)},     {closeUp(1, 2)}),
            when({78, 79, 104, no(80)},         {closeUp(1, 3)}),
            when({78, 79, 104, 80},             {closeUp(1, 4)}),
        }},
        // Flags 83 and 84 are alternatives, not steps.
        {"OpenItem2", {
            when({81, no(105), no(82), no(83), no(84)}, {closeUp(2, 1)}),
            when({81, 105, no(82), no(83), no(84)},     {closeUp(2, 2)}),
            when({81, 105, 82, no(83), no(84)},         {closeUp(2, 3)}),
            when({81, 105, 82, 83, no(84)},             {closeUp(2, 4)}),
            when({81, 105, 82, 84, no(83)},             {closeUp(2, 5)}),
        }},
        {"OpenItem3", {
            when({85, no(86)}, {closeUp(3, 1)}),
            when({85, 86},     {closeUp(3, 2)}),
        }},
        {"OpenItem4", {when({87}, {closeUp(4, 1)})}},
        {"OpenItem5", {
            when({88, no(113)}, {closeUp(5, 1)}),
            when({88, 113},     {closeUp(5, 2)}),
        }},
        {"OpenItem6", {
            when({90, no(107), no(108), no(109), no(91)}, {closeUp(6, 1)}),
            when({90, 107, no(108), no(109), no(91)},     {closeUp(6, 2)}),
            when({90, 107, 108, no(109), no(91)},         {closeUp(6, 3)}),
            when({90, 107, 108, 109, no(91)},             {closeUp(6, 4)}),
            when({90, 107, 108, 109, 91},                 {closeUp(6, 5)}),
        }},
        {"OpenItem7", {when({92}, {closeUp(7, 1)})}},
        {"OpenItem8", {
            when({93, 110, no(111)}, {closeUp(8, 1)}),
            when({93, 111, no(110)}, {closeUp(8, 1)}),
            when({93, 110, 111},     {closeUp(8, 2)}),
        }},
        {"OpenItem9", {when({94}, {closeUp(9, 1)})}},
        {"OpenItem10", {when({95}, {closeUp(10, 1)})}},
    };
}

}  // namespace

InventoryTable room26() {
    return {
        .iconLooks = {.objects = layers(), .rules = looks()},
        .closeUpChoices = closeUpChoices(),
    };
}

}  // namespace doors::inventory_tables
