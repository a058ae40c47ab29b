/*
 * Holds the rules of room 21, where flags link item pick-ups, item uses and the stages shown
 * afterwards. A use that opens something usually sets a flag, and a move row then needs that flag
 * before it leads anywhere. Handlers with several rows take the first that matches, so the order
 * of rows and the no() tests decide which step is replayed. Two endings share the table, but only
 * one leaves a clear mark.
 */
#include "rooms/tables/tables.h"

// clang-format off
namespace doors::room_tables {
namespace {

using namespace rule;

// Idou12no21 and Idou13no21 have no fallback, so they do nothing until 107 or 115 is on. After
// that, the item's flag picks the stage: 115 with 80 off gives stage 80, and with 80 on, stage 81.
// Idou08no21 acts once: with 111 on and 113 off it sets 113 and adds sound 6, and later calls play
// only sound 7. Idou09no21 opens stage 59 from then on.
Handlers moves() {
    return {
        {"Idou01no21", {
            when({106}, {stage(17)}),
            otherwise(  {stage(16)}),
        }},
        {"Idou02no21", {
            when({78}, {stage(20), sound(99)}),
            otherwise( {stage(19), sound(99)}),
        }},
        {"Idou03no21", {
            when({no(87)}, {stage(26)}),
            otherwise(     {stage(28), sound(42)}),
        }},
        {"Idou04no21", {
            when({85}, {stage(30)}),
            otherwise( {stage(29)}),
        }},
        {"Idou05no21", {
            when({108}, {stage(33)}),
            otherwise(  {stage(31)}),
        }},
        {"Idou06no21", {
            when({no(82)}, {stage(39)}),
            otherwise(     {stage(41), sound(42)}),
        }},
        {"Idou07no21", {
            when({84}, {stage(51)}),
            otherwise( {stage(45)}),
        }},
        {"Idou08no21", {
            when({111, no(113)}, {set(113), sound(7), sound(6)}),
            otherwise(           {sound(7)}),
        }},
        {"Idou09no21", {when({113}, {stage(59)})}},
        {"Idou10no21", {
            when({110}, {stage(54)}),
            otherwise(  {stage(53)}),
        }},
        {"Idou11no21", {
            when({114, 86},         {stage(64)}),
            when({114, no(86)},     {stage(63)}),
            when({no(114), no(86)}, {stage(62)}),
        }},
        {"Idou12no21", {
            when({107, 81},     {stage(74)}),
            when({107, no(81)}, {stage(72)}),
        }},
        {"Idou13no21", {
            when({115, 80},     {stage(81), sound(42)}),
            when({115, no(80)}, {stage(80), sound(42)}),
        }},
    };
}

// BgmPlay and BgmStop must name the same clip as waterLoop in room21(), or they would act on a
// different sound.
Handlers fixtures() {
    return {
        // Nothing sets flag 125, so this box stays shut.
        {"LRbox1no35", {
            whenAny({no(125), 78}, {sound(7), stage(13)}),
            otherwise(             {sound(7), sound(4), stage(19)}),
        }},
        {"BgmPlay", {always({play("MIZU_BGM")})}},
        {"BgmStop", {always({stop("MIZU_BGM")})}},
    };
}

// Item1use3no21 and Item2use1no21 first set 112 or 104 and spend the item without changing stage.
// Later uses match the upper rows, which need no item: with 112 on, 79 off gives stage 56 and 79
// on gives stage 57. Item 1 can then be taken back, and its new flag 79 is what Item1use2no21
// needs to set 111. Item1use1no21 and Item4use1no21 set no flag, so the view they open is not
// remembered. Item8use1no21 yields item 7 by setting 85 and 7, as a pick-up would.
Handlers uses() {
    return {
        {"Item1use1no21", {when({11, 78, no(79)}, {stage(22), sound(4), sound(34)})}},
        {"Item1use2no21", {
            when({11, 79, no(111)}, {set(111), set(21), clear(11), hideFrame(1), sound(101)}),
        }},
        {"Item1use3no21", {
            when({112, 79},         {sound(100), stage(57)}),
            when({112, no(79)},     {sound(100), stage(56)}),
            when({11, 78, no(112)}, {set(112), set(21), clear(11), hideFrame(1), sound(4)}),
        }},
        {"Item2use1no21", {
            when({104, 88},         {stage(4), sound(20)}),
            when({104, no(88)},     {stage(3), sound(20)}),
            when({12, 80, no(104)}, {set(104), set(22), clear(12), hideFrame(2), sound(4)}),
        }},
        {"Item3use1no21", {when({13, 81}, {set(114), stage(63), sound(15)})}},
        {"Item4use1no21", {when({14, 82}, {stage(73), sound(105)})}},
        {"Item5use1no21", {when({15, 83}, {set(110), sound(23), stage(54)})}},
        {"Item5use2no32", {when({15, 86}, {set(104), sound(1), closeUp(2, 3)})}},
        {"Item5use3no35", {when({15, 85}, {set(124), sound(99), stage(92)})}},
        {"Item6use1no21", {
            when({16, 84}, {set(108), set(26), clear(16), hideFrame(6), sound(46), stage(33)}),
        }},
        {"Item7use1no21", {
            when({17, 85}, {sound(4), set(115), stage(78)}),
            otherwise(     {stage(77)}),
        }},
        {"Item7use2no21", {when({17, 85}, {set(115), sound(4), stage(78)})}},
        {"Item8use1no21", {when({18, 86}, {set(85), set(7), sound(1), closeUp(7, 1), stage(30)})}},
        // Nothing sets flag 109.
        {"Item9use1no21", {when({19, 87, no(109)}, {set(107), sound(1), closeUp(9, 2)})}},
        {"Item10use1no21", {
            when({20, 88}, {set(106), set(30), clear(20), hideFrame(10), sound(1), stage(17)}),
        }},
    };
}

// Item1get2no21 and Item7get2no32 return an item already known to the bar, so they clear 21 or 27
// and do not set flag 1 or 7 again. Stage numbers here match the move rows: Item2get1no21 sets 80
// and shows stage 81, as Idou13no21 does later.
Handlers pickUps() {
    return {
        {"Item1get1no21", {always({set(78), set(1), sound(1), closeUp(1, 1), stage(20)})}},
        {"Item1get2no21", {always({set(79), clear(21), sound(1), closeUp(1, 2), stage(57)})}},
        {"Item2get1no21", {always({set(80), set(2), sound(1), closeUp(2, 1), stage(81)})}},
        {"Item3get1no21", {always({set(81), set(3), sound(1), closeUp(3, 1), stage(74)})}},
        {"Item4get1no21", {always({set(4), set(82), sound(1), closeUp(4, 1), stage(41)})}},
        {"Item5get1no21", {always({set(83), set(5), sound(1), closeUp(5, 1), stage(14)})}},
        {"Item6get1no21", {always({set(6), set(84), sound(1), stage(51), closeUp(6, 1)})}},
        {"Item7get1no32", {always({set(7), set(85), sound(1), closeUp(7, 1), stage(51)})}},
        {"Item7get2no32", {always({clear(27), set(89), sound(1), closeUp(7, 2), stage(18)})}},
        {"Item8get1no21", {always({set(8), set(86), sound(1), closeUp(8, 1), stage(64)})}},
        {"Item9get1no21", {always({set(9), set(87), sound(1), closeUp(9, 1), stage(28)})}},
        {"Item10get1no21", {always({set(10), set(88), sound(1), closeUp(10, 1), stage(4)})}},
    };
}

// GameEnding1 marks the clear before saveGlobal() so that the save can include it. GameEnding2
// calls neither saveGlobal() nor saveRoom(), so the ending itself stores nothing.
Handlers endings() {
    return {
        {"GameEnding1", {always({markCleared(16), fade("no21ending1", 3), saveGlobal(), destroySelf()})}},
        // Earns no clear mark. The room's real second ending is the lock No21box3Answer.
        {"GameEnding2", {always({sound(28), fade("ending2", 2), destroySelf()})}},
    };
}

// The rules only hide, and no rule in the room's tables clears the flags they test, so a hidden
// object has no row to bring it back. Where one flag hides two objects, both go in the same row.
Handlers switches() {
    return {
        {"Del1No21", {when({108}, {hide("Kesi1")})}},
        {"Del2No21", {when({85}, {hide("Kesi2"), hide("Kesi3")})}},
        {"Del3No21", {when({84}, {hide("Kesi4"), hide("Kesi5")})}},
        {"Del4No21", {when({111}, {hide("Kesi6"), hide("Kesi7")})}},
        {"Del5No21", {when({113}, {hide("Kesi8")})}},
    };
}

}  // namespace

// The series bound, 8, is the highest Kesi number in switches(); raise it together with any new
// rule there.
RoomTable room21() {
    return {
        .waterLoop = "MIZU_BGM",
        .moves = moves(),
        .fixtures = fixtures(),
        .uses = uses(),
        .pickUps = pickUps(),
        .endings = endings(),
        .switches = {.objects = {series("Kesi", 1, 8)}, .rules = switches()},
    };
}

}  // namespace doors::room_tables
