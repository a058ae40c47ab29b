/*
 * Sets out room 20 as rules over numbered flags, built around one long chain of steps that several
 * items move forward. A use or pick-up records its step in a flag and shows the matching stage,
 * and the move rows find that stage again from the flags. Some items must first be prepared by
 * another item, which sets the flag their own use row tests. The ending row tests no flags itself.
 */
#include "rooms/tables/tables.h"

// clang-format off
namespace doors::room_tables {
namespace {

using namespace rule;

// Idou05no20 lists its chain backwards, and its flags do not run in number order. The steps are
// 105 (stage 15), 114 (16), 113 (17), 112 (18), 111 (19) and 79 (20). With 105 and 114 on and the
// rest off, the row for 114 gives stage 16; if the row for 105 stood first, it would hide all
// later steps. Idou15no20 goes the other way and spells out the off flags with no(), so its rows
// cannot overlap: 108 alone gives stage 63, and 115 is expected only after 86.
Handlers moves() {
    return {
        {"Idou01no20", {
            when({83}, {closeUp(10, 4)}),
            otherwise( {closeUp(10, 3)}),
        }},
        {"Idou02no20", {
            when({no(109)}, {stage(4)}),
            otherwise(      {stage(10), sound(4)}),
        }},
        {"Idou03no20", {
            when({85}, {stage(11)}),
            otherwise( {stage(4)}),
        }},
        {"Idou04no20", {always({set(111), sound(94), stage(19)})}},
        // The furthest step decides, whatever the earlier ones' flags hold.
        {"Idou05no20", {
            when({79},  {stage(20), sound(13)}),
            when({111}, {stage(19), sound(31)}),
            when({112}, {stage(18), sound(31)}),
            when({113}, {stage(17), sound(31)}),
            when({114}, {stage(16), sound(31)}),
            when({105}, {stage(15), sound(31)}),
            otherwise(  {stage(14), sound(31)}),
        }},
        {"Idou06no20", {
            when({84}, {stage(32)}),
            otherwise( {stage(21)}),
        }},
        {"Idou07no20", {
            when({110}, {stage(13)}),
            otherwise(  {stage(12)}),
        }},
        {"Idou08no20", {
            when({89}, {stage(37)}),
            otherwise( {stage(36)}),
        }},
        {"Idou09no20", {
            when({90}, {stage(40), sound(95)}),
            otherwise( {stage(39), sound(95)}),
        }},
        {"Idou10no20", {
            when({78}, {stage(50)}),
            otherwise( {stage(43)}),
        }},
        {"Idou11no20", {
            when({121}, {stage(42)}),
            otherwise(  {stage(41)}),
        }},
        {"Idou12no20", {
            when({no(115)}, {stage(43)}),
            otherwise(      {stage(49), sound(4)}),
        }},
        {"Idou13no20", {
            when({no(81)}, {stage(54)}),
            otherwise(     {stage(56), sound(42)}),
        }},
        {"Idou14no20", {always({set(115), stage(65), sound(27)})}},
        {"Idou15no20", {
            when({108, 86, 115},             {stage(65)}),
            when({108, 86, no(115)},         {stage(64)}),
            when({108, no(86), no(115)},     {stage(63)}),
            when({no(108), no(86), no(115)}, {stage(62)}),
        }},
        {"Idou16no20", {
            when({no(80)}, {stage(72)}),
            otherwise(     {stage(74), sound(42)}),
        }},
        {"Idou17no20", {
            when({82}, {stage(78), sound(61)}),
            otherwise( {stage(77), sound(61)}),
        }},
        {"Idou18no20", {
            when({no(88)}, {stage(80)}),
            otherwise(     {stage(82), sound(42)}),
        }},
        {"Idou19no20", {
            when({87}, {stage(87)}),
            otherwise( {stage(86)}),
        }},
    };
}

// Items 9 and 10 depend on another item. Item8use1no20 sets 104, without which Item9use1no20
// cannot set 105 and begin the chain in Idou05no20. Item4use1no20 sets 91, which Item10use1no20
// tests in place of the pick-up flag 90. Item 2 works in two steps: the first use sets 109 or 119
// and spends it, and later uses match the upper row, which needs no item and moves to stage 35 or
// 67. Item1use3no20 sets no flag, so its move to stage 61 is not remembered.
Handlers uses() {
    return {
        {"Item1use1no20", {
            when({11, 78}, {set(112), set(21), clear(11), sound(1), hideFrame(1), stage(18)}),
        }},
        {"Item1use2no20", {
            when({11, 79}, {set(121), set(21), clear(11), sound(93), hideFrame(1), stage(42)}),
        }},
        {"Item1use3no20", {when({11, 80}, {sound(4), stage(61)})}},
        {"Item2use1no20", {
            when({109},    {sound(40), stage(35)}),
            when({12, 82}, {set(109), sound(4), set(22), clear(12), hideFrame(2)}),
        }},
        {"Item2use2no20", {
            when({119},    {sound(40), stage(67)}),
            when({12, 81}, {set(119), sound(4), set(22), clear(12), hideFrame(2)}),
        }},
        {"Item3use1no20", {
            when({13, 83}, {set(110), set(23), clear(13), sound(1), hideFrame(3), stage(13)}),
        }},
        {"Item4use1no20", {when({14, 84}, {set(91), clear(30), sound(1), closeUp(10, 6)})}},
        {"Item5use1no20", {when({15, 85}, {set(106), sound(23), closeUp(10, 2)})}},
        {"Item6use1no20", {
            when({16, 86}, {set(114), set(26), clear(16), sound(93), hideFrame(6), stage(16)}),
        }},
        {"Item7use1no20", {
            when({17, 87}, {set(113), set(27), clear(17), sound(93), hideFrame(7), stage(17)}),
        }},
        {"Item8use1no20", {when({18, 88}, {set(104), sound(1), closeUp(9, 2)})}},
        {"Item9use1no20", {
            when({19, 89, 104}, {set(105), set(29), clear(19), sound(92), hideFrame(9), stage(15)}),
        }},
        {"Item10use1no20", {
            when({20, 91}, {set(108), set(30), clear(20), hideFrame(10), sound(96), stage(63)}),
        }},
    };
}

// Item 1 is taken three times, and 78, 79 and 80 tell the forms apart for its three uses. The
// second and third times clear 21, set when it was last used, and do not set flag 1 again. Item 2
// does the same with 81, 82 and 22. Item3get1no20 shows no stage, but it sets 83, which makes
// Idou01no20 switch from close-up 3 to close-up 4 of item 10.
Handlers pickUps() {
    return {
        {"Item1get1no20", {always({set(78), set(1), sound(1), closeUp(1, 1), stage(50)})}},
        {"Item1get2no20", {always({set(79), clear(21), sound(1), closeUp(1, 2), stage(20)})}},
        {"Item1get3no20", {always({set(80), clear(21), sound(1), closeUp(1, 3), stage(74)})}},
        {"Item2get1no20", {always({set(81), set(2), sound(1), closeUp(2, 1), stage(56)})}},
        {"Item2get2no20", {always({set(82), clear(22), sound(1), closeUp(2, 2), stage(78)})}},
        {"Item3get1no20", {always({set(3), set(83), sound(1), closeUp(3, 1)})}},
        {"Item4get1no20", {always({set(4), set(84), sound(1), closeUp(4, 1), stage(32)})}},
        {"Item5get1no20", {always({set(85), set(5), sound(1), closeUp(5, 1), stage(11)})}},
        {"Item6get1no20", {always({set(6), set(86), sound(1), closeUp(6, 1), stage(64)})}},
        {"Item7get1no20", {always({set(7), set(87), sound(1), stage(87), closeUp(7, 1)})}},
        {"Item8get1no20", {always({set(8), set(88), sound(1), stage(82), closeUp(8, 1)})}},
        {"Item9get1no20", {always({set(89), set(9), sound(1), closeUp(9, 1), stage(37)})}},
        {"Item10get1no20", {always({set(10), set(90), sound(1), closeUp(10, 1), stage(40)})}},
    };
}

// The row is unconditional, so whatever triggers it must already have established that the room is
// solved. markCleared(15) comes before saveGlobal() so that the save can include the mark.
Handlers endings() {
    return {
        {"GameEnding1", {
            always({sound(90), markCleared(15), fade("no20ending1", 3), saveGlobal(), destroySelf()}),
        }},
    };
}

// Kesi1 appears when Item3use1no20 sets 110. Kesi2 and Kesi3 share one switch because both depend
// on 115, set by Idou14no20.
Handlers switches() {
    return {
        {"Del1No20", {when({110}, {show("Kesi1")})}},
        {"Del2No20", {when({115}, {hide("Kesi2"), hide("Kesi3")})}},
        {"Del3No20", {when({121}, {hide("Kesi4")})}},
    };
}

}  // namespace

// The series covers Kesi1 to Kesi4, the names used in switches(), and has to grow with them.
// Fixtures and the water loop are left at their defaults.
RoomTable room20() {
    return {
        .moves = moves(),
        .uses = uses(),
        .pickUps = pickUps(),
        .endings = endings(),
        .switches = {.objects = {series("Kesi", 1, 4)}, .rules = switches()},
    };
}

}  // namespace doors::room_tables
