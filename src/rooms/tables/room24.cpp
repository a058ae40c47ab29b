/*
 * Builds the rule table for room 24, joining handlers whose names end in no24, no53 and no54 over
 * one set of flags. Uses and pick-ups record progress, moves and fixtures turn it into stages, and
 * switches hide or show objects. Because the flags are shared, a change made for one suffix can
 * affect another: Item1use2no24 sets 119, which Idou23no54 tests. Flags 109 and 114 deserve the
 * most care, since they can be set and cleared again and are read by moves, uses, switches or the
 * choice of ending.
 */
#include "rooms/tables/tables.h"

// clang-format off
namespace doors::room_tables {
namespace {

using namespace rule;

// Idou11no24 covers all four combinations of 114 and 109 because both can change in either
// direction. With neither set it goes to 67; placing item 7 through Item7use1no24 sets 114 and
// gives 68; having 109 as well gives 69; and taking item 7 back with 109 still set gives 70. The
// item 3 and item 7 handlers name these same four stages, so renumber them together.
Handlers moves() {
    // Idou06no24 leads to stage 31 only between two events: after Item6use1no24 has set 105 and
    // before Item6get2no24 sets 85. Outside that span it only plays sound 7. Idou10no24 needs both
    // 110 and 111, so either one alone still gives stage 64. Idou14no24 and Idou17no24 list no row
    // for their first flag being clear, so in that state they have no actions.
    return {
        {"Idou01no24", {
            when({79}, {closeUp(3, 3)}),
            otherwise( {closeUp(3, 2)}),
        }},
        {"Idou02no24", {
            when({87}, {stage(10)}),
            otherwise( {stage(9)}),
        }},
        {"Idou03no24", {
            when({no(78)}, {stage(12)}),
            otherwise(     {stage(14), sound(42)}),
        }},
        {"Idou04no24", {
            when({84}, {stage(22)}),
            otherwise( {stage(15)}),
        }},
        {"Idou05no24", {
            when({no(82)}, {stage(26)}),
            otherwise(     {stage(28), sound(42)}),
        }},
        {"Idou06no24", {
            when({105, no(85)}, {stage(31), sound(7), sound(120)}),
            otherwise(          {sound(7)}),
        }},
        {"Idou07no24", {
            when({105}, {stage(44)}),
            otherwise(  {stage(43)}),
        }},
        {"Idou08no24", {
            when({no(83)}, {stage(48)}),
            otherwise(     {stage(50), sound(42)}),
        }},
        {"Idou09no24", {
            when({no(80)}, {stage(54)}),
            otherwise(     {stage(56), sound(42)}),
        }},
        {"Idou10no24", {
            when({110, 111}, {stage(65)}),
            otherwise(       {stage(64)}),
        }},
        {"Idou11no24", {
            when({no(114), 109},     {stage(70)}),
            when({114, 109},         {stage(69)}),
            when({114, no(109)},     {stage(68)}),
            when({no(114), no(109)}, {stage(67)}),
        }},
        {"Idou12no24", {
            when({86}, {stage(74)}),
            otherwise( {stage(73)}),
        }},
        {"Idou13no24", {
            when({118, 88},         {stage(82)}),
            when({118, no(88)},     {stage(79)}),
            when({no(118), no(88)}, {stage(77)}),
        }},
        {"Idou14no24", {when({121}, {stage(91)})}},
        {"Idou15no24", {
            when({89, 125},         {stage(102), sound(20)}),
            when({89, no(125)},     {stage(101), sound(20)}),
            when({no(89), no(125)}, {stage(100), sound(20)}),
        }},
        {"Idou16no24", {
            when({124}, {stage(99)}),
            otherwise(  {stage(98)}),
        }},
        {"Idou17no24", {
            when({115, 123},     {stage(93), sound(49)}),
            when({115, no(123)}, {stage(90), sound(49)}),
        }},
        {"Idou18no24", {
            when({112}, {stage(62)}),
            otherwise(  {stage(61)}),
        }},
        // Nothing sets flag 120, here or for Idou21no54 and Idou22no54.
        {"Idou19no54", {
            when({120}, {stage(74)}),
            otherwise(  {stage(70)}),
        }},
        {"Idou20no54", {
            when({121, 79},         {stage(80)}),
            when({121, no(79)},     {stage(79)}),
            when({no(121), no(79)}, {stage(78)}),
        }},
        {"Idou21no54", {
            when({120}, {stage(84)}),
            otherwise(  {stage(68)}),
        }},
        {"Idou22no54", {
            when({120}, {stage(77), sound(23)}),
            otherwise(  {stage(67), sound(23)}),
        }},
        {"Idou23no54", {
            when({119}, {stage(73)}),
            otherwise(  {stage(69)}),
        }},
        {"Idou24no54", {
            when({no(81)}, {stage(91)}),
            otherwise(     {stage(93), sound(30)}),
        }},
        {"Idou25no54", {
            when({no(87)}, {stage(95)}),
            otherwise(     {stage(97), sound(30)}),
        }},
        {"Idou26no54", {
            when({83}, {stage(102), sound(32)}),
            otherwise( {stage(101), sound(32)}),
        }},
        {"Idou27no54", {
            when({123, 124},         {stage(106)}),
            when({123, no(124)},     {stage(104)}),
            when({no(123), no(124)}, {stage(103)}),
        }},
        {"Idou28no54", {
            when({104, 78},         {closeUp(10, 4)}),
            when({104, no(78)},     {closeUp(10, 3)}),
            when({no(104), no(78)}, {closeUp(10, 2)}),
        }},
        {"Idou29no54", {
            when({124, 89},         {stage(109)}),
            when({124, no(89)},     {stage(108)}),
            when({no(124), no(89)}, {stage(107)}),
        }},
    };
}

// Each fixture reaches its second stage after an item has been used: Item6use2no54 sets 116 for
// LRbox1no53, while 123 for LRbox2no53 comes from Item3use2no24 or Item9use2no54. LRbox2no53 also
// writes 114, which Item6use3no54 requires, so that use depends on this fixture or on another
// handler having set the flag.
Handlers fixtures() {
    return {
        {"LRbox1no53", {
            when({116}, {sound(7), sound(4), stage(69)}),
            otherwise(  {sound(7), stage(63)}),
        }},
        {"LRbox2no53", {
            when({123}, {sound(7), sound(4), stage(118), set(114)}),
            otherwise(  {sound(7), stage(112)}),
        }},
    };
}

// Items 4 and 5 must be used in a fixed order. Item5use1no24 sets 110, and Item4use1no24 accepts
// item 4 only with 110 set and 111 clear. The no() tests stop either step from repeating, which
// matters because neither handler spends its item. Item2use1no24 instead spends item 2 on the
// first tap and sets 107; later taps go to 61, or to 62 once 112 is set.
Handlers uses() {
    // Item7use1no24 and Item7use2no24 differ only in their stage, 68 or 69, matching Idou11no24
    // with 109 clear or set. Item3use1no24 clears 109 while spending item 3, which moves that same
    // view from 69 to 68. Item3use2no24 also spends item 3 but leaves 109 alone and sets 123, so
    // the two uses lead to different results later.
    return {
        {"Item1use1no24", {when({11, 79}, {sound(4), stage(59)})}},
        {"Item1use2no24", {
            when({119},    {sound(30), stage(88)}),
            when({11, 79}, {set(21), set(119), clear(11), sound(4), hideFrame(1)}),
        }},
        {"Item1use3no24", {
            when({106},    {sound(49), stage(72)}),
            when({11, 78}, {set(21), set(106), clear(11), sound(4), hideFrame(1)}),
        }},
        {"Item1use4no54", {
            when({11, 80}, {stage(89), sound(4)}),
            otherwise(     {sound(29)}),
        }},
        {"Item2use1no24", {
            when({107, 112},     {stage(62), sound(90)}),
            when({107, no(112)}, {stage(61), sound(90)}),
            when({12, 80},       {set(107), set(22), clear(12), hideFrame(2), sound(4)}),
            otherwise(           {sound(12)}),
        }},
        {"Item2use2no54", {when({12, 81}, {set(22), clear(12), sound(14), hideFrame(2), stage(30)})}},
        {"Item3use1no24", {
            when({13, 81}, {clear(109), set(23), clear(13), sound(48), hideFrame(3), stage(68)}),
        }},
        {"Item3use2no24", {
            when({13, 81}, {set(123), set(23), clear(13), sound(119), hideFrame(3), stage(92)}),
            otherwise(     {sound(119)}),
        }},
        {"Item4use1no24", {when({14, 82, 110, no(111)}, {set(111), sound(6)})}},
        {"Item5use1no24", {when({15, 83, no(110)}, {set(110), sound(6)})}},
        {"Item6use1no24", {
            when({16, 84}, {set(105), set(26), clear(16), sound(22), hideFrame(6), stage(44)}),
        }},
        {"Item6use2no54", {when({16, 87}, {set(116), set(26), clear(16), sound(18), hideFrame(6)})}},
        {"Item6use3no54", {
            when({16, 86, 114}, {set(119), set(26), clear(16), sound(24), hideFrame(6), stage(72)}),
        }},
        {"Item7use1no24", {
            when({17, 86}, {set(114), set(27), clear(17), sound(31), hideFrame(7), stage(68)}),
        }},
        {"Item7use2no24", {
            when({17, 86}, {set(114), set(27), clear(17), sound(31), hideFrame(7), stage(69)}),
        }},
        {"Item8use1no24", {
            when({18, 87}, {set(118), set(28), clear(18), sound(23), hideFrame(8), stage(79)}),
        }},
        {"Item8use2no24", {when({18, 88}, {set(124), sound(27), stage(99)})}},
        {"Item9use1no24", {when({19, 89}, {set(104), sound(15), closeUp(7, 2)})}},
        {"Item9use2no54", {
            when({19, 90}, {set(123), set(29), clear(19), sound(18), hideFrame(9), stage(104)}),
        }},
        {"Item10use1no24", {
            when({20, 90}, {set(125), set(30), clear(20), hideFrame(10), sound(1), stage(102)}),
        }},
    };
}

// Item7get2no24 and Item7get3no24 undo the placing of item 7 by clearing 114 and 27, so it can be
// placed and taken back repeatedly. They return to 67 and 70, the stages Idou11no24 gives with 114
// clear and 109 clear or set.
Handlers pickUps() {
    // Taking item 7 back also has to restore its current look. Flag 90 from Item10get1no24 is
    // tested ahead of 104 from Item9use1no24, so with both set the close-up is (7, 3); with only
    // 104 it is (7, 2), and with neither (7, 1). Keep 90 first, or the later look would lose to
    // the earlier one. Item3get1no54 sets 109 along with 81, which is what the ending and
    // Idou11no24 go by.
    return {
        {"Item1get1no24", {always({set(78), set(1), sound(1), closeUp(1, 1), stage(14)})}},
        {"Item1get2no24", {always({set(79), clear(21), sound(1), closeUp(1, 2)})}},
        {"Item1get3no54", {always({clear(21), set(79), sound(1), closeUp(1, 2), stage(80)})}},
        {"Item2get1no24", {always({set(80), set(2), sound(1), closeUp(2, 1), stage(56)})}},
        {"Item2get2no54", {always({set(80), clear(22), sound(1), closeUp(2, 2), stage(32)})}},
        {"Item3get1no54", {
            always({set(3), set(81), set(109), clear(23), sound(1), closeUp(3, 1), stage(69)}),
        }},
        {"Item4get1no24", {always({set(4), set(82), sound(1), closeUp(4, 1), stage(28)})}},
        {"Item5get1no24", {always({set(83), set(5), sound(1), closeUp(5, 1), stage(50)})}},
        {"Item6get1no24", {always({set(6), set(84), sound(1), stage(22), closeUp(6, 1)})}},
        {"Item6get2no24", {always({clear(26), set(85), sound(1), stage(30), closeUp(6, 2)})}},
        {"Item7get1no24", {always({set(7), set(86), sound(1), stage(74), closeUp(7, 1)})}},
        {"Item7get2no24", {
            when({90},  {clear(114), clear(27), sound(1), stage(67), closeUp(7, 3)}),
            when({104}, {clear(114), clear(27), sound(1), stage(67), closeUp(7, 2)}),
            otherwise(  {clear(114), clear(27), sound(1), stage(67), closeUp(7, 1)}),
        }},
        {"Item7get3no24", {
            when({90},  {clear(114), clear(27), sound(1), stage(70), closeUp(7, 3)}),
            when({104}, {clear(114), clear(27), sound(1), stage(70), closeUp(7, 2)}),
            otherwise(  {clear(114), clear(27), sound(1), stage(70), closeUp(7, 1)}),
        }},
        {"Item8get1no24", {always({set(8), set(87), sound(1), stage(10), closeUp(8, 1)})}},
        {"Item8get2no24", {always({clear(28), set(88), sound(1), stage(81), closeUp(8, 2)})}},
        {"Item9get1no24", {always({set(89), set(9), sound(1), closeUp(9, 1), stage(101)})}},
        {"Item9get2no54", {always({clear(29), sound(1), closeUp(9, 2), stage(38)})}},
        {"Item10get1no24", {always({set(10), set(90), sound(1), closeUp(10, 1)})}},
    };
}

// The choice rests on flag 109, not on the spent flag 23. Item3get1no54 sets 109 and Item3use1no24
// clears it, so that use leads to mark 22 and no24ending2. Spending item 3 through Item3use2no24
// leaves 109 set and still gives mark 21 and no24ending1.
Handlers endings() {
    // In each sequence the mark precedes saveGlobal so that the save includes it. The mark and the
    // fade name belong together as a pair; swapping one without the other would record a different
    // ending from the one shown.
    return {
        // Two endings, by whether item 3 is still unspent.
        {"GameEnding1", {
            when({109}, {markCleared(21), sound(119), fade("no24ending1", 2), saveGlobal(), destroySelf()}),
            otherwise(  {markCleared(22), sound(119), fade("no24ending2", 2), saveGlobal(), destroySelf()}),
        }},
        {"GameEnding2", {always({markCleared(23), fade("no24ending3", 2), saveGlobal(), destroySelf()})}},
    };
}

// Del4No24 and Del5No24 need show rows because 114 and 109 can be cleared again; without them the
// objects would have no rule to bring them back. With both flags set Kesi8 is hidden, and it
// returns as soon as Item3use1no24 clears 109 or item 7 is taken back. The other flags tested here
// are not cleared by this room's handlers, so those rows only hide.
Handlers switches() {
    return {
        {"Del1No24", {when({105}, {hide("Kesi1")})}},
        {"Del2No24", {when({110}, {hide("Kesi2"), hide("Kesi3")})}},
        {"Del3No24", {when({111}, {hide("Kesi4"), hide("Kesi5")})}},
        {"Del4No24", {
            when({114}, {hide("Kesi6"), hide("Kesi7")}),
            otherwise(  {show("Kesi6"), show("Kesi7")}),
        }},
        {"Del5No24", {
            when({114, 109}, {hide("Kesi8")}),
            otherwise(       {show("Kesi8")}),
        }},
        {"Del6No24", {when({86}, {hide("Kesi9")})}},
        {"Del7No24", {when({115}, {hide("Kesi10"), hide("Kesi11"), hide("Kesi12")})}},
        {"Del8No24", {when({121}, {hide("Kesi13")})}},
    };
}

}  // namespace

// No later() call appears among this room's rules, so delayed is left at its default, as is
// waterLoop. Keep the entries in RoomTable's member order, and widen the series if switches() ever
// names an object beyond Kesi13.
RoomTable room24() {
    return {
        .moves = moves(),
        .fixtures = fixtures(),
        .uses = uses(),
        .pickUps = pickUps(),
        .endings = endings(),
        .switches = {.objects = {series("Kesi", 1, 13)}, .rules = switches()},
    };
}

}  // namespace doors::room_tables
