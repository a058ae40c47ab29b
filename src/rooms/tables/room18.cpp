/*
 * Builds the rule tables for room 18, where numbered flags decide what a named handler does. A
 * handler is a list of rows, and the first row whose flag conditions hold supplies the actions.
 * Taking or using an item sets flags and shows a stage at once; the move rows read the same flags
 * later to bring that stage back, so many stage numbers appear in both places and have to agree.
 * The switch rules read these flags as well, to show or hide the Kesi objects. The unnamed
 * namespace lets other rooms define helpers with the same names, such as moves(), without a clash
 * at link time.
 */
#include "rooms/tables/tables.h"

// clang-format off
namespace doors::room_tables {
namespace {

using namespace rule;

// Several handlers replay a chain of steps. For Idou04no18, Item8use1no18 sets 112 (stage 3),
// Item9use1no18 sets 113 (stage 4) and Item1get1no18 sets 78 (stage 5). With 112 and 113 on and 78
// off, the second row gives stage 4. The rows cover only that order: 113 without 112 matches none
// of them, so a new step needs its own row and a no() test in the earlier ones. Idou21no18 starts
// the water sound only in its last row, while 127 is still off. Idou15no18 plays sound 64 on the
// first visit only, because that visit sets 125.
Handlers moves() {
    return {
        {"Idou01no18", {when({no(104)}, {closeUp(4, 2)})}},
        // Flips item 4's switch, once item 10 has gone into it.
        {"Idou02no18", {
            when({no(105), 104}, {set(105), sound(27)}),
            when({105, 104},     {clear(105), sound(27)}),
            otherwise(           {sound(27)}),
        }},
        {"Idou03no18", {
            when({92}, {stage(9)}),
            otherwise( {stage(8)}),
        }},
        {"Idou04no18", {
            when({112, 113, 78},             {stage(5)}),
            when({112, 113, no(78)},         {stage(4)}),
            when({112, no(113), no(78)},     {stage(3)}),
            when({no(112), no(113), no(78)}, {stage(2)}),
        }},
        {"Idou05no18", {
            when({115, 91},         {stage(13)}),
            when({115, no(91)},     {stage(12)}),
            when({no(115), no(91)}, {stage(10)}),
        }},
        {"Idou06no18", {when({120}, {stage(17)})}},
        {"Idou07no18", {
            when({85}, {stage(19), sound(63)}),
            otherwise( {stage(18), sound(63)}),
        }},
        {"Idou08no18", {
            when({no(80)}, {stage(24)}),
            otherwise(     {stage(26), sound(42)}),
        }},
        {"Idou09no18", {
            when({no(87)}, {stage(30)}),
            otherwise(     {stage(32), sound(42)}),
        }},
        {"Idou10no18", {
            when({89}, {stage(36), sound(18)}),
            otherwise( {stage(35), sound(18)}),
        }},
        {"Idou11no18", {
            when({118}, {stage(34)}),
            otherwise(  {stage(33)}),
        }},
        {"Idou12no18", {
            when({80, 81, 135},     {stage(42)}),
            when({80, no(81), 135}, {stage(41)}),
            otherwise(              {stage(40)}),
        }},
        {"Idou13no18", {
            when({93}, {stage(47)}),
            otherwise( {stage(46)}),
        }},
        {"Idou14no18", {
            when({122, no(106)}, {stage(50), sound(75)}),
            when({122, 106},     {sound(76)}),
            otherwise(           {stage(49)}),
        }},
        {"Idou15no18", {
            when({125}, {stage(52), sound(31)}),
            otherwise(  {set(125), stage(52), sound(31), sound(64)}),
        }},
        {"Idou16no18", {
            when({124}, {stage(54)}),
            otherwise(  {stage(53)}),
        }},
        {"Idou17no18", {
            when({121}, {stage(56)}),
            otherwise(  {stage(55)}),
        }},
        {"Idou18no18", {
            when({119}, {stage(69)}),
            otherwise(  {stage(43)}),
        }},
        {"Idou19no18", {
            when({no(86)}, {stage(71)}),
            otherwise(     {stage(73), sound(42)}),
        }},
        {"Idou20no18", {when({no(126)}, {stage(75)})}},
        {"Idou21no18", {
            when({127, 83, 136},             {stage(81)}),
            when({127, 83, no(136)},         {stage(80)}),
            when({127, no(83), no(136)},     {stage(79)}),
            when({no(127), no(83), no(136)}, {stage(78), play("Taki_BGM")}),
        }},
        {"Idou22no18", {always({set(136), stage(81), sound(71)})}},
        {"Idou23no18", {
            when({128, 129},         {stage(95)}),
            when({128, no(129)},     {stage(89)}),
            when({no(128), no(129)}, {stage(88)}),
        }},
        {"Idou24no18", {
            when({90}, {stage(100), sound(47)}),
            otherwise( {stage(99), sound(47)}),
        }},
        {"Idou25no18", {
            when({130}, {stage(104)}),
            otherwise(  {stage(103)}),
        }},
        {"Idou26no18", {
            when({132, 84},         {stage(108)}),
            when({132, no(84)},     {stage(107)}),
            when({no(132), no(84)}, {stage(106)}),
        }},
        {"Idou27no18", {
            when({133, 79},         {stage(121)}),
            when({133, no(79)},     {stage(118)}),
            when({no(133), no(79)}, {stage(117)}),
        }},
        {"Idou28no18", {
            when({no(88)}, {stage(114)}),
            otherwise(     {stage(116), sound(42)}),
        }},
    };
}

// LRbox1no18 sets 129 with no condition and shows stage 95, which Idou23no18 brings back when 128
// and 129 are both on. Idou23no18 has no row for 129 alone, so 128, set by Item2use4no18, has to
// come first. SEplay and SEstop change no flags.
Handlers fixtures() {
    return {
        {"LRbox1no18", {always({set(129), sound(58), sound(4), sound(57), stage(95)})}},
        {"SEplay", {always({play("Taki_BGM")})}},
        {"SEstop", {always({stop("Taki_BGM")})}},
    };
}

// To use item n, a row asks for flag 10+n and usually a pick-up flag that tells which form of the
// item is held. When the item leaves the bar, three actions go together: set(20+n), clear(10+n)
// and hideFrame(n), as in set(21), clear(11), hideFrame(1). Rows without them, such as
// Item9use1no18, leave the item available. Item 2 has two forms, told apart by 81: Item2use1no18
// needs it on, Item2use4no18 needs it off, and Item2use3no18 turns it off again. In Item1use2no18,
// 121 blocks a second use, while 124 only records that item 1 can be taken back.
Handlers uses() {
    return {
        {"Item1use1no18", {
            when({11, 78}, {set(119), stage(69), sound(4), set(21), clear(11), hideFrame(1)}),
        }},
        {"Item1use2no18", {
            when({11, 79, no(121)}, {set(121), set(124), set(21), clear(11), hideFrame(1), stage(45),
                                     sound(34)}),
        }},
        // Without the item this is the failure ending: no clear mark, and the room is saved for another try.
        {"Item1use3no18", {
            when({11, 79}, {stage(59), sound(67)}),
            otherwise(     {sound(68), saveRoom(), fade("no18ending1", 3.5)}),
        }},
        {"Item2use1no18", {when({12, 81}, {set(118), stage(34), sound(23)})}},
        {"Item2use2no18", {
            when({12, 80}, {set(135), stage(41), sound(4), set(22), clear(12), hideFrame(2)}),
        }},
        {"Item2use3no18", {
            when({12, 81}, {clear(81), stage(41), sound(22), set(22), clear(12), hideFrame(2)}),
        }},
        {"Item2use4no18", {
            when({12, 80, no(81)}, {set(128), stage(89), sound(77), sound(78), set(22), clear(12),
                                    hideFrame(2)}),
        }},
        {"Item3use1no18", {when({13, 82, 106}, {set(107), closeUp(6, 2), sound(1)})}},
        {"Item3use2no18", {
            when({13, 82, no(106)}, {set(106), closeUp(3, 3), sound(1), sound(15), set(120)}),
        }},
        {"Item4use1no18", {when({14, 83, 105}, {stage(98), sound(27)})}},
        {"Item4use2no18", {when({14, 83, 105}, {stage(110), sound(27)})}},
        {"Item5use1no18", {when({15, 84}, {sound(73)})}},
        // Puts item 9 into the bar without its pick-up flag, 91.
        {"Item5use2no17", {
            when({15, 83, no(88)}, {set(88), set(9), sound(23), sound(1), stage(68), closeUp(9, 1)}),
            otherwise(             {sound(22), stage(69)}),
        }},
        {"Item6use1no18", {when({16, 85, no(107)}, {set(107), sound(1), closeUp(6, 2)})}},
        {"Item6use2no18", {
            when({16, 86}, {set(126), set(127), sound(19), stage(76), set(26), clear(16), hideFrame(6)}),
        }},
        {"Item7use1no18", {
            when({17, 87}, {set(122), sound(1), set(27), clear(17), hideFrame(7), stage(48)}),
        }},
        {"Item7use2no18", {when({17, 88}, {set(130), sound(23), stage(104)})}},
        {"Item8use1no18", {when({18, 89}, {set(112), set(28), clear(18), hideFrame(8), sound(1), stage(3)})}},
        {"Item8use2no18", {
            when({18, 90}, {set(133), set(28), clear(18), hideFrame(8), sound(48), stage(118)}),
        }},
        {"Item9use1no18", {when({19, 91}, {set(113), sound(59), sound(60), stage(4)})}},
        {"Item10use1no18", {
            when({20, 92, 93}, {set(104), sound(1), closeUp(4, 3), set(30), clear(20), hideFrame(10)}),
        }},
    };
}

// A first pick-up sets flag n to put item n into the bar. Taking a used item back clears 20+n
// instead and leaves flag n alone, since no rule here ever clears it. Item 2 shows the cycle:
// Item2use2no18 sets 135 (stage 41), then Item2get2no18 clears 135 and returns it unchanged (stage
// 40), or Item2get3no18 sets 81 and returns its second form (stage 42). Idou12no18 picks among the
// same three stages. For item 10, whichever part comes first sets flag 10 and shows close-up 1;
// the second finds the other part's flag on and shows close-up 2.
Handlers pickUps() {
    return {
        {"Item1get1no18", {always({set(78), set(1), sound(1), closeUp(1, 1), stage(5)})}},
        {"Item1get2no18", {always({clear(21), set(79), clear(124), sound(1), closeUp(1, 2), stage(53)})}},
        {"Item1get3no18", {always({clear(21), set(79), sound(1), closeUp(1, 2), stage(121)})}},
        {"Item2get1no18", {always({set(80), set(2), sound(1), closeUp(2, 1), stage(26)})}},
        {"Item2get2no18", {always({clear(135), clear(22), sound(1), closeUp(2, 1), stage(40)})}},
        {"Item2get3no18", {always({set(81), clear(22), sound(1), closeUp(2, 2), stage(42)})}},
        {"Item3get1no18", {
            when({82}, {}),
            otherwise( {set(82), set(3), sound(1), closeUp(3, 1)}),
        }},
        {"Item3get2no17", {always({set(82), set(3), sound(1), closeUp(3, 1), stage(35)})}},
        {"Item4get1no18", {always({set(4), set(83), sound(1), closeUp(4, 1), stage(80)})}},
        {"Item5get1no18", {always({set(84), set(5), sound(1), closeUp(5, 1), stage(108)})}},
        {"Item6get1no18", {always({set(6), set(85), sound(1), stage(19), closeUp(6, 1)})}},
        {"Item6get2no18", {always({clear(26), set(86), sound(1), stage(73), closeUp(6, 3)})}},
        {"Item7get1no18", {always({set(7), set(87), sound(1), closeUp(7, 1), stage(32)})}},
        {"Item7get2no18", {always({set(88), clear(27), sound(1), closeUp(7, 2), stage(116)})}},
        {"Item8get1no18", {always({set(8), set(89), sound(1), closeUp(8, 1), stage(36)})}},
        {"Item8get2no18", {always({clear(28), set(90), sound(1), closeUp(8, 2), stage(100)})}},
        {"Item9get1no18", {always({set(91), set(9), sound(1), closeUp(9, 1), stage(13)})}},
        // Item 10 comes in two parts, which can be taken in either order.
        {"Item10get1no18", {
            when({93}, {set(92), sound(1), closeUp(10, 2), stage(9)}),
            otherwise( {set(92), set(10), sound(1), closeUp(10, 1), stage(9)}),
        }},
        {"Item10get2no18", {
            when({92}, {set(93), sound(1), closeUp(10, 2), stage(47)}),
            otherwise( {set(93), set(10), sound(1), closeUp(10, 1), stage(47)}),
        }},
    };
}

// The mark is made before saveGlobal() so that the save can include it, and destroySelf() comes
// last because the other actions belong to the ending. Keep this order when adding actions.
Handlers endings() {
    return {
        {"GameEnding2", {
            always({markCleared(13), sound(69), fade("no18ending2", 4), saveGlobal(), destroySelf()}),
        }},
    };
}

// Kesi1 needs both a hide and a show row because Idou02no18 can turn 105 off again. No rule in
// these tables clears the flags tested by the other switches, so one row is enough for them. While
// such a flag is off, no row matches and the switch asks for no change. Del10No18 is the one that
// makes an object appear: Kesi11 is shown once 128 is on.
Handlers switches() {
    return {
        {"Del1No18", {
            when({105}, {hide("Kesi1")}),
            otherwise(  {show("Kesi1")}),
        }},
        {"Del2No18", {when({115}, {hide("Kesi2")})}},
        {"Del3No18", {when({113}, {hide("Kesi3")})}},
        {"Del4No18", {when({120}, {hide("Kesi4"), hide("Kesi5")})}},
        {"Del5No18", {when({119}, {hide("Kesi6")})}},
        {"Del6No18", {when({82}, {hide("Kesi7")})}},
        {"Del7No18", {when({121}, {hide("Kesi8")})}},
        {"Del8No18", {when({122}, {hide("Kesi9")})}},
        {"Del9No18", {when({127}, {hide("Kesi10")})}},
        {"Del10No18", {when({128}, {show("Kesi11")})}},
        {"Del11No18", {when({129}, {hide("Kesi12")})}},
        {"Del12No18", {when({132}, {hide("Kesi13")})}},
        {"Del13No18", {when({133}, {hide("Kesi14")})}},
    };
}

}  // namespace

// The clip name here is the one used by Idou21no18, SEplay and SEstop, so a rename has to reach
// all of them. The series runs from Kesi1 to Kesi14, which matches the names in switches(); a rule
// for a further object needs a higher upper bound. Designated initializers must follow the order
// in which RoomTable declares its members.
RoomTable room18() {
    return {
        .waterLoop = "Taki_BGM",
        .moves = moves(),
        .fixtures = fixtures(),
        .uses = uses(),
        .pickUps = pickUps(),
        .endings = endings(),
        .switches = {.objects = {series("Kesi", 1, 14)}, .rules = switches()},
    };
}

}  // namespace doors::room_tables
