/*
 * Assembles one room's inventory table from icon layers, the rules that hide them and the choices
 * of close-up. Items with several looks advance by flags that add up, and each choice also names
 * the later flags that must still be unset. A new step therefore needs a no() in all the earlier
 * choices of its item.
 */
#include "inventory/tables/tables.h"

// clang-format off
namespace doors::inventory_tables {
namespace {

using namespace rule;

// The series stands for Icon10_1 to Icon10_3, which looks() hides one by one.
Fields layers() {
    return {"Icon1_1", "Icon2_1", "Icon2_2", "Icon3_1", "Icon4_1", "Icon4_2", "Icon5_1", "Icon9_1",
            series("Icon10_", 1, 3)};
}

// Item 9 alone has an otherwise rule, which shows Icon9_1 again whenever 107 is not set. The other
// rules here only hide.
Handlers looks() {
    return {
        {"ITEM01_1", {when({79}, {hide("Icon1_1")})}},
        {"ITEM02_1", {when({81}, {hide("Icon2_1")})}},
        {"ITEM02_2", {when({82}, {hide("Icon2_2")})}},
        {"ITEM03_1", {when({84}, {hide("Icon3_1")})}},
        {"ITEM04_1", {when({104}, {hide("Icon4_1")})}},
        {"ITEM04_2", {when({86}, {hide("Icon4_2")})}},
        {"ITEM05_1", {when({88}, {hide("Icon5_1")})}},
        {"ITEM09_1", {
            when({107}, {hide("Icon9_1")}),
            otherwise(  {show("Icon9_1")}),
        }},
        {"ITEM10_1", {when({83}, {hide("Icon10_1")})}},
        {"ITEM10_2", {when({94}, {hide("Icon10_2")})}},
        {"ITEM10_3", {when({95}, {hide("Icon10_3")})}},
    };
}

// Flag numbers do not give the order of the steps: item 4 needs 104 before 86. Item 10 skips a
// picture number, going from closeUp(10, 2) with 83 to closeUp(10, 4) with 94. If 95 were set
// without 94, none of its choices would match.
Handlers closeUpChoices() {
    return {
        {"OpenItem1", {
            when({78, no(79)}, {closeUp(1, 1)}),
            when({78, 79},     {closeUp(1, 2)}),
        }},
        {"OpenItem2", {
            when({80, no(81), no(82)}, {closeUp(2, 1)}),
            when({80, 81, no(82)},     {closeUp(2, 2)}),
            when({80, 81, 82},         {closeUp(2, 3)}),
        }},
        {"OpenItem3", {
            when({83, no(84)}, {closeUp(3, 1)}),
            when({83, 84},     {closeUp(3, 2)}),
        }},
        {"OpenItem4", {
            when({85, no(104), no(86)}, {closeUp(4, 1)}),
            when({85, 104, no(86)},     {closeUp(4, 2)}),
            when({85, 104, 86},         {closeUp(4, 3)}),
        }},
        {"OpenItem5", {
            when({87, no(88)}, {closeUp(5, 1)}),
            when({87, 88},     {closeUp(5, 2)}),
        }},
        {"OpenItem6", {when({89}, {closeUp(6, 1)})}},
        {"OpenItem7", {when({90}, {closeUp(7, 1)})}},
        {"OpenItem8", {when({91}, {closeUp(8, 1)})}},
        {"OpenItem9", {
            when({92, no(107)}, {closeUp(9, 1)}),
            when({92, 107},     {closeUp(9, 2)}),
        }},
        // Flag 83 is item 3's pick-up flag.
        {"OpenItem10", {
            when({93, no(83), no(94), no(95)}, {closeUp(10, 1)}),
            when({93, 83, no(94), no(95)},     {closeUp(10, 2)}),
            when({93, 83, 94, no(95)},         {closeUp(10, 4)}),
            when({93, 83, 94, 95},             {closeUp(10, 5)}),
        }},
    };
}

}  // namespace

InventoryTable room25() {
    return {
        .iconLooks = {.objects = layers(), .rules = looks()},
        .closeUpChoices = closeUpChoices(),
    };
}

}  // namespace doors::inventory_tables
