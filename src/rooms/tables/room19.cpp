/*
 * Describes room 19 as flag-driven rules that end in a single clear, reached through flag 125.
 * Items are combined, spent and taken back by setting and clearing flags, and the move rows turn
 * the flags reached so far into the stage to show. Some uses change only a flag, and their result
 * appears through the switch rules instead of a new stage. Rows are tried from the top, so those
 * for a finished step stand above the row that performs it.
 */
#include "rooms/tables/tables.h"

// clang-format off
namespace doors::room_tables {
namespace {

using namespace rule;

// Idou6no19 follows three uses in a fixed order: item 7 sets 108 (stage 23), item 6 sets 109
// (stage 24) and item 5 sets 110 (stage 25). With 108 and 109 on and 110 off, the second row gives
// stage 24; with all three off, stage 22. Idou14no19 needs both 113 and 114, set by items 9 and 8
// in either order, and otherwise only plays sound 5. Once both are on, 79 tells whether item 1 has
// already been taken there: stage 50 if so, stage 49 if not.
Handlers moves() {
    return {
        {"Idou1no19", {
            when({83}, {stage(6)}),
            otherwise( {stage(4)}),
        }},
        {"Idou2no19", {
            when({105}, {sound(9), stage(10)}),
            otherwise(  {sound(9), stage(9)}),
        }},
        {"Idou3no19", {
            when({87}, {sound(81), stage(20)}),
            otherwise( {stage(19), sound(81)}),
        }},
        {"Idou4no19", {
            when({no(82)}, {stage(14)}),
            otherwise(     {sound(42), stage(16)}),
        }},
        {"Idou5no19", {
            when({111}, {stage(18)}),
            otherwise(  {stage(17)}),
        }},
        {"Idou6no19", {
            when({108, 109, 110},             {stage(25), sound(81)}),
            when({108, 109, no(110)},         {stage(24), sound(81)}),
            when({108, no(109), no(110)},     {stage(23), sound(81)}),
            when({no(108), no(109), no(110)}, {stage(22), sound(81)}),
        }},
        {"Idou7no19", {
            when({107}, {stage(21)}),
            otherwise(  {stage(2)}),
        }},
        {"Idou8no19", {
            when({no(107), 78},     {stage(27)}),
            when({no(107), no(78)}, {stage(26)}),
        }},
        {"Idou9no19", {
            when({84}, {sound(82), stage(34)}),
            otherwise( {sound(82), stage(33)}),
        }},
        {"Idou10no19", {
            when({119}, {stage(39)}),
            otherwise(  {stage(38)}),
        }},
        {"Idou11no19", {when({no(118)}, {stage(41)})}},
        {"Idou12no19", {
            when({118, 92},         {stage(45), sound(80)}),
            when({118, no(92)},     {stage(44), sound(80)}),
            when({no(118), no(92)}, {stage(45), sound(80)}),
        }},
        {"Idou14no19", {
            when({113, 114, 79},     {stage(50), sound(4)}),
            when({113, 114, no(79)}, {stage(49), sound(4)}),
            otherwise(               {sound(5)}),
        }},
        {"Idou15no19", {
            when({90}, {stage(55)}),
            otherwise( {stage(54)}),
        }},
        {"Idou16no19", {
            when({115, 86},         {stage(59), sound(31)}),
            when({115, no(86)},     {stage(58), sound(31)}),
            when({no(115), no(86)}, {stage(57)}),
        }},
        {"Idou17no19", {
            when({107}, {stage(63)}),
            otherwise(  {stage(61)}),
        }},
        {"Idou18no19", {
            when({89}, {sound(10), stage(75)}),
            otherwise( {sound(10), stage(74)}),
        }},
        {"Idou19no19", {
            when({no(88)}, {stage(79)}),
            otherwise(     {sound(31), stage(81)}),
        }},
        {"Idou20no19", {
            when({no(91)}, {stage(86)}),
            otherwise(     {sound(42), stage(88)}),
        }},
        {"Idou21no19", {when({no(80)}, {stage(11)})}},
    };
}

// Items 2 and 3 can be combined from either side: Item2use1no19 and Item3use1no19 carry the same
// actions, so change them together. Both spend item 3 and set 81; Item2use2no19 later clears 23 to
// give item 3 back and sets 83, which Item3use2no19 needs to yield item 1. In Item1use1no19 and
// Item10use1no19 the first success only sets a flag, 112 or 124, and a later use moves on without
// the item. For item 10, 124 and 110 on with 125 off gives stage 67. Items 8 and 9 test that their
// own flag is still off, so they work once.
Handlers uses() {
    return {
        {"Item1use1no19", {
            when({112},    {sound(49), stage(35)}),
            when({11, 78}, {set(112), set(21), clear(11), sound(4), hideFrame(1)}),
            otherwise(     {sound(12)}),
        }},
        {"Item1use2no19", {
            when({11, 79}, {set(115), set(21), clear(11), sound(4), hideFrame(1), stage(58)}),
        }},
        {"Item2use1no19", {
            when({12, 80}, {set(81), set(23), clear(13), sound(1), hideFrame(3), closeUp(2, 2)}),
        }},
        {"Item2use2no19", {
            when({12, 81}, {set(83), clear(23), sound(23), sound(1), stage(6), closeUp(3, 2)}),
        }},
        {"Item2use3no19", {when({12, 81}, {set(111), sound(23), stage(18)})}},
        {"Item3use1no19", {
            when({13, 82}, {set(81), set(23), clear(13), sound(1), hideFrame(3), closeUp(2, 2)}),
        }},
        {"Item3use2no19", {when({13, 83}, {set(78), set(1), sound(1), closeUp(1, 1), stage(27)})}},
        {"Item3use3no19", {
            when({13, 83}, {set(119), set(23), clear(13), sound(1), hideFrame(3), stage(39)}),
        }},
        {"Item4use1no19", {
            when({14, 84}, {set(105), set(24), clear(14), sound(22), stage(10), hideFrame(4)}),
        }},
        {"Item5use1no19", {
            when({15, 86}, {set(110), set(25), clear(15), sound(1), stage(25), hideFrame(5), sound(6)}),
        }},
        {"Item6use1no19", {
            when({16, 87}, {set(109), set(26), clear(16), sound(1), stage(24), hideFrame(6)}),
        }},
        {"Item7use1no19", {
            when({17, 88}, {set(108), set(27), clear(17), sound(1), hideFrame(7), stage(23)}),
        }},
        {"Item8use1no19", {when({18, 89, no(114)}, {set(28), clear(18), set(114), sound(1), hideFrame(8)})}},
        {"Item9use1no19", {when({19, 90, no(113)}, {set(113), set(29), clear(19), sound(1), hideFrame(9)})}},
        {"Item10use1no19", {
            when({124, 110, 125},         {sound(31), stage(69)}),
            when({124, 110, no(125)},     {sound(31), stage(67)}),
            when({124, no(110), no(125)}, {sound(31), stage(66)}),
            when({20, 92},                {set(124), set(30), clear(20), hideFrame(10), sound(4)}),
        }},
    };
}

// Item4get2no19 has an empty row for 85 so that a repeat does nothing; without it the fallback row
// would clear 24 and show the close-up again. It shows no stage, and Del10No19 hides Kesi10 on the
// same flag. Item 1 first enters the bar through Item3use2no19, which sets flag 1, so
// Item1get1no19 only clears 21 and sets 79 to mark the later form that Item1use2no19 asks for.
Handlers pickUps() {
    return {
        {"Item1get1no19", {always({set(79), clear(21), sound(1), closeUp(1, 2), stage(50)})}},
        {"Item2get1no19", {always({set(80), set(2), sound(1), closeUp(2, 1), stage(7)})}},
        {"Item3get1no19", {always({set(82), set(3), sound(1), closeUp(3, 1), stage(16)})}},
        {"Item4get1no19", {always({set(84), set(4), sound(1), closeUp(4, 1), stage(34)})}},
        {"Item4get2no19", {
            when({85}, {}),
            otherwise( {set(85), clear(24), sound(1), closeUp(4, 2)}),
        }},
        {"Item5get1no19", {always({set(5), set(86), sound(1), closeUp(5, 1), stage(59)})}},
        {"Item6get1no19", {always({set(87), set(6), sound(1), closeUp(6, 1), stage(20)})}},
        {"Item7get1no19", {always({set(88), set(7), sound(1), closeUp(7, 1), stage(81)})}},
        {"Item8get1no19", {always({set(8), set(89), sound(1), closeUp(8, 1), stage(75)})}},
        {"Item9get1no19", {always({set(9), set(90), sound(1), closeUp(9, 1), stage(55)})}},
        {"Item10get1no19", {always({set(10), set(91), sound(1), closeUp(10, 1), stage(88)})}},
        {"Item10get2no19", {always({clear(30), set(92), sound(1), closeUp(10, 2), stage(45)})}},
    };
}

// There is no fallback row, so with 125 off nothing is marked, saved or destroyed. The mark comes
// before saveGlobal() so that the save can include it.
Handlers endings() {
    return {
        // Flag 125 comes from No19Amime3.
        {"GameEnding1", {
            when({125}, {markCleared(14), fade("no19ending1", 3), saveGlobal(), destroySelf()}),
        }},
    };
}

// Kesi8 and Kesi9 are shown rather than hidden, because 113 and 114 record items 9 and 8 being put
// in place. Those two uses show no stage of their own, so these switches carry their visible
// result. No rule in the room's tables clears any flag tested here, which is why no switch has a
// row to undo its change.
Handlers switches() {
    return {
        {"Del1No19", {when({107}, {hide("Kesi1")})}},
        {"Del2No19", {when({83}, {hide("Kesi2")})}},
        {"Del3No19", {when({105}, {hide("Kesi3")})}},
        {"Del4No19", {when({80}, {hide("Kesi4")})}},
        {"Del5No19", {when({111}, {hide("Kesi5")})}},
        {"Del6No19", {when({119}, {hide("Kesi6")})}},
        {"Del7No19", {when({118}, {hide("Kesi7")})}},
        {"Del8No19", {when({113}, {show("Kesi8")})}},
        {"Del9No19", {when({114}, {show("Kesi9")})}},
        {"Del10No19", {when({85}, {hide("Kesi10")})}},
        {"Del11No19", {when({125}, {hide("Kesi11")})}},
    };
}

}  // namespace

// Fixtures and the water loop are left out, so those members keep their defaults. hasSave stands
// first because designated initializers must follow the declaration order of RoomTable. The series
// bound, 11, is the highest Kesi number in switches().
RoomTable room19() {
    return {
        .hasSave = false,
        .moves = moves(),
        .uses = uses(),
        .pickUps = pickUps(),
        .endings = endings(),
        .switches = {.objects = {series("Kesi", 1, 11)}, .rules = switches()},
    };
}

}  // namespace doors::room_tables
