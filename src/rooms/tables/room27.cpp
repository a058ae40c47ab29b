/*
 * Defines room 27, in which most items are picked up once and item 1 goes round several times.
 * Item 1 is spent, taken back and spent again, and flags 78, 79 and 80 record how far it has come.
 * The uses and pick-ups write flags, and the stage ladders and hide rules read them.
 */
#include "rooms/tables/tables.h"

// clang-format off
namespace doors::room_tables {
namespace {

using namespace rule;

// Idou09no27 works once: the first tap sets 110 and adds sound 139, later taps only play sound 7.
// That flag also moves Idou11no27 from stage 55 to 56 and hides two objects through Del3No27.
// Idou16no27 climbs from 82 to 83 when Item1use3no27 sets 123, and to 85 when Item4use2no27 sets
// 80.
Handlers moves() {
    return {
        {"Idou01no27", {
            when({no(85)}, {stage(3)}),
            otherwise(     {stage(5), sound(42)}),
        }},
        {"Idou02no27", {
            when({106, 89},         {stage(9), sound(31)}),
            when({106, no(89)},     {stage(8), sound(31)}),
            when({no(106), no(89)}, {stage(7), sound(31)}),
        }},
        {"Idou03no27", {
            when({no(79)}, {stage(16)}),
            otherwise(     {stage(18), sound(42)}),
        }},
        {"Idou04no27", {
            when({107}, {stage(14)}),
            otherwise(  {stage(13)}),
        }},
        {"Idou05no27", {
            when({82}, {stage(26), sound(10)}),
            otherwise( {stage(25), sound(10)}),
        }},
        {"Idou06no27", {
            when({108}, {stage(30)}),
            otherwise(  {stage(29)}),
        }},
        {"Idou07no27", {
            when({81}, {stage(32), sound(98)}),
            otherwise( {stage(31), sound(98)}),
        }},
        {"Idou08no27", {
            when({87}, {stage(36), sound(136)}),
            otherwise( {stage(34), sound(136)}),
        }},
        {"Idou09no27", {
            when({no(110)}, {set(110), sound(7), sound(139)}),
            otherwise(      {sound(7)}),
        }},
        {"Idou10no27", {
            when({83}, {stage(53)}),
            otherwise( {stage(47)}),
        }},
        {"Idou11no27", {
            when({110}, {stage(56)}),
            otherwise(  {stage(55)}),
        }},
        {"Idou12no27", {
            when({86}, {stage(65), sound(31)}),
            otherwise( {stage(64), sound(31)}),
        }},
        {"Idou13no27", {
            when({no(84)}, {stage(67)}),
            otherwise(     {stage(69), sound(42)}),
        }},
        {"Idou14no27", {
            when({114, 115},         {stage(75), sound(42)}),
            when({114, no(115)},     {stage(74), sound(42)}),
            when({no(114), no(115)}, {stage(73), sound(42)}),
        }},
        {"Idou15no27", {
            when({113}, {stage(72)}),
            otherwise(  {stage(71)}),
        }},
        {"Idou16no27", {
            when({123, 80},         {stage(85)}),
            when({123, no(80)},     {stage(83)}),
            when({no(123), no(80)}, {stage(82)}),
        }},
        {"Idou17no27", {
            when({88}, {stage(88)}),
            otherwise( {stage(87)}),
        }},
        {"Idou18no27", {
            when({no(78)}, {stage(91)}),
            otherwise(     {stage(93), sound(42)}),
        }},
        {"Idou19no27", {
            when({105}, {stage(11)}),
            otherwise(  {stage(10)}),
        }},
    };
}

// Item 1 runs a loop. Item1use2no27 spends it at look 78 and sets 118; Item1get1no27 returns it as
// 79; Item1use3no27 spends it again and sets 123; Item4use2no27 clears 21 and returns it as 80,
// which Item1use1no27 needs. Item 4 itself is kept, since Item4use1no27 needs it too. In
// Item1use2no27 the rows for 118 stand above the one that places the item, so later taps only show
// a stage: 78 at first, 79 once Item7use1no27 has set 119.
Handlers uses() {
    return {
        {"Item1use1no27", {when({11, 80}, {sound(138), stage(38)})}},
        {"Item1use2no27", {
            when({118, 119, 120},         {stage(81), sound(31)}),
            when({118, 119, no(120)},     {stage(79), sound(31)}),
            when({118, no(119), no(120)}, {stage(78), sound(31)}),
            when({11, 78},                {set(118), sound(4), set(21), clear(11), hideFrame(1)}),
        }},
        {"Item1use3no27", {
            whenAny({no(11), no(79)}, {sound(12)}),
            otherwise(                {set(123), sound(4), set(21), clear(11), hideFrame(1), stage(83)}),
        }},
        {"Item2use1no27", {
            when({12, 81}, {set(114), set(22), clear(12), hideFrame(2), stage(74), sound(22)}),
        }},
        {"Item3use1no27", {when({13, 82}, {set(106), stage(8), sound(27)})}},
        {"Item4use1no27", {when({14, 83}, {set(113), stage(72), sound(23)})}},
        {"Item4use2no27", {
            when({14, 83}, {set(80), clear(21), stage(85), closeUp(1, 3), sound(23), sound(1)}),
        }},
        {"Item5use1no27", {when({15, 84}, {sound(137), stage(35)})}},
        {"Item6use1no27", {when({16, 85}, {set(105), sound(135), stage(11)})}},
        {"Item7use1no27", {
            when({17, 86}, {set(119), set(27), clear(17), hideFrame(7), sound(22), stage(79)}),
        }},
        {"Item8use1no27", {when({18, 87, no(104)}, {set(104), sound(1), closeUp(8, 2)})}},
        {"Item9use1no27", {when({19, 88}, {set(115), sound(59), stage(75)})}},
        {"Item10use1no27", {when({20, 89}, {set(108), sound(23), stage(30)})}},
    };
}

// For items 2 to 10 the look flag is 79 plus the item number, so item 5 sets 84. Item1get1no27 is
// the later pick-up of item 1 although it is listed first: it clears 21 instead of setting 1. Flag
// and stage numbers are separate ranges, and the two 88s in Item9get1no27 have nothing to do with
// each other.
Handlers pickUps() {
    return {
        {"Item1get1no27", {always({set(79), clear(21), sound(1), closeUp(1, 2), stage(18)})}},
        {"Item1get2no27", {always({set(78), set(1), sound(1), closeUp(1, 1), stage(93)})}},
        {"Item2get1no27", {always({set(81), set(2), sound(1), closeUp(2, 1), stage(32)})}},
        {"Item3get1no27", {always({set(82), set(3), sound(1), closeUp(3, 1), stage(26)})}},
        {"Item4get1no27", {always({set(4), set(83), sound(1), closeUp(4, 1), stage(53)})}},
        {"Item5get1no27", {always({set(84), set(5), sound(1), closeUp(5, 1), stage(69)})}},
        {"Item6get1no27", {always({set(6), set(85), sound(1), stage(5), closeUp(6, 1)})}},
        {"Item7get1no27", {always({set(7), set(86), sound(1), closeUp(7, 1), stage(65)})}},
        {"Item8get1no27", {always({set(8), set(87), sound(1), closeUp(8, 1), stage(36)})}},
        {"Item9get1no27", {always({set(88), set(9), sound(1), closeUp(9, 1), stage(88)})}},
        {"Item10get1no27", {always({set(10), set(89), sound(1), closeUp(10, 1), stage(9)})}},
    };
}

// Both endings play sound 131, where the other rooms shown use 49. GameEnding1 carries the higher
// number, 30, and GameEnding2 carries 29, so the cleared number cannot be worked out from the
// handler name.
Handlers endings() {
    return {
        {"GameEnding1", {
            always({markCleared(30), fade("no27ending1", 3), saveGlobal(), sound(131), destroySelf()}),
        }},
        {"GameEnding2", {
            always({markCleared(29), fade("no27ending2", 3), saveGlobal(), sound(131), destroySelf()}),
        }},
    };
}

// One flag may hide a pair of objects. As item 1 moves on, 123 hides Kesi5 and Kesi6, and later 80
// hides Kesi7 and Kesi8. These are the same flags that raise Idou16no27, so the objects and the
// stage change in step.
Handlers switches() {
    return {
        {"Del1No27", {when({105}, {hide("Kesi1")})}},
        {"Del2No27", {when({107}, {hide("Kesi2")})}},
        {"Del3No27", {when({110}, {hide("Kesi3"), hide("Kesi4")})}},
        {"Del4No27", {when({123}, {hide("Kesi5"), hide("Kesi6")})}},
        {"Del5No27", {when({80}, {hide("Kesi7"), hide("Kesi8")})}},
    };
}

}  // namespace

// Names no fixtures, so that field keeps its default value. The series spans Kesi1 to Kesi8,
// matching the eight names hidden by switches().
RoomTable room27() {
    return {
        .moves = moves(),
        .uses = uses(),
        .pickUps = pickUps(),
        .endings = endings(),
        .switches = {.objects = {series("Kesi", 1, 8)}, .rules = switches()},
    };
}

}  // namespace doors::room_tables
