/*
 * Builds the rule table for room 22, mapping handler names to rows that pair a flag condition with
 * the actions to run when it holds. Numbered flags are the shared state: uses and pick-ups write
 * them, and moves, uses and switches read them back, so a number changed in one table must change
 * in the others too. Item n follows a fixed numbering here: flag n is set on first pick-up, 10+n
 * is required to use it, and 20+n is set once it is spent. The helpers sit in an unnamed
 * namespace, which lets the room files reuse the same function names without clashing at link
 * time.
 */
#include "rooms/tables/tables.h"

// clang-format off
namespace doors::room_tables {
namespace {

using namespace rule;

// These rows write no flags; they pick the stage that fits what has already happened. Many targets
// repeat the stage named by the handler that set the flag, so the two must stay in step. For
// example, Item3get1no22 sets 83 and goes to stage 14, and from then on Idou03no22 also goes to 14
// instead of 12.
Handlers moves() {
    // Handlers testing two flags spell out the combinations they serve, with no() meaning the flag
    // is clear. Idou14no22 goes to 75 at first, to 77 once Item2use2no22 has set 115, and to 78
    // once Item3use2no22 has added 118. Idou15no22 has no row for a clear 115, so before that flag
    // is set it has no actions to run.
    return {
        {"Idou01no22", {
            when({87}, {closeUp(10, 7)}),
            otherwise( {closeUp(10, 6)}),
        }},
        {"Idou02no22", {
            when({108}, {stage(6), sound(34)}),
            otherwise(  {sound(81)}),
        }},
        {"Idou03no22", {
            when({no(83)}, {stage(12)}),
            otherwise(     {stage(14), sound(42)}),
        }},
        {"Idou04no22", {
            when({no(90)}, {stage(16)}),
            otherwise(     {stage(18), sound(42)}),
        }},
        {"Idou05no22", {
            when({89}, {stage(25)}),
            otherwise( {stage(24)}),
        }},
        {"Idou06no22", {
            when({92}, {stage(28)}),
            otherwise( {stage(27)}),
        }},
        {"Idou07no22", {
            when({110}, {stage(32)}),
            otherwise(  {stage(30)}),
        }},
        {"Idou08no22", {
            when({84}, {stage(37), sound(47)}),
            otherwise( {stage(36), sound(47)}),
        }},
        {"Idou09no22", {
            when({112}, {stage(42)}),
            otherwise(  {stage(41)}),
        }},
        {"Idou10no22", {
            when({127, 128},         {stage(54)}),
            when({127, no(128)},     {stage(55)}),
            when({no(127), no(128)}, {stage(54)}),
        }},
        {"Idou11no22", {
            when({130}, {stage(59)}),
            otherwise(  {stage(58)}),
        }},
        {"Idou12no22", {
            when({no(88)}, {stage(64)}),
            otherwise(     {stage(66), sound(42)}),
        }},
        {"Idou13no22", {
            when({no(79)}, {stage(71)}),
            otherwise(     {stage(73), sound(42)}),
        }},
        {"Idou14no22", {
            when({115, 118},         {stage(78)}),
            when({115, no(118)},     {stage(77)}),
            when({no(115), no(118)}, {stage(75)}),
        }},
        {"Idou15no22", {
            when({115, 78},     {stage(81), sound(25)}),
            when({115, no(78)}, {stage(80), sound(25)}),
        }},
        {"Idou16no22", {
            when({118}, {stage(82)}),
            otherwise(  {sound(109)}),
        }},
        {"Idou17no22", {
            when({no(120)}, {stage(84)}),
            otherwise(      {stage(85), sound(111)}),
        }},
        {"Idou18no22", {
            when({125, 86},         {stage(92), sound(9)}),
            when({125, no(86)},     {stage(91), sound(9)}),
            when({no(125), no(86)}, {stage(90)}),
        }},
        {"Idou19no22", {
            when({no(85)}, {stage(94)}),
            otherwise(     {stage(101), sound(42)}),
        }},
        {"Idou20no22", {
            when({113}, {stage(40)}),
            otherwise(  {stage(39)}),
        }},
        {"Idou21no22", {
            when({114, 123},         {stage(51)}),
            when({114, no(123)},     {stage(50)}),
            when({no(114), no(123)}, {stage(49)}),
        }},
    };
}

// Both handlers name the same track as waterLoop in room22() and the stop in Item2use1no22; rename
// it in all of these places together.
Handlers fixtures() {
    return {
        {"BgmPlay", {always({play("MIZU_BGM")})}},
        {"BgmStop", {always({stop("MIZU_BGM")})}},
    };
}

// A use needs the item's 10+n flag plus the flag of the pick-up that gave its present form.
// Handlers that spend the item set 20+n, clear 10+n and call hideFrame(n) together; leaving one
// out would make the flags and the frame disagree. Rows without that trio, such as Item7use1no22
// and Item7use2no22, leave the item available, which is why item 7 can serve in both places.
Handlers uses() {
    // Some uses prepare a later one. Item5use1no22 sets 105, which Item4use1no22 demands, so item
    // 5 has to be applied before item 4 can go in. Item2use1no22 likewise sets 104 for
    // Item2use2no22, and its no(104) means a repeat tap falls to the otherwise row. Item1use2no22
    // lists its 109 rows ahead of the row that sets 109: the first use sets the flag and names no
    // stage, and later taps go to 20, 21 or 22 according to 91 and 80.
    return {
        {"Item1use1no22", {
            when({11, 80}, {stage(8), sound(4)}),
            otherwise(     {sound(12)}),
        }},
        {"Item1use2no22", {
            when({109, 91, 80},         {sound(31), stage(22)}),
            when({109, 91, no(80)},     {sound(31), stage(21)}),
            when({109, no(91), no(80)}, {sound(31), stage(20)}),
            when({11, 79},              {set(109), set(21), clear(11), hideFrame(1), sound(4)}),
        }},
        {"Item1use3no22", {
            when({111},    {stage(35), sound(34)}),
            when({11, 78}, {set(111), sound(4)}),
        }},
        {"Item1use4no22", {
            when({126},    {stage(45), sound(49)}),
            when({11, 80}, {set(126), set(21), clear(11), hideFrame(1), sound(4)}),
        }},
        {"Item1use5no22", {
            when({11, 78, no(79), no(90)}, {set(120), set(21), clear(11), hideFrame(1), sound(4), stage(85)}),
        }},
        // Any other tap here leaves for stage 32 and stops the water.
        {"Item2use1no22", {
            when({12, 81, no(104)}, {set(104), sound(1), closeUp(2, 2)}),
            otherwise(              {stage(32), stop("MIZU_BGM"), sound(76)}),
        }},
        {"Item2use2no22", {
            when({12, 81, 104}, {set(115), set(22), clear(12), hideFrame(2), stage(77), sound(1), sound(4)}),
        }},
        {"Item3use1no22", {
            when({13, 83}, {set(110), sound(22), set(23), clear(13), hideFrame(3), stage(32)}),
        }},
        {"Item3use2no22", {
            when({13, 84}, {set(118), sound(110), set(23), clear(13), hideFrame(3), stage(78)}),
        }},
        {"Item4use1no22", {
            when({14, 85, 105, no(114)}, {set(113), set(24), clear(14), hideFrame(4), sound(1), stage(40)}),
        }},
        {"Item4use2no22", {
            when({14, 85}, {set(123), set(24), clear(14), hideFrame(4), sound(1), stage(51)}),
        }},
        {"Item5use1no22", {
            when({15, 86}, {set(105), set(25), clear(15), hideFrame(5), sound(1), closeUp(4, 2)}),
        }},
        {"Item5use2no22", {when({15, 87}, {sound(107), stage(48)})}},
        {"Item6use1no22", {
            when({16, 88}, {set(106), set(26), clear(16), hideFrame(6), sound(22), closeUp(10, 4)}),
        }},
        {"Item7use1no22", {when({17, 89}, {set(130), sound(23), stage(59)})}},
        {"Item7use2no22", {when({17, 89}, {set(125), sound(23), stage(91)})}},
        {"Item8use1no22", {when({18, 90}, {set(107), sound(23), closeUp(10, 5)})}},
        {"Item8use2no23", {
            when({18, 87}, {set(118), set(28), clear(18), hideFrame(8), sound(25), stage(96)}),
        }},
        {"Item9use1no22", {when({19, 91}, {set(112), sound(19), stage(42)})}},
        {"Item10use1no22", {
            when({20, 92, no(127)}, {set(127), set(30), clear(20), hideFrame(10), sound(1), stage(55)}),
        }},
    };
}

// A first pick-up sets flag n and a progress flag from 78 upwards; taking a spent item back clears
// 20+n instead. Progress flags are not cleared in this room, so they pile up: after Item1get3no22
// both 78 and 79 are set, which is why Item1use5no22 also asks for no(79).
Handlers pickUps() {
    // The empty rows for 81 and 82 make a second tap on item 2 do nothing, where the otherwise row
    // would hand it out again. Item10get2no22 gets the same effect from no(93), since it sets 93
    // itself. Item4get2no22 clears 113 as well as 24, which sends Idou20no22 back from stage 40 to
    // 39, and the no(114) in Item4use1no22 then keeps the item from returning to that spot.
    return {
        {"Item1get1no22", {always({set(78), set(1), sound(1), closeUp(1, 1), stage(81)})}},
        {"Item1get2no22", {always({set(80), clear(21), sound(1), closeUp(1, 3), stage(22)})}},
        {"Item1get3no22", {always({set(79), clear(21), sound(1), closeUp(1, 2), stage(73)})}},
        {"Item2get1no22", {
            when({81}, {}),
            otherwise( {set(81), set(2), sound(1), closeUp(2, 1)}),
        }},
        {"Item2get2no22", {
            when({82}, {}),
            otherwise( {set(82), clear(22), sound(1), closeUp(2, 3)}),
        }},
        {"Item3get1no22", {always({set(83), set(3), sound(1), closeUp(3, 1), stage(14)})}},
        {"Item3get2no22", {always({set(84), clear(23), sound(1), closeUp(3, 2), stage(37)})}},
        {"Item4get1no22", {always({set(4), set(85), sound(1), closeUp(4, 1), stage(101)})}},
        {"Item4get2no22", {
            when({114}, {clear(113), clear(24), set(85), sound(1), closeUp(4, 2), stage(39)}),
        }},
        {"Item5get1no22", {always({set(86), set(5), sound(1), closeUp(5, 1), stage(92)})}},
        {"Item5get2no23", {always({set(87), clear(25), sound(1), closeUp(5, 2)})}},
        {"Item6get1no22", {always({set(6), set(88), sound(1), stage(66), closeUp(6, 1)})}},
        {"Item7get1no22", {always({set(7), set(89), sound(1), closeUp(7, 1), stage(25)})}},
        {"Item7get2no32", {always({clear(27), set(89), sound(1), closeUp(7, 2), stage(18)})}},
        {"Item8get1no22", {always({set(8), set(90), sound(1), closeUp(8, 1), stage(18)})}},
        {"Item8get2no23", {always({clear(28), set(90), sound(1), closeUp(8, 2), stage(89)})}},
        {"Item9get1no22", {always({set(9), set(91), sound(1), closeUp(9, 1), stage(21)})}},
        {"Item10get1no22", {always({set(10), set(92), sound(1), closeUp(10, 1), stage(28)})}},
        {"Item10get2no22", {when({128, no(93)}, {clear(30), set(93), sound(1), closeUp(10, 2)})}},
    };
}

// markCleared comes before saveGlobal so that the cleared mark is in place when the save happens,
// and destroySelf stays last. The numbers 18 and 19 continue into the other rooms, with 20 in room
// 23 and 21 to 23 in room 24, so a new ending needs a number not yet taken.
Handlers endings() {
    return {
        {"GameEnding1", {
            always({markCleared(18), sound(49), fade("no22ending1", 3), saveGlobal(), destroySelf()}),
        }},
        {"GameEnding2", {
            always({markCleared(19), sound(49), fade("no22ending2", 3), saveGlobal(), destroySelf()}),
        }},
    };
}

// Most flags tested here are not cleared by this room's handlers, so a single hide row is enough.
// Flag 113 can go back to clear through Item4get2no22, so Del5No22 states both cases and Kesi6
// follows the flag in either direction.
Handlers switches() {
    return {
        {"Del1No22", {when({81}, {hide("Kesi1"), hide("Kesi2")})}},
        {"Del2No22", {when({110}, {hide("Kesi3")})}},
        {"Del3No22", {when({113}, {hide("Kesi4")})}},
        {"Del4No22", {when({112}, {hide("Kesi5")})}},
        {"Del5No22", {
            when({113}, {show("Kesi6")}),
            otherwise(  {hide("Kesi6")}),
        }},
        {"Del6No22", {when({114}, {hide("Kesi7")})}},
        {"Del7No22", {when({123}, {hide("Kesi8")})}},
        {"Del8No22", {when({127}, {hide("Kesi9"), hide("Kesi11")})}},
        {"Del9No22", {when({128}, {hide("Kesi10"), hide("Kesi12")})}},
        {"Del10No22", {when({93}, {hide("Kesi13")})}},
        {"Del11No22", {when({82}, {hide("Kesi14")})}},
        {"Del12No22", {when({115}, {hide("Kesi15"), hide("Kesi17")})}},
        {"Del13No22", {when({118}, {hide("Kesi16"), hide("Kesi18")})}},
        {"Del14No22", {when({125}, {hide("Kesi19")})}},
    };
}

}  // namespace

// Designated initialisers must follow the member order of RoomTable, so a new entry has to go in
// its declared place. The Kesi series has to span the objects named in switches(), which run from
// Kesi1 to Kesi19; extend both together.
RoomTable room22() {
    return {
        .waterLoop = "MIZU_BGM",
        .moves = moves(),
        .fixtures = fixtures(),
        .uses = uses(),
        .pickUps = pickUps(),
        .endings = endings(),
        .switches = {.objects = {series("Kesi", 1, 19)}, .rules = switches()},
    };
}

}  // namespace doors::room_tables
