/*
 * Describes room 17 with flag rules: handlers set flags, and the moves, later uses, start rule and
 * image switches test them. Flags n, 10 + n and 20 + n stand for item n being obtained, selected
 * and used up, and 78 to 89 record what was picked up. The functions sit in an unnamed namespace,
 * so their names can repeat those of another room's table.
 */
#include "rooms/tables/tables.h"

// clang-format off
namespace doors::room_tables {
namespace {

using namespace rule;

// With 112 clear no clause matches, and both objects stay as the scene has them.
Clauses onStart() {
    return {
        // Shows again what Item8use1no17 showed.
        when({112}, {show("kesu1"), show("kesu2")}),
    };
}

// Idou12no17 and Idou13no17 split on flag 120, so one of them does nothing at any time: stage 44
// is reached before Item2use1no17 sets 120, stage 46 after. Idou04no17 sets 113, which opens
// Idou06no17 and makes Idou08no17 go to 26 instead of 25.
Handlers moves() {
    return {
        {"Idou01no17", {
            when({111}, {closeUp(8, 3)}),
            otherwise(  {closeUp(8, 2)}),
        }},
        {"Idou02no17", {
            when({89}, {stage(9)}),
            otherwise( {stage(8)}),
        }},
        {"Idou03no17", {
            when({84}, {stage(24), sound(47)}),
            otherwise( {stage(23), sound(47)}),
        }},
        {"Idou04no17", {always({set(113), stage(26), sound(18)})}},
        {"Idou05no17", {
            when({no(78)}, {stage(27)}),
            otherwise(     {stage(29), sound(30)}),
        }},
        {"Idou06no17", {when({113}, {stage(21)})}},
        {"Idou07no17", {
            when({85}, {stage(18)}),
            otherwise( {stage(17)}),
        }},
        {"Idou08no17", {
            when({113}, {stage(26)}),
            otherwise(  {stage(25)}),
        }},
        {"Idou09no17", {
            when({80}, {stage(35)}),
            otherwise( {stage(33)}),
        }},
        {"Idou10no17", {
            when({no(118)}, {stage(38)}),
            otherwise(      {stage(39), sound(42)}),
        }},
        {"Idou11no17", {
            when({83}, {stage(42)}),
            otherwise( {stage(41)}),
        }},
        {"Idou12no17", {when({no(120)}, {stage(44)})}},
        {"Idou13no17", {when({120}, {stage(46)})}},
        {"Idou14no17", {
            when({no(87)}, {stage(47)}),
            otherwise(     {stage(49), sound(42)}),
        }},
        {"Idou15no17", {
            when({112},     {stage(57)}),
            when({no(115)}, {stage(56)}),
        }},
        {"Idou16no17", {
            when({115}, {stage(62)}),
            otherwise(  {stage(61)}),
        }},
        {"Idou17no17", {
            when({no(82)}, {stage(71)}),
            otherwise(     {stage(73), sound(42)}),
        }},
        {"Idou18no17", {
            when({86}, {stage(76), sound(18)}),
            otherwise( {stage(75), sound(18)}),
        }},
        {"Idou19no17", {
            when({88}, {stage(68)}),
            otherwise( {stage(67)}),
        }},
        {"Idou20no17", {
            when({122, 79},         {stage(79)}),
            when({122, no(79)},     {stage(78)}),
            when({no(122), no(79)}, {stage(77)}),
        }},
    };
}

// Item9use1no17 sets 107, without which Item4use1no17 only plays its sound; with it, 122 is set
// and Idou20no17 moves on from stage 77. Item7use1no17 needs both parts of item 7, flags 85 and
// 86, and sets 111, which Item8use1no17 needs before it sets 112 and shows kesu1 and kesu2.
Handlers uses() {
    // Item5use2no17 gives item 9 once: it sets 88 and 9 and goes to stage 68. With 88 already set,
    // or item 5 not selected, it goes to stage 69.
    return {
        {"Item1use1no17", {
            when({11, 78}, {stage(51), sound(4)}),
            otherwise(     {sound(12)}),
        }},
        {"Item2use1no17", {
            when({12, 79}, {set(120), stage(43), sound(4), sound(54), set(22), clear(12), hideFrame(2)}),
        }},
        {"Item3use1no57", {when({13, 82}, {set(2), set(79), stage(6), closeUp(2, 1), sound(1)})}},
        {"Item4use1no17", {
            when({14, 82, 107}, {set(122), set(24), clear(14), hideFrame(4), stage(78), sound(46)}),
            otherwise(          {sound(46)}),
        }},
        {"Item5use1no17", {when({15, 83}, {sound(50), closeUp(3, 2)})}},
        {"Item5use2no17", {
            when({15, 83, no(88)}, {set(88), set(9), sound(55), sound(1), stage(68), closeUp(9, 1)}),
            otherwise(             {sound(27), stage(69)}),
        }},
        {"Item6use1no17", {when({16, 84}, {sound(23), stage(34)})}},
        {"Item7use1no17", {
            when({17, 85, 86}, {set(111), sound(1), set(27), clear(17), hideFrame(7), closeUp(8, 3)}),
        }},
        {"Item8use1no17", {
            when({18, 87, 111, no(112)}, {set(112), sound(6), sound(51), show("kesu1"), show("kesu2")}),
        }},
        {"Item9use1no17", {
            when({19, 88}, {set(107), sound(1), set(29), clear(19), hideFrame(9), closeUp(4, 2)}),
        }},
        {"Item10use1no17", {when({20, 89, no(105)}, {set(105), sound(1)})}},
    };
}

// If Item7get1no17 comes first, it sets 85 and 7 and shows closeUp(7, 1); Item7get2no17 then finds
// 85 set, adds 86 and shows closeUp(7, 2). The stage depends on the place, 18 or 76, not on the
// order.
Handlers pickUps() {
    return {
        {"Item1get1no17", {always({set(78), set(1), sound(1), closeUp(1, 1), stage(29)})}},
        {"Item2get1no17", {always({set(79), set(2), sound(1), closeUp(2, 1), stage(79)})}},
        {"Item3get1no17", {always({set(81), clear(23), sound(1), closeUp(3, 3)})}},
        {"Item3get2no17", {always({set(80), set(3), sound(1), closeUp(3, 1), stage(35)})}},
        {"Item4get1no17", {always({set(4), set(82), sound(1), closeUp(4, 1), stage(73)})}},
        {"Item5get1no17", {always({set(83), set(5), sound(1), closeUp(5, 1), stage(42)})}},
        {"Item6get1no17", {always({set(6), set(84), sound(1), stage(24), closeUp(6, 1)})}},
        // Item 7 comes in two parts, which can be taken in either order.
        {"Item7get1no17", {
            when({86}, {set(85), sound(1), closeUp(7, 2), stage(18)}),
            otherwise( {set(85), set(7), sound(1), closeUp(7, 1), stage(18)}),
        }},
        {"Item7get2no17", {
            when({85}, {set(86), sound(1), closeUp(7, 2), stage(76)}),
            otherwise( {set(86), set(7), sound(1), closeUp(7, 1), stage(76)}),
        }},
        {"Item8get1no17", {always({set(8), set(87), sound(1), closeUp(8, 1), stage(49)})}},
        {"Item9get1no57", {always({set(88), set(9), sound(1), closeUp(9, 1), stage(20)})}},
        {"Item10get1no17", {always({set(89), set(10), sound(1), closeUp(10, 1), stage(9)})}},
    };
}

// markCleared has to come before saveGlobal, so that the mark is made when the global data is
// saved.
Handlers endings() {
    return {
        {"GameEnding1", {
            always({markCleared(12), sound(49), fade("no17ending1", 2), saveGlobal(), destroySelf()}),
        }},
    };
}

// Del4No17 swaps images: with 115 set, Kesi4 and Kesi9 go and Kesi6 appears. The rules do without
// an otherwise clause, and nothing in this table clears the flags they test.
Handlers switches() {
    return {
        {"Del1No17", {when({105}, {hide("Kesi1")})}},
        {"Del2No17", {when({113}, {hide("Kesi2"), hide("Kesi7")})}},
        {"Del3No17", {when({120}, {hide("Kesi3")})}},
        {"Del4No17", {when({115}, {hide("Kesi4"), show("Kesi6"), hide("Kesi9")})}},
        {"Del5No17", {when({112}, {hide("Kesi5")})}},
        {"Del6No17", {when({122}, {hide("Kesi8"), hide("Kesi10")})}},
    };
}

}  // namespace

// kesu1 and kesu2 go to the controller, whose start rule and Item8use1no17 show them, and the ten
// Kesi images go to the switch board. hasSave keeps its default, true, so this room has a Save
// method; the empty waterLoop means no audio field.
RoomTable room17() {
    return {
        .objects = {"kesu1", "kesu2"},
        .onStart = onStart(),
        .moves = moves(),
        .uses = uses(),
        .pickUps = pickUps(),
        .endings = endings(),
        .switches = {.objects = {series("Kesi", 1, 10)}, .rules = switches()},
    };
}

}  // namespace doors::room_tables
