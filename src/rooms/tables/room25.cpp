/*
 * Describes room 25 as tables of rules rather than as procedural code. Each builder maps a handler
 * name to rows that pair a condition on numbered flags with a list of actions, and room25()
 * gathers the maps into one RoomTable. The handlers never call one another: a use or a pick-up
 * sets or clears flags, and rows in the other tables test them later. A flag or stage number
 * therefore often appears in several tables and has to be changed in all of them together.
 */
#include "rooms/tables/tables.h"

// clang-format off
namespace doors::room_tables {
namespace {

using namespace rule;

// Flags pick the stage, so a place looks the way the last action left it. Idou07no25 gives 21 at
// first; Item3use2no25 sets 111 and shows 22, and from then on the ladder gives 22 too;
// Item3get2no25 sets 84 and shows 23, its top rung. Such ladders have no fallback row and count on
// their flags going up in that order. Idou02no25 and Idou04no25 raise and drop 107, which the
// rules for items 9 and 10 test. Idou12no25 needs both 113 and 114, set by Item10use2no25 and
// Item4use1no25.
Handlers moves() {
    return {
        {"Idou01no25", {
            when({105}, {closeUp(7, 3)}),
            otherwise(  {closeUp(7, 2)}),
        }},
        {"Idou02no25", {when({106}, {set(107), closeUp(9, 2), sound(9)})}},
        {"Idou03no25", {
            when({106}, {closeUp(9, 4)}),
            otherwise(  {closeUp(9, 3)}),
        }},
        {"Idou04no25", {always({clear(107), closeUp(9, 1)})}},
        {"Idou05no25", {
            when({no(106)}, {closeUp(9, 3)}),
            otherwise(      {clear(107), closeUp(9, 4)}),
        }},
        // Arms No25Anime1 anew on every tap.
        {"Idou06no25", {always({set(109), sound(7), stage(7)})}},
        {"Idou07no25", {
            when({111, 84},         {stage(23)}),
            when({111, no(84)},     {stage(22)}),
            when({no(111), no(84)}, {stage(21)}),
        }},
        {"Idou08no25", {
            when({82}, {stage(35), sound(10)}),
            otherwise( {stage(34), sound(10)}),
        }},
        {"Idou09no25", {
            when({78}, {stage(45)}),
            otherwise( {stage(43)}),
        }},
        {"Idou10no25", {
            when({113}, {stage(39), sound(80)}),
            otherwise(  {stage(38), sound(80)}),
        }},
        {"Idou11no25", {
            when({114}, {stage(42), sound(80)}),
            otherwise(  {stage(41), sound(80)}),
        }},
        {"Idou12no25", {
            when({113, 114}, {stage(44), sound(4)}),
            otherwise(       {sound(5)}),
        }},
        {"Idou13no25", {
            when({110}, {stage(27)}),
            otherwise(  {stage(26)}),
        }},
        {"Idou14no25", {
            when({90}, {stage(52), sound(31)}),
            otherwise( {stage(51), sound(31)}),
        }},
        {"Idou15no25", {
            when({no(81)}, {stage(55)}),
            otherwise(     {stage(57), sound(42)}),
        }},
        {"Idou16no25", {
            when({87}, {stage(60), sound(10)}),
            otherwise( {stage(59), sound(10)}),
        }},
        {"Idou17no25", {
            when({116, 117, 112, 88},     {stage(68)}),
            when({116, 117, 112, no(88)}, {stage(67)}),
            when({116, 117, no(112)},     {stage(66)}),
            when({116, no(117)},          {stage(65)}),
            when({no(116), no(117)},      {stage(64)}),
        }},
        {"Idou18no25", {
            when({118, 92},         {stage(75)}),
            when({118, no(92)},     {stage(74)}),
            when({no(118), no(92)}, {stage(73)}),
        }},
        {"Idou19no25", {
            when({no(80)}, {stage(77)}),
            otherwise(     {stage(84), sound(42)}),
        }},
        {"Idou20no25", {
            when({no(95)}, {stage(93)}),
            otherwise(     {stage(100), sound(125)}),
        }},
        {"Idou21no25", {
            when({no(89)}, {stage(109)}),
            otherwise(     {stage(111), sound(31)}),
        }},
        {"Idou22no25", {
            when({93, 108},         {stage(6)}),
            when({93, no(108)},     {stage(5)}),
            when({no(93), no(108)}, {stage(4)}),
        }},
        {"Idou23no25", {
            when({78}, {stage(45)}),
            otherwise( {stage(43)}),
        }},
    };
}

// Flag 108 decides the outcome, and three uses can set it: Item6use3no48, Item9use2no50 and
// Item10use1no25. While it is down the tap ends on stage 77, the same stage Idou19no25 shows
// before flag 80 is up.
Handlers fixtures() {
    return {
        {"LRboxno25", {
            when({108}, {sound(7), sound(4), stage(83)}),
            otherwise(  {sound(7), stage(77)}),
        }},
    };
}

// Rows for item n test flag 10+n. A row that spends the item sets 20+n, clears 10+n and calls
// hideFrame(n); these three belong together, and a row that keeps the item has none of them. Rows
// for a finished state stand first: Item2use1no25 with 12 and 81 up sets 112 and spends item 2, so
// the next tap meets the 112 row and shows stage 25. Item1use3no25 refuses through whenAny if 11
// or 78 is down, which leaves its last row to run only with both up.
Handlers uses() {
    return {
        {"Item1use1no25", {
            when({11, 78, no(79)}, {sound(4), stage(3)}),
            otherwise(             {sound(12)}),
        }},
        {"Item1use2no25", {
            when({11, 79}, {set(21), set(110), clear(11), sound(6), hideFrame(1), stage(27)}),
        }},
        {"Item1use3no25", {
            when({121, 79},           {sound(29), stage(102)}),
            when({121, no(79)},       {sound(29), stage(101)}),
            whenAny({no(11), no(78)}, {sound(124)}),
            otherwise(                {set(21), set(121), clear(11), sound(4), hideFrame(1)}),
        }},
        {"Item1use4no49", {when({11, 80, no(134)}, {sound(4), set(134), set(21), clear(11), hideFrame(1)})}},
        {"Item2use1no25", {
            when({112},    {stage(25), sound(49)}),
            when({12, 81}, {set(112), set(22), clear(12), sound(4), hideFrame(2)}),
            otherwise(     {sound(12)}),
        }},
        {"Item2use2no25", {when({12, 82}, {set(86), clear(24), sound(1), closeUp(4, 3), stage(71)})}},
        {"Item2use3no25", {
            when({119},    {stage(88), sound(123)}),
            when({12, 80}, {set(119), set(22), clear(12), sound(4), hideFrame(2)}),
            otherwise(     {sound(124)}),
        }},
        {"Item3use1no25", {when({13, 84}, {sound(121), closeUp(10, 3)})}},
        {"Item3use2no25", {
            when({13, 83}, {set(111), set(23), clear(13), hideFrame(3), sound(4), stage(22)}),
        }},
        {"Item4use1no25", {
            when({14, 86}, {set(114), sound(22), set(24), clear(14), hideFrame(4), stage(42)}),
        }},
        {"Item4use2no25", {
            when({14, 85, 104}, {set(116), set(24), clear(14), sound(122), hideFrame(4), stage(65)}),
        }},
        {"Item5use1no25", {
            when({15, 87}, {set(117), set(25), clear(15), sound(59), hideFrame(5), stage(66)}),
        }},
        {"Item5use2no25", {
            when({15, 88}, {set(118), set(25), clear(15), sound(4), hideFrame(5), stage(74)}),
        }},
        {"Item6use1no25", {when({16, 89}, {set(104), sound(1), closeUp(4, 2)})}},
        {"Item6use2no50", {
            when({16, 87, no(88)}, {set(112), set(26), clear(16), sound(2), stage(113), hideFrame(6)}),
        }},
        {"Item6use3no48", {
            when({16, 86, 87}, {set(108), set(26), clear(16), sound(18), stage(18), hideFrame(6)}),
        }},
        {"Item7use1no25", {when({17, 90, no(105)}, {sound(6), stage(49)})}},
        {"Item7use2no25", {when({17, 90, no(105)}, {set(115), sound(6), stage(90)})}},
        {"Item8use1no25", {
            when({18, 91}, {clear(105), clear(18), set(28), sound(1), closeUp(7, 2), hideFrame(8)}),
        }},
        {"Item8use2no25", {
            when({18, 91}, {set(106), clear(18), set(28), sound(1), closeUp(9, 4), hideFrame(8)}),
        }},
        {"Item9use1no25", {
            when({19, 92, 107, 86},     {sound(27), stage(71)}),
            when({19, 92, 107, no(86)}, {sound(27), stage(70)}),
        }},
        {"Item9use2no50", {when({19, 93}, {set(108), sound(21), stage(40)})}},
        {"Item9use3no50", {when({19, 92, no(93)}, {sound(6), stage(60)})}},
        {"Item10use1no25", {when({20, 94}, {set(108), sound(105), stage(6)})}},
        {"Item10use2no25", {
            when({20, 95}, {set(113), sound(22), set(30), clear(20), hideFrame(10), stage(39)}),
        }},
        {"Item10use3no50", {
            when({20, 94, 106, no(107)}, {set(111), sound(19), set(30), clear(20), hideFrame(10), stage(22)}),
        }},
        {"Item10use4no50", {
            when({20, 94, 107}, {clear(106), sound(33), set(30), clear(20), hideFrame(10), stage(98)}),
        }},
    };
}

// A first pick-up sets flag n for item n, while taking the item back clears 20+n, undoing the mark
// its use left. Each also sets a flag for the item's present look: item 1 gets 78 with closeUp(1,
// 1), then 79 with closeUp(1, 2). No rule here clears 78 again, so a rule meant for the first look
// alone must also ask for no(79), as Item1use1no25 does. The empty rows, such as the one for 85 in
// Item4get1no25, make a repeated tap do nothing and have to stay ahead of the fallback.
Handlers pickUps() {
    return {
        {"Item1get1no25", {always({set(78), set(1), sound(1), closeUp(1, 1), stage(45)})}},
        {"Item1get2no25", {always({set(79), clear(21), sound(1), closeUp(1, 2), stage(102)})}},
        {"Item1get3no49", {always({clear(21), set(79), sound(1), closeUp(1, 2), stage(57)})}},
        {"Item2get1no25", {always({set(82), clear(22), sound(1), closeUp(2, 3), stage(35)})}},
        {"Item2get2no25", {always({set(81), clear(22), sound(1), closeUp(2, 2), stage(57)})}},
        {"Item2get3no25", {always({set(2), set(80), sound(1), closeUp(2, 1), stage(84)})}},
        {"Item3get1no25", {always({set(3), set(83), sound(1), closeUp(3, 1)})}},
        {"Item3get2no25", {always({clear(23), set(84), sound(1), closeUp(3, 2), stage(23)})}},
        {"Item4get1no25", {
            when({85}, {}),
            otherwise( {set(4), set(85), sound(1), closeUp(4, 1)}),
        }},
        {"Item4get2no50", {always({clear(24), set(85), sound(1), closeUp(4, 2), stage(68)})}},
        {"Item5get1no25", {always({set(87), set(5), sound(1), closeUp(5, 1), stage(60)})}},
        {"Item5get2no25", {always({clear(25), set(88), sound(1), closeUp(5, 2), stage(68)})}},
        {"Item6get1no25", {always({set(6), set(89), sound(1), stage(111), closeUp(6, 1)})}},
        {"Item6get2no50", {always({clear(26), set(89), sound(1), closeUp(6, 2), stage(96)})}},
        {"Item7get1no25", {always({set(7), set(90), sound(1), stage(52), closeUp(7, 1)})}},
        {"Item7get2no50", {always({set(7), set(90), sound(1), stage(50), closeUp(7, 1)})}},
        {"Item7get3no48", {
            when({129}, {}),
            otherwise(  {clear(27), set(129), sound(1), closeUp(7, 1)}),
        }},
        {"Item8get1no25", {always({set(8), set(91), set(105), clear(28), sound(1), closeUp(8, 1)})}},
        {"Item8get2no25", {always({clear(28), clear(106), sound(1), closeUp(8, 1)})}},
        {"Item8get3no48", {
            when({130}, {}),
            otherwise(  {clear(28), set(130), sound(1), closeUp(8, 1)}),
        }},
        {"Item9get1no50", {always({set(93), sound(1), closeUp(9, 3)})}},
        {"Item9get2no25", {always({set(9), set(92), sound(1), stage(75), closeUp(9, 1)})}},
        {"Item9get3no48", {
            when({128}, {}),
            otherwise(  {clear(29), set(128), sound(1), closeUp(9, 1)}),
        }},
        {"Item10get1no25", {always({set(10), set(93), sound(1), stage(5), closeUp(10, 1)})}},
        {"Item10get2no25", {always({set(94), sound(1), closeUp(10, 4)})}},
        {"Item10get3no25", {always({clear(30), set(95), sound(1), stage(100), closeUp(10, 5)})}},
    };
}

// Neither ending tests a flag; the handler name alone decides which one runs. markCleared comes
// before saveGlobal so that the new mark is part of what gets saved, and destroySelf stays last
// because the other actions have to be issued first. The cleared numbers continue from room to
// room: 24 and 25 here, 26 to 28 in room 26.
Handlers endings() {
    return {
        {"GameEnding1", {
            always({markCleared(24), sound(49), fade("no25ending1", 3), saveGlobal(), destroySelf()}),
        }},
        {"GameEnding2", {
            always({markCleared(25), sound(49), fade("no25ending2", 3), saveGlobal(), destroySelf()}),
        }},
    };
}

// Flag 85 comes from picking up item 4 and 118 from Item5use2no25. No rule in this room clears
// either one or shows the objects again, so hiding is one-way. A name passed to hide also has to
// stand in the objects list in room25().
Handlers switches() {
    return {
        {"Del1No25", {when({85}, {hide("Kesi1")})}},
        {"Del2No25", {when({118}, {hide("Kesi2")})}},
    };
}

}  // namespace

// Calls each builder once and keeps no state of its own. The designated initializers must follow
// the order in which RoomTable declares its fields, or the code does not compile. The builders sit
// in an unnamed namespace, which lets each room reuse names such as moves() without a clash at
// link time.
RoomTable room25() {
    return {
        .moves = moves(),
        .fixtures = fixtures(),
        .uses = uses(),
        .pickUps = pickUps(),
        .endings = endings(),
        .switches = {.objects = {"Kesi1", "Kesi2"}, .rules = switches()},
    };
}

}  // namespace doors::room_tables
