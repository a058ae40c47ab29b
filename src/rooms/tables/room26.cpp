/*
 * Holds the rules of room 26, where items can be combined and the course of play can fork.
 * Handlers share state through flags alone: a use sets one, the stage ladders in moves() read it,
 * and switches() hides objects by it. Item 2 can end up in one of two looks, flagged 83 or 84, and
 * that choice lasts until GameEnding2 reads it. Items 5 and 9 are joined through flag 113, and
 * item 8 is built up in two steps that may come in either order.
 */
#include "rooms/tables/tables.h"

// clang-format off
namespace doors::room_tables {
namespace {

using namespace rule;

// Rungs follow the flags set by uses and pick-ups. Idou5no26 starts at 29, goes to 30 once
// Item2use1no26 sets 118, to 31 when item 2 is taken back with 83, and to 32 when item 9 is taken
// with 94. The stage an action shows need not be the one shown on return: Idou11no26 sets 121 and
// shows 62, yet with 120 up and 123 and 79 down Idou12no26 gives 63. Idou16no26 changes only a
// flag, 109, and only after Item6use2no26 has set 108. Idou27no43 and Item3use1no26 both set 119,
// so either one moves Idou21no26 to stage 55.
Handlers moves() {
    return {
        {"Idou1no26", {
            when({114}, {closeUp(7, 4)}),
            otherwise(  {closeUp(7, 3)}),
        }},
        {"Idou2no26", {
            when({110}, {sound(61), stage(12)}),
            otherwise(  {sound(61), stage(11)}),
        }},
        {"Idou3no26", {
            when({no(88)}, {stage(16)}),
            otherwise(     {sound(42), stage(18)}),
        }},
        {"Idou4no26", {
            when({90}, {sound(95), stage(28)}),
            otherwise( {stage(27), sound(95)}),
        }},
        {"Idou5no26", {
            when({118, 83, 94},             {sound(95), stage(32)}),
            when({118, 83, no(94)},         {sound(95), stage(31)}),
            when({118, no(83), no(94)},     {sound(95), stage(30)}),
            when({no(118), no(83), no(94)}, {stage(29)}),
        }},
        {"Idou6no26", {
            when({111}, {stage(40)}),
            otherwise(  {stage(39)}),
        }},
        {"Idou7no26", {
            when({92}, {sound(127), stage(44)}),
            otherwise( {stage(43), sound(127)}),
        }},
        {"Idou8no26", {
            when({no(85)}, {stage(46)}),
            otherwise(     {sound(42), stage(48)}),
        }},
        {"Idou9no26", {
            when({87}, {sound(48), stage(53)}),
            otherwise( {sound(48), stage(52)}),
        }},
        {"Idou10no26", {
            when({86}, {sound(130), stage(57)}),
            otherwise( {stage(56), sound(130)}),
        }},
        {"Idou11no26", {always({set(121), set(122), sound(47), sound(11), stage(62)})}},
        {"Idou12no26", {
            when({120, 121, 123, 79},                 {stage(68), sound(91)}),
            when({120, 121, 123, no(79)},             {stage(67), sound(91)}),
            when({120, 121, no(123), no(79)},         {stage(63), sound(91)}),
            when({120, no(121), no(123), no(79)},     {stage(60), sound(91)}),
            when({no(120), no(121), no(123), no(79)}, {stage(59)}),
        }},
        {"Idou14no26", {
            when({125, 84},         {stage(75), sound(31)}),
            when({125, no(84)},     {stage(74), sound(31)}),
            when({no(125), no(84)}, {stage(73)}),
        }},
        {"Idou15no26", {
            when({126}, {stage(78), sound(36)}),
            otherwise(  {stage(77), sound(36)}),
        }},
        {"Idou16no26", {when({108}, {set(109)})}},
        {"Idou17no26", {when({127}, {stage(91)})}},
        {"Idou18no26", {
            when({no(82)}, {stage(97)}),
            otherwise(     {stage(99), sound(42)}),
        }},
        {"Idou19no26", {
            when({no(95)}, {stage(101)}),
            otherwise(     {stage(103), sound(42)}),
        }},
        {"Idou20no26", {
            when({no(78)}, {stage(105)}),
            otherwise(     {stage(107), sound(42)}),
        }},
        {"Idou21no26", {
            when({119}, {stage(55)}),
            otherwise(  {stage(54)}),
        }},
        {"Idou22no26", {
            when({115}, {stage(14)}),
            otherwise(  {stage(12)}),
        }},
        {"Idou23no26", {
            when({126, 107, 115}, {stage(79)}),
            otherwise(            {stage(76)}),
        }},
        {"Idou24no26", {
            when({81}, {stage(88)}),
            otherwise( {stage(87)}),
        }},
        {"Idou25no26", {
            when({127}, {stage(86)}),
            otherwise(  {stage(85)}),
        }},
        {"Idou26no26", {
            when({121}, {stage(65)}),
            otherwise(  {stage(64)}),
        }},
        {"Idou27no43", {when({no(119)}, {set(119), sound(18)})}},
    };
}

// The refusing rows write no flags. They play sound 12 and show stage 81 or 89, so the buttons can
// be tapped repeatedly without changing the state of the room.
Handlers fixtures() {
    return {
        // Nothing sets flags 116 and 117, so both star buttons always refuse.
        {"StarBotton1no42", {
            when({no(80), 116}, {sound(11), stage(87)}),
            otherwise(          {sound(12), stage(81)}),
        }},
        {"StarBotton2no42", {
            when({no(95), 117}, {sound(11), stage(95)}),
            otherwise(          {sound(12), stage(89)}),
        }},
    };
}

// Item 2 opens in two steps: Item2use3no26 sets 105 and keeps the item, then Item2use4no26 needs
// 105, spends it and sets 127. Items 5 and 9 join whichever is in hand: both rules set 113 and 29
// and show closeUp(5, 2), but only Item9use1no26 clears 19 and hides frame 9, because there item 9
// is the one held. Item10use1no26 tests flag 8: if it is down, the row sets 8 and 93 and shows
// closeUp(8, 1); if up, it sets 112 and shows closeUp(8, 2). Item8use1no26 then needs that 112.
Handlers uses() {
    return {
        {"Item1use1no26", {
            when({115},    {sound(128), stage(14)}),
            when({11, 78}, {set(115), set(21), clear(11), sound(4), hideFrame(1)}),
        }},
        {"Item1use2no26", {when({11, 80}, {sound(4), stage(20)})}},
        {"Item1use3no26", {when({11, 80}, {sound(4), stage(94)})}},
        {"Item2use1no26", {
            when({12, 82, no(118), no(84)}, {set(118), set(22), clear(12), stage(30), sound(4),
                                             hideFrame(2)}),
        }},
        {"Item2use2no26", {
            when({12, 82, no(83)}, {set(125), set(22), clear(12), sound(4), stage(74), hideFrame(2)}),
        }},
        {"Item2use3no26", {when({12, 81, no(105)}, {set(105), sound(1), closeUp(2, 2)})}},
        {"Item2use4no26", {
            when({12, 81, 105}, {set(127), clear(12), set(22), hideFrame(2), sound(41), stage(86)}),
        }},
        {"Item3use1no26", {
            when({13, 85, no(119)}, {set(119), set(23), clear(13), sound(23), stage(55), hideFrame(3)}),
        }},
        {"Item3use2no26", {
            when({13, 86, no(107)}, {set(107), set(23), clear(13), sound(1), closeUp(6, 2), hideFrame(3)}),
        }},
        {"Item4use1no26", {
            when({14, 87}, {set(126), set(24), clear(14), sound(1), stage(78), hideFrame(4)}),
        }},
        {"Item5use1no26", {when({15, 113}, {set(104), sound(129), closeUp(1, 3)})}},
        {"Item5use2no26", {when({15, no(113)}, {set(113), set(29), sound(1), closeUp(5, 2)})}},
        {"Item6use1no26", {
            when({16, 91}, {set(123), set(124), set(26), clear(16), sound(84), stage(66), hideFrame(6)}),
        }},
        {"Item6use2no26", {when({16, 107, no(91)}, {sound(1), set(108), closeUp(6, 3)})}},
        // Nothing sets flag 89.
        {"Item6use3no42", {when({16, 89, no(90)}, {set(110), sound(42), stage(46)})}},
        {"Item7use1no26", {when({17, 92, 114}, {set(128), sound(6), stage(108)})}},
        {"Item8use1no26", {
            when({18, 112}, {set(28), clear(18), set(114), sound(1), closeUp(7, 4), hideFrame(8)}),
        }},
        {"Item9use1no26", {
            when({19, no(113)}, {set(113), set(29), clear(19), sound(1), closeUp(5, 2), hideFrame(9)}),
        }},
        {"Item10use1no26", {
            when({20, 95, 8},     {set(111), set(112), sound(1), closeUp(8, 2), stage(40)}),
            when({20, 95, no(8)}, {set(111), set(8), set(93), sound(1), closeUp(8, 1), stage(40)}),
        }},
    };
}

// Item 2 forks here. From look 82, Item2use1no26 sets 118 and Item2get1no26 returns it as 83, or
// Item2use2no26 sets 125 and Item2get2no26 returns it as 84. The first use refuses once 84 is up
// and the second once 83 is up, which keeps the two looks apart. Item8get1no26 branches on flag 8
// just as Item10use1no26 does, so the two may run in either order; it sets 110 where the other
// sets 111. Item9get2no26 asks for no(94), so it does nothing once item 9 has been taken.
Handlers pickUps() {
    return {
        {"Item1get1no26", {always({set(80), clear(21), sound(1), closeUp(1, 4)})}},
        {"Item1get2no26", {always({set(79), clear(21), sound(1), closeUp(1, 2), stage(68)})}},
        {"Item1get3no26", {always({set(78), set(1), sound(1), closeUp(1, 1), stage(107)})}},
        {"Item2get1no26", {always({set(83), clear(22), sound(1), closeUp(2, 4), stage(31)})}},
        {"Item2get2no26", {always({set(84), clear(22), sound(1), closeUp(2, 5), stage(75)})}},
        {"Item2get3no26", {always({set(81), set(2), sound(1), closeUp(2, 1), stage(88)})}},
        {"Item2get4no26", {always({set(82), clear(22), sound(1), closeUp(2, 3), stage(99)})}},
        {"Item3get1no26", {always({set(85), set(3), sound(1), closeUp(3, 1), stage(48)})}},
        {"Item3get2no26", {always({set(86), clear(23), sound(1), closeUp(3, 2), stage(57)})}},
        {"Item4get1no26", {always({set(87), set(4), sound(1), closeUp(4, 1), stage(53)})}},
        {"Item4get2no42", {always({set(87), set(4), sound(1), closeUp(4, 1), stage(71)})}},
        {"Item5get1no26", {always({set(5), set(88), sound(1), closeUp(5, 1), stage(18)})}},
        {"Item5get2no43", {always({clear(25), clear(109), sound(1), closeUp(5, 1), stage(19)})}},
        {"Item6get1no26", {always({set(90), set(6), sound(1), closeUp(6, 1), stage(28)})}},
        {"Item6get2no26", {always({set(91), sound(1), closeUp(6, 5)})}},
        {"Item7get1no26", {always({set(92), set(7), sound(1), closeUp(7, 1), stage(44)})}},
        {"Item8get1no26", {
            when({8}, {set(110), set(112), sound(1), closeUp(8, 2), stage(12)}),
            otherwise({set(110), set(8), set(93), sound(1), closeUp(8, 1), stage(12)}),
        }},
        {"Item9get1no26", {always({set(9), set(94), sound(1), closeUp(9, 1), stage(32)})}},
        {"Item9get2no26", {when({no(94)}, {set(9), set(94), sound(1), closeUp(9, 1)})}},
        {"Item10get1no26", {always({set(10), set(95), sound(1), closeUp(10, 1), stage(103)})}},
        {"Item10get2no42", {always({clear(30), set(95), sound(1), closeUp(10, 2), stage(96)})}},
    };
}

// With 83 up GameEnding2 marks 27 and fades to no26ending2; with 84 up it marks 26 and fades to
// no26ending3. There is no fallback row, so one of those looks must be reached before this handler
// can end the game. The sound follows saveGlobal here, but markCleared still comes before the
// save.
Handlers endings() {
    return {
        {"GameEnding1", {
            always({markCleared(28), fade("no26ending1", 3), saveGlobal(), sound(49), destroySelf()}),
        }},
        // Two endings, by the look of item 2.
        {"GameEnding2", {
            when({83}, {markCleared(27), fade("no26ending2", 3), saveGlobal(), sound(49), destroySelf()}),
            when({84}, {markCleared(26), fade("no26ending3", 3), saveGlobal(), sound(49), destroySelf()}),
        }},
    };
}

// Del2No26 waits for 107, 115 and 126 together, the same three flags that move Idou23no26 from
// stage 76 to 79, so the two conditions have to change as a pair. Del4No26 and Del5No26 both
// depend on 127, which Item2use4no26 sets, and each hides one object. No rule in this room clears
// the flags tested here.
Handlers switches() {
    return {
        {"Del1No26", {when({94}, {hide("Kesi1")})}},
        {"Del2No26", {when({107, 115, 126}, {hide("Kesi2")})}},
        {"Del3No26", {when({81}, {hide("Kesi3")})}},
        {"Del4No26", {when({127}, {hide("Kesi4")})}},
        {"Del5No26", {when({127}, {hide("Kesi5")})}},
    };
}

}  // namespace

// Sets hasSave to false, which rooms 25, 27 and 28 leave at its default. The field is named first
// because designated initializers must keep the declaration order. The series covers Kesi1 to
// Kesi5, the five names that switches() hides; a sixth object would need the upper bound raised as
// well as a rule.
RoomTable room26() {
    return {
        .hasSave = false,
        .moves = moves(),
        .fixtures = fixtures(),
        .uses = uses(),
        .pickUps = pickUps(),
        .endings = endings(),
        .switches = {.objects = {series("Kesi", 1, 5)}, .rules = switches()},
    };
}

}  // namespace doors::room_tables
