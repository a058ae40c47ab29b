/*
 * Builds the rule table for room 23, where flags written by uses and pick-ups steer the moves,
 * fixtures and object switches. Items follow the numbering n for owned, 10+n for usable and 20+n
 * for spent. Two routes step outside the plain pattern: a move that sets a flag itself, and a use
 * whose visible result arrives later through the delayed table. Handler names must match their
 * callers exactly, including those ending in no21 or no32.
 */
#include "rooms/tables/tables.h"

// clang-format off
namespace doors::room_tables {
namespace {

using namespace rule;

// Apart from Idou07no23, these rows only read flags. That one sets 109, which changes where
// Idou05no23 and Idou06no23 lead: Idou05no23 goes from stage 36 to 37, and then to 39 once
// Item7get1no23 has set 86.
Handlers moves() {
    // Idou16no23 opens stage 83 only when 114 and 115 are both set, so a single one of them still
    // gives just sound 7. Flag 114 comes from Item3use2no23, while 115 can come from Item4use1no23
    // or Item7use2no21. Idou15no23 reads 115 too, moving from stage 81 to 82, and to 84 after
    // Item5get1no23 sets 84.
    return {
        {"Idou01no23", {
            when({82}, {stage(13), sound(20)}),
            otherwise( {sound(117)}),
        }},
        {"Idou02no23", {
            when({87}, {stage(16)}),
            otherwise( {stage(15)}),
        }},
        {"Idou03no23", {
            when({80}, {stage(18)}),
            otherwise( {stage(17)}),
        }},
        {"Idou04no23", {
            when({89}, {stage(28)}),
            otherwise( {stage(21)}),
        }},
        {"Idou05no23", {
            when({109, 86},         {stage(39), sound(42)}),
            when({109, no(86)},     {stage(37)}),
            when({no(109), no(86)}, {stage(36)}),
        }},
        {"Idou06no23", {
            when({109}, {stage(43), sound(99)}),
            otherwise(  {stage(42), sound(99)}),
        }},
        {"Idou07no23", {always({set(109), stage(43), sound(27)})}},
        {"Idou08no23", {
            when({107}, {stage(47)}),
            otherwise(  {stage(46)}),
        }},
        {"Idou09no23", {
            when({78}, {stage(52), sound(99)}),
            otherwise( {stage(51), sound(99)}),
        }},
        {"Idou10no23", {
            when({111}, {stage(50)}),
            otherwise(  {stage(49)}),
        }},
        {"Idou11no23", {
            when({81}, {stage(56)}),
            otherwise( {stage(55)}),
        }},
        {"Idou12no23", {
            when({83}, {stage(60)}),
            otherwise( {stage(59)}),
        }},
        {"Idou13no23", {
            when({no(113)}, {stage(71)}),
            otherwise(      {stage(72), sound(20)}),
        }},
        {"Idou14no23", {
            when({114}, {stage(78), sound(20)}),
            otherwise(  {stage(76), sound(20)}),
        }},
        {"Idou15no23", {
            when({115, 84},         {stage(84)}),
            when({115, no(84)},     {stage(82)}),
            when({no(115), no(84)}, {stage(81)}),
        }},
        {"Idou16no23", {
            when({114, 115}, {stage(83), sound(7), sound(4)}),
            otherwise(       {sound(7)}),
        }},
        {"Idou17no23", {
            when({no(88)}, {stage(87)}),
            otherwise(     {stage(89), sound(42)}),
        }},
        {"Idou18no23", {
            when({118}, {stage(96)}),
            otherwise(  {stage(95)}),
        }},
        {"Idou19no23", {
            when({no(90)}, {stage(64)}),
            otherwise(     {stage(66), sound(42)}),
        }},
        {"Idou20no23", {
            when({108}, {stage(41)}),
            otherwise(  {stage(40)}),
        }},
    };
}

// Both handlers play their sound whatever the flags say and vary only the outcome. LRbox1no23
// depends on 105 from Item3use1no23: with it set, stage 12 is reached while 82 is clear and 13
// once Item3get2no23 has set 82, the same stage Idou01no23 uses.
Handlers fixtures() {
    return {
        {"LRbox1no23", {
            when({105, no(82)}, {sound(20), sound(4), stage(12)}),
            when({105, 82},     {sound(20), stage(13)}),
            otherwise(          {sound(117)}),
        }},
        {"LRbox2no23", {
            when({107}, {sound(7), sound(4), stage(27)}),
            otherwise(  {sound(7), stage(21)}),
        }},
    };
}

// Item1use1no23 and Item2use1no23 work in two taps. The first spends the item and sets 112 or 106
// without naming a stage; a later tap finds that flag and moves on. For item 1 the destination is
// stage 68 while 85 is clear and 69 after Item6get1no23 has set it.
Handlers uses() {
    // Item8use1no23 acts as a pick-up: it sets 80 and 2 and shows closeUp(2, 1), just as
    // Item2get1no21 does, and it does not spend item 8, so Item8use2no23 can still use it. Flag
    // 108 also has two writers, Item6use1no21 and Item10use1no23, and either one turns Idou20no23
    // from stage 40 to 41.
    return {
        {"Item1use1no23", {
            when({112, 85},        {stage(69), sound(20)}),
            when({112, no(85)},    {stage(68), sound(20)}),
            when({11, 78, no(79)}, {set(112), set(21), clear(11), hideFrame(1), sound(4)}),
        }},
        {"Item1use2no23", {
            when({11, 79}, {sound(4), stage(94)}),
            otherwise(     {sound(117)}),
        }},
        {"Item2use1no23", {
            when({106},             {stage(20), sound(20)}),
            when({12, 80, no(106)}, {set(106), set(22), clear(12), hideFrame(2), sound(4)}),
        }},
        // The result shows half a second later.
        {"Item3use1no23", {
            when({13, 81}, {set(105), set(113), sound(116), set(23), clear(13), hideFrame(3),
                            later(0.5, "GO1")}),
        }},
        {"Item3use2no23", {
            when({13, 82}, {set(114), sound(1), set(23), clear(13), hideFrame(3), stage(78)}),
        }},
        {"Item4use1no23", {
            when({14, 83}, {set(115), set(24), clear(14), hideFrame(4), sound(1), stage(82)}),
        }},
        {"Item5use1no23", {
            when({15, 84}, {set(107), set(25), clear(15), hideFrame(5), sound(114), stage(47)}),
        }},
        {"Item6use1no21", {
            when({16, 84}, {set(108), set(26), clear(16), hideFrame(6), sound(14), stage(33)}),
        }},
        {"Item7use1no23", {when({17, 86}, {sound(23), closeUp(6, 2)})}},
        {"Item7use2no21", {when({17, 85}, {set(115), sound(4), stage(78)})}},
        {"Item8use1no23", {when({18, 88}, {set(80), set(2), sound(1), closeUp(2, 1), stage(18)})}},
        {"Item8use2no23", {
            when({18, 87}, {set(118), set(28), clear(18), hideFrame(8), sound(22), stage(96)}),
        }},
        {"Item9use1no23", {when({19, 89}, {set(111), sound(23), stage(50)})}},
        {"Item10use1no23", {when({20, 90}, {set(108), sound(27), stage(41)})}},
    };
}

// Retrieving an item clears its 20+n flag and usually sets a new progress flag, so a later use can
// tell the new form from the old. Item 3 starts with 81, is spent by Item3use1no23, and comes back
// with 82, the flag Item3use2no23 requires.
Handlers pickUps() {
    return {
        {"Item1get1no23", {always({set(78), set(1), sound(1), closeUp(1, 1), stage(52)})}},
        {"Item1get2no23", {always({set(79), clear(21), sound(1), closeUp(1, 2)})}},
        {"Item2get1no21", {always({set(80), set(2), sound(1), closeUp(2, 1), stage(81)})}},
        {"Item3get1no23", {always({set(81), set(3), sound(1), closeUp(3, 1), stage(56)})}},
        {"Item3get2no23", {always({set(82), clear(23), sound(1), closeUp(3, 2), stage(13)})}},
        {"Item4get1no23", {always({set(4), set(83), sound(1), closeUp(4, 1), stage(60)})}},
        {"Item5get1no23", {always({set(84), set(5), sound(1), closeUp(5, 1), stage(84)})}},
        {"Item6get1no23", {always({set(6), set(85), sound(1), stage(69), closeUp(6, 1)})}},
        {"Item7get1no23", {always({set(7), set(86), sound(1), closeUp(7, 1), stage(39)})}},
        {"Item7get2no32", {always({clear(27), set(86), sound(1), closeUp(7, 2), stage(18)})}},
        {"Item8get1no23", {always({set(8), set(87), sound(1), closeUp(8, 1), stage(16)})}},
        {"Item8get2no23", {always({clear(28), set(88), sound(1), closeUp(8, 2), stage(89)})}},
        {"Item9get1no23", {always({set(9), set(89), sound(1), closeUp(9, 1), stage(28)})}},
        {"Item10get1no23", {always({set(10), set(90), sound(1), closeUp(10, 1), stage(66)})}},
    };
}

// Mark 20 is stored before saveGlobal runs, and destroySelf closes the sequence.
Handlers endings() {
    return {
        {"GameEnding1", {
            always({markCleared(20), sound(40), fade("no23ending1", 3), saveGlobal(), destroySelf()}),
        }},
    };
}

// GO1 must match the name passed to later() in Item3use1no23, or the half-second step has nothing
// to run. That use sets 105 and 113 at once, so only stage 70 and sound 4 wait, and the game state
// is already complete in between.
Handlers delayed() {
    return {
        {"GO1", {always({stage(70), sound(4)})}},
    };
}

// This room's handlers never clear 107 or 115, so hiding is one-way and no show rows are needed.
Handlers switches() {
    return {
        {"Del1No23", {when({107}, {hide("Kesi1"), hide("Kesi2"), hide("Kesi3")})}},
        {"Del2No23", {when({115}, {hide("Kesi4")})}},
    };
}

}  // namespace

// This table fills delayed because of GO1, and it leaves out waterLoop, which therefore keeps its
// default. The entries have to stay in RoomTable's declaration order, and the series has to cover
// Kesi1 to Kesi4.
RoomTable room23() {
    return {
        .moves = moves(),
        .fixtures = fixtures(),
        .uses = uses(),
        .pickUps = pickUps(),
        .endings = endings(),
        .delayed = delayed(),
        .switches = {.objects = {series("Kesi", 1, 4)}, .rules = switches()},
    };
}

}  // namespace doors::room_tables
