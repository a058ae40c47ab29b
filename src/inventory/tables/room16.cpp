/*
 * Holds the data of room 16's item bar: which layers lie on the icons, which flags take them off,
 * and which close-up fits each state of an item. The looks run on every update, while a choice
 * runs when its open method is called and its item is selected. Icons and close-ups read the same
 * room flags, so changing a flag number means changing both lists.
 */
#include "inventory/tables/tables.h"

// clang-format off
namespace doors::inventory_tables {
namespace {

using namespace rule;

// Every object that the looks name has to be listed here. Item 5 has no layer because it has a
// single look. A list that is not empty also makes registerInventory add the room's icon
// component.
Fields layers() {
    return {"Icon1_1", "Icon1_2", series("Icon2_", 1, 4), "Icon3_1", "Icon3_2", "Icon4_1", "Icon6_1",
            "Icon6_2", "Icon7_1", series("Icon8_", 1, 7), series("Icon9_", 1, 3), "Icon10_1", "Icon10_2"};
}

// All rules but ITEM03_1 only hide, so clearing their flag does not bring the layer back. ITEM03_1
// has an otherwise clause, so Icon3_1 returns when flag 113 is cleared. Flag 97 serves two items
// at once: it hides both Icon8_3 and Icon9_1.
Handlers looks() {
    return {
        {"ITEM01_1", {when({79}, {hide("Icon1_1")})}},
        {"ITEM01_2", {when({80}, {hide("Icon1_2")})}},
        {"ITEM02_1", {when({104}, {hide("Icon2_1")})}},
        {"ITEM02_2", {when({82}, {hide("Icon2_2")})}},
        {"ITEM02_3", {when({83}, {hide("Icon2_3")})}},
        {"ITEM02_4", {when({84}, {hide("Icon2_4")})}},
        {"ITEM03_1", {
            when({113}, {hide("Icon3_1")}),
            otherwise(  {show("Icon3_1")}),
        }},
        {"ITEM03_2", {when({86}, {hide("Icon3_2")})}},
        {"ITEM04_1", {when({88}, {hide("Icon4_1")})}},
        {"ITEM06_1", {when({91}, {hide("Icon6_1")})}},
        {"ITEM06_2", {when({92}, {hide("Icon6_2")})}},
        {"ITEM07_1", {when({94}, {hide("Icon7_1")})}},
        {"ITEM08_1", {when({110}, {hide("Icon8_1")})}},
        {"ITEM08_2", {when({111}, {hide("Icon8_2")})}},
        {"ITEM08_3", {when({97}, {hide("Icon8_3")})}},
        {"ITEM08_4", {when({135}, {hide("Icon8_4")})}},
        {"ITEM08_5", {when({112}, {hide("Icon8_5")})}},
        {"ITEM08_6", {when({139}, {hide("Icon8_6")})}},
        {"ITEM08_7", {when({107}, {hide("Icon8_7")})}},
        {"ITEM09_1", {when({97}, {hide("Icon9_1")})}},
        {"ITEM09_2", {when({108}, {hide("Icon9_2")})}},
        {"ITEM09_3", {when({98}, {hide("Icon9_3")})}},
        {"ITEM10_1", {when({100}, {hide("Icon10_1")})}},
        {"ITEM10_2", {when({101}, {hide("Icon10_2")})}},
    };
}

// Where an item has several looks, its flags form a chain, and a clause asks for the reached ones
// set and the later ones clear. Item 8 with 95, 110 and 111 opens closeUp(8, 3); adding 97 and 135
// leads back to closeUp(8, 1). A gap in that chain, such as 111 without 110, fits no clause. Item
// 3 is looser: its last clause ignores 113, so clearing that flag after 86 is set changes nothing.
// Close-up numbers may skip: item 6 goes from 1 to 3.
Handlers closeUpChoices() {
    return {
        {"OpenItem1", {
            when({78, no(79), no(80)}, {closeUp(1, 1)}),
            when({78, 79, no(80)},     {closeUp(1, 2)}),
            when({78, 79, 80},         {closeUp(1, 3)}),
        }},
        {"OpenItem2", {
            when({81, no(104), no(82), no(83), no(84)}, {closeUp(2, 1)}),
            when({81, 104, no(82), no(83), no(84)},     {closeUp(2, 2)}),
            when({81, 104, 82, no(83), no(84)},         {closeUp(2, 3)}),
            when({81, 104, 82, 83, no(84)},             {closeUp(2, 4)}),
            when({81, 104, 82, 83, 84},                 {closeUp(2, 5)}),
        }},
        {"OpenItem3", {
            when({85, no(113), no(86)}, {closeUp(3, 1)}),
            when({85, 113, no(86)},     {closeUp(3, 2)}),
            when({85, 86},              {closeUp(3, 3)}),
        }},
        {"OpenItem4", {
            when({87, no(88)}, {closeUp(4, 1)}),
            when({87, 88},     {closeUp(4, 2)}),
        }},
        {"OpenItem5", {when({89}, {closeUp(5, 1)})}},
        {"OpenItem6", {
            when({90, no(91), no(92)}, {closeUp(6, 1)}),
            when({90, 91, no(92)},     {closeUp(6, 3)}),
            when({90, 91, 92},         {closeUp(6, 4)}),
        }},
        {"OpenItem7", {
            when({93, no(94)}, {closeUp(7, 1)}),
            when({93, 94},     {closeUp(7, 2)}),
        }},
        // The item returns to its first look twice along the way.
        {"OpenItem8", {
            when({95, no(110), no(111), no(97), no(135), no(112), no(139), no(107)}, {closeUp(8, 1)}),
            when({95, 110, no(111), no(97), no(135), no(112), no(139), no(107)},     {closeUp(8, 2)}),
            when({95, 110, 111, no(97), no(135), no(112), no(139), no(107)},         {closeUp(8, 3)}),
            when({95, 110, 111, 97, no(135), no(112), no(139), no(107)},             {closeUp(8, 4)}),
            when({95, 110, 111, 97, 135, no(112), no(139), no(107)},                 {closeUp(8, 1)}),
            when({95, 110, 111, 97, 135, 112, no(139), no(107)},                     {closeUp(8, 5)}),
            when({95, 110, 111, 97, 135, 112, 139, no(107)},                         {closeUp(8, 1)}),
            when({95, 110, 111, 97, 135, 112, 139, 107},                             {closeUp(8, 6)}),
        }},
        {"OpenItem9", {
            when({96, no(97), no(108), no(98)}, {closeUp(9, 1)}),
            when({96, 97, no(108), no(98)},     {closeUp(9, 2)}),
            when({96, 97, 108, no(98)},         {closeUp(9, 3)}),
            when({96, 97, 108, 98},             {closeUp(9, 4)}),
        }},
        {"OpenItem10", {
            when({99, no(100), no(101)}, {closeUp(10, 1)}),
            when({99, 100, no(101)},     {closeUp(10, 2)}),
            when({99, 100, 101},         {closeUp(10, 5)}),
        }},
    };
}

}  // namespace

// frames is left out and takes its defaults, so this room clears the selection at the start and
// sounds a tap before the selection changes.
InventoryTable room16() {
    return {
        .iconLooks = {.objects = layers(), .rules = looks()},
        .closeUpChoices = closeUpChoices(),
    };
}

}  // namespace doors::inventory_tables
