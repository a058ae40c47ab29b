/*
 * Builds a room's RoomTable from lists of flag rules. Pick-ups and uses set flags, later handlers
 * test them, and moves and switches turn them into the stage and the objects on view. Beside the
 * flags runs the sound loop Mizu_BGM, which moves and fixtures start and which fixtures and uses
 * stop.
 */
#include "rooms/tables/tables.h"

// clang-format off
namespace doors::room_tables {
namespace {

using namespace rule;

// Idou04no30 sets 115 once, and until then Idou02no30 only plays sound 76; afterwards it goes to
// stage 8 and starts the water. Idou01no30 sets 109, without which Item9use1no30 does nothing.
Handlers moves() {
    // Idou11no30 climbs in the order 106, 118, 111, 112: with 106 and 118 alone the stage is 31,
    // and 111 makes it 32. Idou18no30 ends where it began: 126 gives 81, 127 gives 82, and 88 on
    // top of both gives 80, the same stage as with none of them.
    return {
        {"Idou01no30", {always({set(109), closeUp(9, 2), sound(1)})}},
        {"Idou02no30", {
            when({no(115)}, {sound(76)}),
            otherwise(      {stage(8), play("Mizu_BGM")}),
        }},
        {"Idou03no30", {
            when({114}, {stage(11)}),
            otherwise(  {stage(9)}),
        }},
        {"Idou04no30", {when({no(115)}, {sound(158), set(115)})}},
        {"Idou05no30", {
            when({85}, {sound(148), stage(15)}),
            otherwise( {stage(14), sound(148)}),
        }},
        {"Idou06no30", {
            when({121}, {sound(7)}),
            otherwise(  {set(121), set(122), sound(7), sound(53), stage(21)}),
        }},
        {"Idou07no30", {
            when({113}, {stage(20)}),
            otherwise(  {stage(19)}),
        }},
        {"Idou08no30", {
            when({no(87)}, {stage(25)}),
            otherwise(     {stage(27), sound(42)}),
        }},
        {"Idou09no30", {
            when({no(80)}, {stage(3)}),
            otherwise(     {stage(5), sound(42)}),
        }},
        {"Idou10no30", {when({no(118)}, {set(118), set(119), stage(30), sound(159)})}},
        {"Idou11no30", {
            when({106, 118, 111, 112},                 {stage(34)}),
            when({106, 118, 111, no(112)},             {stage(32)}),
            when({106, 118, no(111), no(112)},         {stage(31)}),
            when({106, no(118), no(111), no(112)},     {stage(29)}),
            when({no(106), no(118), no(111), no(112)}, {stage(28)}),
        }},
        {"Idou12no30", {
            when({84}, {stage(41), sound(160)}),
            otherwise( {stage(40), sound(160)}),
        }},
        {"Idou13no30", {
            when({110, 82},         {stage(44)}),
            when({110, no(82)},     {stage(43)}),
            when({no(110), no(82)}, {stage(42)}),
        }},
        {"Idou14no30", {
            when({no(78)}, {stage(50)}),
            otherwise(     {stage(52), sound(42)}),
        }},
        {"Idou15no30", {
            when({86}, {stage(68)}),
            otherwise( {stage(61)}),
        }},
        {"Idou16no30", {
            when({124}, {stage(74)}),
            otherwise(  {stage(73)}),
        }},
        {"Idou17no30", {always({set(127), stage(82), sound(163)})}},
        {"Idou18no30", {
            when({126, 127, 88},             {stage(80)}),
            when({126, 127, no(88)},         {stage(82)}),
            when({126, no(127), no(88)},     {stage(81)}),
            when({no(126), no(127), no(88)}, {stage(80)}),
        }},
        {"Idou19no30", {
            when({121}, {stage(22)}),
            otherwise(  {stage(1)}),
        }},
    };
}

// LRboxno30 changes no flag, so it can be repeated. Its stage is 67 once Item5use1no30 has set
// 124, and 61 before.
Handlers fixtures() {
    return {
        {"LRboxno30", {
            when({124}, {sound(7), sound(4), stage(67)}),
            otherwise(  {sound(7), stage(61)}),
        }},
        {"BgmPlay", {always({play("Mizu_BGM")})}},
        {"BgmStop", {always({stop("Mizu_BGM")})}},
    };
}

// Order decides in Item1use1no30: 123 and 79 together also satisfy the clause on 123 alone, so the
// fuller clause must come first or stage 59 would not be reached. Spending the item sets 123, the
// next tap goes to stage 58, and once Item1get2no30 has set 79 it goes to 59.
Handlers uses() {
    // Some uses prepare another and so keep the item. Item1use3no30 sets 112 and leaves 11 set;
    // Item1use2no30 then needs 112 and spends the item. Item2use1no30 does the same with 105 for
    // Item2use3no30, and Item7use1no30 sets the 107 that Item3use1no30 needs.
    return {
        {"Item1use1no30", {
            when({123, 79}, {sound(31), stage(59)}),
            when({123},     {sound(31), stage(58)}),
            when({11, 78},  {set(21), clear(11), sound(4), hideFrame(1), set(123)}),
        }},
        {"Item1use2no30", {
            when({11, 79, 112}, {set(113), set(21), clear(11), sound(4), hideFrame(1), stage(20)}),
        }},
        {"Item1use3no30", {when({11, 79, no(112)}, {set(112), sound(1), stage(34), closeUp(1, 3)})}},
        {"Item1use4no30", {when({11, 78, no(79)}, {sound(4), stage(79)})}},
        // Any other tap here leaves for stage 7 and stops the water.
        {"Item2use1no30", {
            when({12, 81, no(105)}, {set(105), sound(1), closeUp(2, 3)}),
            otherwise(              {stage(7), sound(76), stop("Mizu_BGM")}),
        }},
        {"Item2use2no30", {
            when({120, 81},           {sound(148), stage(18)}),
            when({120},               {sound(148), stage(17)}),
            whenAny({no(12), no(80)}, {sound(152)}),
            otherwise(                {set(120), set(22), clear(12), sound(4), hideFrame(2)}),
        }},
        {"Item2use3no30", {
            when({12, 81, 105}, {set(106), sound(17), stage(29), set(22), clear(12), hideFrame(2)}),
        }},
        {"Item3use1no30", {
            when({125, 89},     {stage(72), sound(162)}),
            when({125},         {stage(71), sound(162)}),
            when({13, 82, 107}, {set(125), set(23), clear(13), sound(4), hideFrame(3)}),
        }},
        {"Item4use1no30", {
            when({14, 83}, {set(111), set(24), clear(14), sound(26), hideFrame(4), stage(32)}),
        }},
        {"Item5use1no30", {when({15, 84}, {set(124), sound(23), stage(74)})}},
        {"Item6use1no10", {when({16, 83}, {set(9), set(88), sound(1), closeUp(9, 1), stage(23)})}},
        {"Item7use1no30", {when({17, 86}, {set(107), sound(1), closeUp(3, 2)})}},
        {"Item7use2no30", {when({17, 86}, {set(108), sound(1), closeUp(6, 2)})}},
        {"Item8use1no30", {
            when({18, 87}, {set(126), set(28), clear(18), sound(116), hideFrame(8), stage(81)}),
        }},
        {"Item9use1no30", {
            when({19, 88, 109}, {set(110), set(29), clear(19), sound(161), hideFrame(9), stage(43)}),
        }},
        {"Item10use1no30", {
            when({20, 89}, {set(114), stage(11), set(30), clear(20), sound(25), hideFrame(10)}),
        }},
    };
}

// A second form clears the spent mark of the first: Item2get2no30 clears 22, which Item2use2no30
// set. Item4get1no30 names no stage, so the stage stays as it is.
Handlers pickUps() {
    return {
        {"Item1get1no30", {always({set(78), set(1), sound(1), closeUp(1, 1), stage(52)})}},
        {"Item1get2no30", {always({set(79), clear(21), sound(1), closeUp(1, 2), stage(59)})}},
        {"Item2get1no30", {always({set(80), set(2), sound(1), closeUp(2, 1), stage(5)})}},
        {"Item2get2no30", {always({set(81), clear(22), sound(1), closeUp(2, 2), stage(18)})}},
        {"Item3get1no30", {always({set(3), set(82), sound(1), closeUp(3, 1), stage(44)})}},
        {"Item4get1no30", {always({set(4), set(83), sound(1), closeUp(4, 1)})}},
        {"Item5get1no30", {always({set(84), set(5), sound(1), closeUp(5, 1), stage(41)})}},
        {"Item6get1no30", {always({set(6), set(85), sound(1), stage(15), closeUp(6, 1)})}},
        {"Item7get1no30", {always({set(7), set(86), sound(1), stage(68), closeUp(7, 1)})}},
        {"Item8get1no30", {always({set(8), set(87), sound(1), closeUp(8, 1), stage(27)})}},
        {"Item9get1no30", {always({set(88), set(9), sound(1), closeUp(9, 1), stage(80)})}},
        {"Item10get1no30", {always({set(10), set(89), sound(1), stage(72), closeUp(10, 1)})}},
    };
}

// Both endings earn a mark, 36 for GameEnding1 and 35 for GameEnding2, set ahead of saveGlobal so
// that it is saved.
Handlers endings() {
    return {
        {"GameEnding1", {
            always({markCleared(36), fade("no30ending1", 3), saveGlobal(), sound(49), destroySelf()}),
        }},
        {"GameEnding2", {
            always({markCleared(35), fade("no30ending2", 3), saveGlobal(), sound(157), destroySelf()}),
        }},
    };
}

// Kesi2 is the one object here that comes back: hidden while 111 is set without 112, shown again
// once both are set. With 111 clear neither clause fits, and it is left as it was.
Handlers switches() {
    return {
        {"Del1No30", {when({106}, {hide("Kesi1")})}},
        {"Del2No30", {
            when({111, no(112)}, {hide("Kesi2")}),
            when({111, 112},     {show("Kesi2")}),
        }},
        {"Del3No30", {when({113}, {hide("Kesi3")})}},
        {"Del4No30", {when({110}, {hide("Kesi4"), hide("Kesi5")})}},
    };
}

}  // namespace

// The loop named here is the one that the rules play and stop, so a new name must be changed in
// them too.
RoomTable room30() {
    return {
        .waterLoop = "Mizu_BGM",
        .moves = moves(),
        .fixtures = fixtures(),
        .uses = uses(),
        .pickUps = pickUps(),
        .endings = endings(),
        .switches = {.objects = {series("Kesi", 1, 5)}, .rules = switches()},
    };
}

}  // namespace doors::room_tables
