/*
 * Builds one room's inventory table, which sets frame options besides the usual icon and close-up
 * rules. Items 1, 5 and 9 change their look, and for them the flag that hides a layer also selects
 * the next close-up. The other items depend on a single flag.
 */
#include "inventory/tables/tables.h"

// clang-format off
namespace doors::inventory_tables {
namespace {

using namespace rule;

Fields layers() {
    return {series("Icon1_", 1, 3), "Icon5_1", "Icon9_1"};
}

Handlers looks() {
    return {
        {"ITEM01_1", {when({79}, {hide("Icon1_1")})}},
        {"ITEM01_2", {when({80}, {hide("Icon1_2")})}},
        {"ITEM01_3", {when({81}, {hide("Icon1_3")})}},
        {"ITEM05_1", {when({86}, {hide("Icon5_1")})}},
        {"ITEM09_1", {when({104}, {hide("Icon9_1")})}},
    };
}

// Item 1 counts up through 79, 80 and 81: with 78, 79 and 80 set it opens closeUp(1, 3), and
// looks() has hidden two of its three layers. With 80 but not 79, no choice matches.
Handlers closeUpChoices() {
    return {
        // The open methods are named differently here.
        {"Item1Open", {
            when({78, no(79), no(80), no(81)}, {closeUp(1, 1)}),
            when({78, 79, no(80), no(81)},     {closeUp(1, 2)}),
            when({78, 79, 80, no(81)},         {closeUp(1, 3)}),
            when({78, 79, 80, 81},             {closeUp(1, 4)}),
        }},
        {"Item2Open", {when({82}, {closeUp(2, 1)})}},
        {"Item3Open", {when({83}, {closeUp(3, 1)})}},
        {"Item4Open", {when({84}, {closeUp(4, 1)})}},
        {"Item5Open", {
            when({85, no(86)}, {closeUp(5, 1)}),
            when({85, 86},     {closeUp(5, 2)}),
        }},
        {"Item6Open", {when({87}, {closeUp(6, 1)})}},
        {"Item7Open", {when({88}, {closeUp(7, 1)})}},
        {"Item8Open", {when({89}, {closeUp(8, 1)})}},
        {"Item9Open", {
            when({90, no(104)}, {closeUp(9, 1)}),
            when({90, 104},     {closeUp(9, 2)}),
        }},
        {"Item10Open", {when({91}, {closeUp(10, 1)})}},
    };
}

}  // namespace

// C++ wants designated initialisers in the order in which the members are declared, so frames has
// to stay ahead of the others.
InventoryTable room29() {
    return {
        .frames = {.panelFirst = true, .keepsSelection = true, .soundsLast = true},
        .iconLooks = {.objects = layers(), .rules = looks()},
        .closeUpChoices = closeUpChoices(),
    };
}

}  // namespace doors::inventory_tables
