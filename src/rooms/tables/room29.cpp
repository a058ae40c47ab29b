/*
 * Describes one room as data: a handler name leads to clauses, and a clause pairs conditions on
 * numbered flags with effects such as a flag change, a sound or a move to another stage. The lists
 * work together through the flags: pick-ups and uses set them, moves choose a stage by them, and
 * switches hide objects by them. The last function gathers the lists into one RoomTable. The list
 * builders sit in an unnamed namespace, so another room's file can reuse their names.
 */
#include "rooms/tables/tables.h"

// clang-format off
namespace doors::room_tables {
namespace {

using namespace rule;

// The longer ladders follow the order in which progress is made. In Idou09no29 the flags 110, 111,
// 112, 116 and 84 lead from stage 25 up to 30: with only 110 and 111 set, the result is stage 27.
// A gap, such as 112 set while 111 is clear, matches no clause.
Handlers moves() {
    // The stages in Idou09no29 are also the ones that the actions behind its flags go to:
    // Item5use1no29 sets 110 and goes to 26, Idou07no29 sets 111 and goes to 27. Change such a
    // pair together, or the player comes back to a different stage.
    return {
        {"Idou01no29", {
            when({82}, {sound(10), stage(4)}),
            otherwise( {sound(10), stage(3)}),
        }},
        {"Idou02no29", {
            when({106}, {stage(7)}),
            otherwise(  {stage(6)}),
        }},
        {"Idou03no29", {
            when({no(78)}, {stage(11)}),
            otherwise(     {stage(13), sound(42)}),
        }},
        {"Idou04no29", {
            when({85}, {stage(17)}),
            otherwise( {stage(16)}),
        }},
        {"Idou05no29", {
            when({83}, {stage(19)}),
            otherwise( {stage(18)}),
        }},
        {"Idou06no29", {
            when({no(109)}, {stage(22)}),
            otherwise(      {stage(23), sound(49)}),
        }},
        {"Idou07no29", {always({set(111), sound(147), stage(27)})}},
        {"Idou08no29", {always({set(116), stage(29), sound(147)})}},
        {"Idou09no29", {
            when({84, 116, 112, 111, 110},                     {stage(30)}),
            when({no(84), 116, 112, 111, 110},                 {stage(29)}),
            when({no(84), no(116), 112, 111, 110},             {stage(28)}),
            when({no(84), no(116), no(112), 111, 110},         {stage(27)}),
            when({no(84), no(116), no(112), no(111), 110},     {stage(26)}),
            when({no(84), no(116), no(112), no(111), no(110)}, {stage(25)}),
        }},
        {"Idou10no29", {
            when({90}, {stage(34), sound(10)}),
            otherwise( {stage(33), sound(10)}),
        }},
        {"Idou11no29", {
            when({87, 114},         {stage(40)}),
            when({no(87), 114},     {stage(39)}),
            when({no(87), no(114)}, {stage(38)}),
        }},
        {"Idou12no29", {
            when({86, 113},         {stage(37)}),
            when({no(86), 113},     {stage(36)}),
            when({no(86), no(113)}, {stage(35)}),
        }},
        {"Idou13no29", {
            when({no(89)}, {stage(63)}),
            otherwise(     {sound(42), stage(65)}),
        }},
        {"Idou14no29", {
            when({121}, {stage(68)}),
            otherwise(  {stage(67)}),
        }},
        {"Idou15no29", {
            when({122}, {sound(31), stage(70)}),
            otherwise(  {sound(31), stage(69)}),
        }},
        {"Idou16no29", {always({set(122), sound(15), stage(70)})}},
        {"Idou17no29", {
            when({79, 123, 122},             {sound(31), stage(75)}),
            when({no(79), 123, 122},         {sound(31), stage(74)}),
            when({no(79), no(123), 122},     {sound(31), stage(73)}),
            when({no(79), no(123), no(122)}, {sound(31), stage(72)}),
        }},
        {"Idou18no29", {
            when({120}, {stage(79)}),
            otherwise(  {stage(78)}),
        }},
        {"Idou19no29", {
            when({88, 127},         {stage(86)}),
            when({no(88), 127},     {stage(85)}),
            when({no(88), no(127)}, {stage(84)}),
        }},
        {"Idou20no29", {
            when({125}, {sound(7)}),
            otherwise(  {set(125), set(126), stage(92), sound(7), sound(11)}),
        }},
        {"Idou21no29", {
            when({no(80)}, {stage(94)}),
            otherwise(     {stage(96), sound(25)}),
        }},
        {"Idou22no29", {when({125}, {stage(93)})}},
        {"Idou23no29", {
            when({124}, {stage(90)}),
            otherwise(  {stage(89)}),
        }},
        {"Idou24no29", {
            when({91}, {stage(100)}),
            otherwise( {stage(99)}),
        }},
        {"Idou25no29", {
            when({no(81)}, {stage(104)}),
            otherwise(     {stage(106), sound(42)}),
        }},
        {"Idou26no29", {always({set(122), stage(70), sound(148)})}},
    };
}

// Flag 106 comes from Item4use1no29, so the box does nothing before that use. The rule sets 117,
// which its own condition needs clear, and this is what stops a second run.
Handlers fixtures() {
    return {
        // Acts once, and arms No29Amime1.
        {"LRboxno29", {when({no(117), 106}, {set(117), set(115), set(107), sound(155), stage(49)})}},
    };
}

// To spend item n, flag 10+n must be set; the use clears it, sets 20+n and hides frame n, so item
// 4 clears 14 and sets 24. Items with more than one use keep their flag: Item8use1no29 and
// Item8use2no29 both need 18, and Item9use1no29 leaves 19 set for Item9use2no29.
Handlers uses() {
    // In Item1use1no29 the clause on 108 comes first because the use itself clears 11. Below the
    // whenAny test, a later tap with 11 clear would get sound 152 instead of stage 50. The last
    // clause is reached only with 108 clear and both 11 and 78 set.
    return {
        {"Item1use1no29", {
            when({108},               {sound(148), stage(50)}),
            whenAny({no(11), no(78)}, {sound(152)}),
            otherwise(                {set(108), set(21), clear(11), sound(4), hideFrame(1)}),
        }},
        {"Item1use2no29", {
            when({118},               {sound(49), stage(83)}),
            whenAny({no(11), no(79)}, {sound(12)}),
            otherwise(                {set(118), set(21), clear(11), sound(4), hideFrame(1)}),
        }},
        {"Item1use3no29", {
            when({11, 80, no(81)}, {sound(4), stage(101)}),
            otherwise(             {sound(152)}),
        }},
        {"Item1use5no29", {
            when({119},    {sound(40), stage(102)}),
            when({11, 80}, {set(119), set(21), clear(11), sound(4), hideFrame(1)}),
        }},
        {"Item2use1no29", {when({12, 82}, {set(123), sound(153), stage(74)})}},
        {"Item3use1no29", {
            when({13, 83}, {set(112), set(23), clear(13), sound(116), stage(28), hideFrame(3)}),
        }},
        {"Item4use1no29", {
            when({14, 84}, {set(106), set(24), clear(14), sound(151), hideFrame(4), stage(7)}),
        }},
        {"Item5use1no29", {
            when({15, 86}, {set(110), set(25), clear(15), sound(22), hideFrame(5), stage(26)}),
        }},
        {"Item5use2no29", {
            when({15, 85}, {set(113), set(25), clear(15), sound(4), hideFrame(5), stage(36)}),
        }},
        {"Item6use1no29", {
            when({16, 87}, {set(26), set(124), clear(16), sound(41), hideFrame(6), stage(90)}),
        }},
        {"Item7use1no29", {
            when({17, 88}, {set(120), set(27), clear(17), sound(22), stage(79), hideFrame(7)}),
        }},
        {"Item8use1no29", {when({18, 89}, {set(114), sound(27), stage(39)})}},
        {"Item8use2no29", {when({18, 89}, {set(121), sound(27), stage(68)})}},
        {"Item9use1no29", {when({19, 90}, {set(3), set(83), sound(1), stage(19), closeUp(3, 1)})}},
        {"Item9use2no29", {
            when({19, 90, 104}, {set(127), set(29), clear(19), sound(154), stage(85), hideFrame(9)}),
        }},
        {"Item10use1no29", {when({20, 91, no(104)}, {set(104), sound(1), closeUp(9, 2)})}},
        // The room's second ending.
        {"Item1use4no29", {
            when({11, 81}, {markCleared(34), fade("no29ending2", 3), saveGlobal(), sound(150),
                            destroySelf()}),
        }},
    };
}

// The first form of item n sets flag n. A later form clears 20+n instead, which undoes the mark
// left by the last use. Each form also has a flag of its own, 78 to 81 for item 1, so that a use
// can ask for the right one: Item1use1no29 needs 78, Item1use4no29 needs 81.
Handlers pickUps() {
    return {
        {"Item1get1no29", {always({set(78), set(1), sound(1), closeUp(1, 1), stage(13)})}},
        {"Item1get2no29", {always({set(79), clear(21), sound(1), closeUp(1, 2), stage(75)})}},
        {"Item1get3no29", {always({set(80), clear(21), sound(1), closeUp(1, 3), stage(96)})}},
        {"Item1get4no29", {always({set(81), clear(21), sound(1), closeUp(1, 4), stage(106)})}},
        {"Item2get1no29", {always({set(82), set(2), sound(1), closeUp(2, 1), stage(4)})}},
        {"Item3get1no46", {always({set(83), set(3), sound(1), closeUp(3, 1), stage(12)})}},
        {"Item4get1no29", {always({set(84), set(4), sound(1), closeUp(4, 1), stage(30)})}},
        {"Item5get1no29", {always({set(85), set(5), sound(1), closeUp(5, 1), stage(17)})}},
        {"Item5get2no29", {always({clear(25), set(86), sound(1), closeUp(5, 2), stage(37)})}},
        {"Item6get1no29", {always({set(87), set(6), sound(1), closeUp(6, 1), stage(40)})}},
        {"Item7get1no29", {always({set(88), set(7), sound(1), closeUp(7, 1), stage(86)})}},
        {"Item8get1no29", {always({set(8), set(89), sound(1), closeUp(8, 1), stage(65)})}},
        {"Item9get1no29", {always({set(9), set(90), sound(1), closeUp(9, 1), stage(34)})}},
        {"Item10get1no29", {always({set(91), set(10), sound(1), closeUp(10, 1), stage(100)})}},
    };
}

// The clear mark is set before saveGlobal, so that the save includes it.
Handlers endings() {
    return {
        {"GameEnding1", {
            always({markCleared(33), fade("no29ending1", 3), saveGlobal(), sound(40), destroySelf()}),
        }},
        // Earns no clear mark. The room's real second ending is Item1use4no29.
        {"GameEnding2", {always({fade("ending2", 3), sound(21), destroySelf()})}},
    };
}

// These rules only hide; none brings an object back. Del5No29 hides two objects, so the numbers
// part further after it: Del6No29 hides Kesi7 and Del9No29 hides Kesi10.
Handlers switches() {
    return {
        // The switches begin at 2, and none touches Kesi1.
        {"Del2No29", {when({85}, {hide("Kesi2")})}},
        {"Del3No29", {when({113}, {hide("Kesi3")})}},
        {"Del4No29", {when({87}, {hide("Kesi4")})}},
        {"Del5No29", {when({117}, {hide("Kesi5"), hide("Kesi6")})}},
        {"Del6No29", {when({121}, {hide("Kesi7")})}},
        {"Del7No29", {when({124}, {hide("Kesi8")})}},
        {"Del8No29", {when({125}, {hide("Kesi9")})}},
        {"Del9No29", {when({120}, {hide("Kesi10")})}},
    };
}

}  // namespace

// The series runs from 1 to 10 and so takes in Kesi10, the last object the switches name.
// Designated initialisers must keep the order in which RoomTable declares its members.
RoomTable room29() {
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
