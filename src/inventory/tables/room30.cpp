/*
 * Builds one room's inventory table by joining rules that hide icon layers with rules that choose
 * close-ups. Both follow the same flags, so each flag that hides a layer also moves that item to
 * its next picture. Flag 83 serves two items: it opens item 4 and brings item 6 to its last look.
 */
#include "inventory/tables/tables.h"

// clang-format off
namespace doors::inventory_tables {
namespace {

using namespace rule;

Fields layers() {
    return {"Icon1_1", "Icon1_2", "Icon2_1", "Icon2_2", "Icon3_1", "Icon6_1", "Icon6_2", "Icon9_1"};
}

// These rules test one flag each and ignore the order of the steps, unlike the close-up choices.
// Flag 83 hides Icon6_2 even while 108 is unset.
Handlers looks() {
    return {
        {"ITEM01_1", {when({79}, {hide("Icon1_1")})}},
        {"ITEM01_2", {when({112}, {hide("Icon1_2")})}},
        {"ITEM02_1", {when({81}, {hide("Icon2_1")})}},
        {"ITEM02_2", {when({105}, {hide("Icon2_2")})}},
        {"ITEM03_1", {when({107}, {hide("Icon3_1")})}},
        {"ITEM06_1", {when({108}, {hide("Icon6_1")})}},
        {"ITEM06_2", {when({83}, {hide("Icon6_2")})}},
        {"ITEM09_1", {when({109}, {hide("Icon9_1")})}},
    };
}

// Items 1, 2 and 6 each have two later steps in a fixed order. Item 6 shows closeUp(6, 2) with 85
// and 108, and closeUp(6, 3) once 83 is added; 85 and 83 without 108 match nothing.
Handlers closeUpChoices() {
    return {
        {"OpenItem1", {
            when({78, no(79), no(112)}, {closeUp(1, 1)}),
            when({78, 79, no(112)},     {closeUp(1, 2)}),
            when({78, 79, 112},         {closeUp(1, 3)}),
        }},
        {"OpenItem2", {
            when({80, no(81), no(105)}, {closeUp(2, 1)}),
            when({80, 81, no(105)},     {closeUp(2, 2)}),
            when({80, 81, 105},         {closeUp(2, 3)}),
        }},
        {"OpenItem3", {
            when({82, no(107)}, {closeUp(3, 1)}),
            when({82, 107},     {closeUp(3, 2)}),
        }},
        {"OpenItem4", {when({83}, {closeUp(4, 1)})}},
        {"OpenItem5", {when({84}, {closeUp(5, 1)})}},
        // Flag 83 is item 4's pick-up flag.
        {"OpenItem6", {
            when({85, no(108), no(83)}, {closeUp(6, 1)}),
            when({85, 108, no(83)},     {closeUp(6, 2)}),
            when({85, 108, 83},         {closeUp(6, 3)}),
        }},
        {"OpenItem7", {when({86}, {closeUp(7, 1)})}},
        {"OpenItem8", {when({87}, {closeUp(8, 1)})}},
        {"OpenItem9", {
            when({88, no(109)}, {closeUp(9, 1)}),
            when({88, 109},     {closeUp(9, 2)}),
        }},
        {"OpenItem10", {when({89}, {closeUp(10, 1)})}},
    };
}

}  // namespace

InventoryTable room30() {
    return {
        .iconLooks = {.objects = layers(), .rules = looks()},
        .closeUpChoices = closeUpChoices(),
    };
}

}  // namespace doors::inventory_tables
