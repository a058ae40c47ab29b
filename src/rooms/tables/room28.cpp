/*
 * Lays out room 28, which turns on two mechanisms that each need two parts in place. Uses set the
 * part flags, 110 with 111 and 114 with 115, and a tap on Idou10no28 or Idou14no28 then fires the
 * mechanism and sets its result flags. Item 9 can serve both, because it can be taken back from
 * the first. The result flags are never cleared, so taking the part out afterwards does not undo
 * them.
 */
#include "rooms/tables/tables.h"

// clang-format off
namespace doors::room_tables {
namespace {

using namespace rule;

// Idou10no28 fires only with 110 and 111 up and 112 down; it sets 112 and 113, and its own no(112)
// then turns further taps into plain sound 144. Idou14no28 does the same with 114, 115 and 116. In
// Idou11no28 the 112 row must stay above the 110 row, since 112 is set only while 110 is up and
// both conditions then hold. Idou18no28 shows 57 only while 116 is up and 81 is down; taking item
// 4 sets 81 and brings back stage 58.
Handlers moves() {
    return {
        {"Idou01no28", {always({set(105), sound(141), stage(4)})}},
        {"Idou02no28", {
            when({104, 105},         {stage(4)}),
            when({104, no(105)},     {stage(3)}),
            when({no(104), no(105)}, {stage(2)}),
        }},
        {"Idou03no28", {
            when({128}, {stage(25), sound(49)}),
            otherwise(  {sound(12)}),
        }},
        {"Idou04no28", {
            when({no(80)}, {stage(32)}),
            otherwise(     {stage(39), sound(80)}),
        }},
        {"Idou05no28", {
            when({no(85)}, {stage(40)}),
            otherwise(     {stage(42), sound(80)}),
        }},
        {"Idou06no28", {
            when({108}, {stage(48)}),
            otherwise(  {stage(46)}),
        }},
        {"Idou07no28", {
            when({86}, {sound(25), stage(50)}),
            otherwise( {sound(25), stage(49)}),
        }},
        {"Idou08no28", {
            when({83}, {sound(47), stage(55)}),
            otherwise( {sound(47), stage(54)}),
        }},
        {"Idou09no28", {
            when({79}, {stage(64)}),
            otherwise( {stage(63)}),
        }},
        {"Idou10no28", {
            when({110, 111, no(112)}, {set(112), set(113), sound(142), sound(143), stage(66)}),
            otherwise(                {sound(144)}),
        }},
        {"Idou11no28", {
            when({112}, {stage(62)}),
            when({110}, {stage(61)}),
            otherwise(  {stage(60)}),
        }},
        {"Idou12no28", {
            when({111}, {sound(25), stage(68)}),
            otherwise(  {sound(25), stage(67)}),
        }},
        {"Idou13no28", {
            when({115}, {sound(25), stage(73)}),
            otherwise(  {sound(25), stage(72)}),
        }},
        {"Idou14no28", {
            when({114, 115, no(116)}, {set(116), set(117), sound(144), sound(145), stage(75)}),
            otherwise(                {sound(144)}),
        }},
        {"Idou15no28", {
            when({115}, {sound(25), stage(77)}),
            otherwise(  {sound(25), stage(76)}),
        }},
        {"Idou16no28", {
            when({114}, {stage(74)}),
            otherwise(  {stage(71)}),
        }},
        {"Idou17no28", {
            when({118}, {stage(70)}),
            otherwise(  {stage(69)}),
        }},
        {"Idou18no28", {
            whenAny({no(116), 81}, {stage(58)}),
            otherwise(             {stage(57)}),
        }},
        {"Idou19no28", {
            when({no(82)}, {stage(80)}),
            otherwise(     {stage(82), sound(31)}),
        }},
        {"Idou20no28", {
            when({119, 120, 78},             {stage(87), sound(31)}),
            when({119, 120, no(78)},         {stage(86), sound(31)}),
            when({119, no(120), no(78)},     {stage(85), sound(31)}),
            when({no(119), no(120), no(78)}, {stage(84), sound(31)}),
        }},
        {"Idou21no28", {
            when({84}, {stage(94), sound(31)}),
            otherwise( {stage(91), sound(31)}),
        }},
    };
}

// Flag 113 is set by Idou10no28 in the same step as 112, so this opens only after the first
// mechanism has fired. It then adds sound 4 and shows stage 36 instead of 30.
Handlers fixtures() {
    return {
        // Rattles with sound 5, not 7.
        {"LRboxno50", {
            when({113}, {sound(5), sound(4), stage(36)}),
            otherwise(  {sound(5), stage(30)}),
        }},
    };
}

// Item2use1no28 places item 2 and sets 106; the next tap shows stage 13, and 14 once item 10 is
// taken and 87 is up. The rows for 106 stand first because the item has been spent by then.
// Item4use1no28 sets 24 and 119 and shows 85; the fallback in Item5use1no28 clears both and shows
// 84, the lowest rung of Idou20no28. Item9use2no28 and Item9use3no28 set the same flag, 115, and
// differ only in the stage, 73 or 77. Item 7 is kept after use, so repeating it just sets 108
// again.
Handlers uses() {
    return {
        {"Item1use1no28", {
            when({11, 78}, {sound(4), stage(52)}),
            otherwise(     {sound(12)}),
        }},
        {"Item1use2no28", {
            when({107},    {sound(133), stage(16)}),
            when({11, 78}, {set(21), set(107), clear(11), sound(4), hideFrame(1)}),
            otherwise(     {sound(47)}),
        }},
        {"Item2use1no28", {
            when({106, 87},     {stage(14), sound(133)}),
            when({106, no(87)}, {stage(13), sound(133)}),
            when({12, 79},      {set(106), set(22), clear(12), sound(4), hideFrame(2)}),
            otherwise(          {sound(16)}),
        }},
        {"Item3use1no28", {when({13, 80}, {set(104), set(23), clear(13), hideFrame(3), sound(1), stage(3)})}},
        {"Item4use1no28", {
            when({14, 81}, {set(119), sound(22), set(24), clear(14), hideFrame(4), stage(85)}),
        }},
        // Without item 5, the tap takes item 4 back.
        {"Item5use1no28", {
            when({15, 82}, {set(120), set(25), clear(15), sound(4), hideFrame(5), stage(86)}),
            otherwise(     {clear(24), clear(119), closeUp(4, 1), stage(84), sound(1)}),
        }},
        {"Item6use1no28", {
            when({16, 83}, {set(110), set(26), clear(16), sound(22), hideFrame(6), stage(61)}),
        }},
        {"Item7use1no28", {when({17, 84}, {set(108), sound(23), stage(49)})}},
        {"Item8use1no28", {
            when({18, 85}, {set(28), clear(18), set(114), sound(22), stage(74), hideFrame(8)}),
        }},
        {"Item9use1no28", {
            when({19, 86}, {set(111), set(29), clear(19), sound(22), hideFrame(9), stage(68)}),
        }},
        {"Item9use2no28", {
            when({19, 86}, {set(115), set(29), clear(19), sound(22), hideFrame(9), stage(73)}),
        }},
        {"Item9use3no28", {
            when({19, 86}, {set(115), set(29), clear(19), sound(22), hideFrame(9), stage(77)}),
        }},
        {"Item10use1no28", {
            when({20, 87, no(118)}, {set(118), set(30), clear(20), hideFrame(10), sound(125)}),
        }},
    };
}

// Here the look flag is 77 plus the item number, so item 9 sets 86; the offset differs from room
// to room. Item9get2no28 takes item 9 back out by clearing 111 and 29 and leaves 86 up, which the
// item 9 rules still need. Taken out before Idou10no28 has fired, it leaves that mechanism one
// part short until Item9use1no28 puts it in again.
Handlers pickUps() {
    return {
        {"Item1get1no28", {always({set(78), set(1), sound(1), closeUp(1, 1), stage(87)})}},
        {"Item2get1no28", {always({set(79), set(2), sound(1), closeUp(2, 1), stage(64)})}},
        {"Item3get1no28", {always({set(3), set(80), sound(1), closeUp(3, 1), stage(39)})}},
        {"Item4get1no28", {always({set(4), set(81), sound(1), closeUp(4, 1), stage(58)})}},
        {"Item5get1no28", {always({set(82), set(5), sound(1), closeUp(5, 1), stage(82)})}},
        {"Item6get1no28", {always({set(6), set(83), sound(1), stage(55), closeUp(6, 1)})}},
        {"Item7get1no28", {always({set(7), set(84), sound(1), stage(94), closeUp(7, 1)})}},
        {"Item8get1no28", {always({set(8), set(85), sound(1), stage(42), closeUp(8, 1)})}},
        {"Item9get1no28", {always({set(9), set(86), sound(1), closeUp(9, 1), stage(50)})}},
        {"Item9get2no28", {always({clear(111), clear(29), sound(1), stage(67), closeUp(9, 1)})}},
        {"Item10get1no28", {always({set(10), set(87), sound(1), stage(14), closeUp(10, 1)})}},
    };
}

// Ending numbers 31 and 32 follow on from 29 and 30 in room 27. As in the other rooms, the mark is
// made before the save and destroySelf closes the list.
Handlers endings() {
    return {
        {"GameEnding1", {
            always({markCleared(32), fade("no28ending1", 3), saveGlobal(), sound(49), destroySelf()}),
        }},
        {"GameEnding2", {
            always({markCleared(31), fade("no28ending2", 3), saveGlobal(), sound(49), destroySelf()}),
        }},
    };
}

// Every flag tested here stays up once set, as no rule in the room clears it. 111 and 119 are the
// flags that pick-ups and uses can take back, and no hide rule depends on them; one that did would
// leave its object hidden with the part already removed.
Handlers switches() {
    return {
        {"Del1No28", {when({104}, {hide("Kesi1")})}},
        {"Del2No28", {when({105}, {hide("Kesi2")})}},
        {"Del3No28", {when({110}, {hide("Kesi3"), hide("Kesi4")})}},
        {"Del4No28", {when({112}, {hide("Kesi5"), hide("Kesi6")})}},
        {"Del5No28", {when({118}, {hide("Kesi7")})}},
        {"Del6No28", {when({114}, {hide("Kesi8")})}},
        {"Del7No28", {when({116}, {hide("Kesi9"), hide("Kesi10")})}},
    };
}

}  // namespace

// The series runs from Kesi1 to Kesi10 and covers every name that switches() hides. Each call
// builds a fresh table, so callers do not share one through this function.
RoomTable room28() {
    return {
        .moves = moves(),
        .fixtures = fixtures(),
        .uses = uses(),
        .pickUps = pickUps(),
        .endings = endings(),
        .switches = {.objects = {series("Kesi", 1, 10)}, .rules = switches()},
    };
}

}  // namespace doors::room_tables
