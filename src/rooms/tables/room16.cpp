/*
 * Describes room 16 as rules that test numbered flags and carry out effects. Pick-ups and uses set
 * flags, and moves, later uses and the image switches test them, which is how one tap changes what
 * another does. For item n, flag n records that the player has had it, 10 + n that it is selected
 * and 20 + n that it is used up; for item 1 these are 1, 11 and 21. Flags 78 to 101 record single
 * steps at which an item was gained or changed.
 */
#include "rooms/tables/tables.h"

// clang-format off
namespace doors::room_tables {
namespace {

using namespace rule;

// Each flag is set by a handler that goes to the same stage as here: Item1use1no16 sets 74 with
// stage 87, Item1use2no16 sets 75 with stage 129, and Idou32no16 sets 76 with stage 160. Renumber
// a stage in both places, or a continued game opens elsewhere than the player had reached.
Clauses onStart() {
    // The conditions exclude one another, so at most one stage is chosen. With 74 and 75 set and
    // 76 clear it is 129. A state out of order, such as 75 without 74, matches no clause.
    return {
        // Flags 74 to 76 record how far the player has come, so that a continued game opens there.
        when({74, 75, 76},             {stage(160)}),
        when({74, 75, no(76)},         {stage(129)}),
        when({74, no(75), no(76)},     {stage(87)}),
        when({no(74), no(75), no(76)}, {stage(1)}),
    };
}

// A move picks the stage that shows the place in its present state. In Idou14no16 the stage is 64
// plus the number of steps done, with flags 122 to 125 taken in that order: with 122 and 123 set
// and the other two clear it goes to 66. A state that skips a step, such as 123 without 122,
// matches no clause and changes nothing.
Handlers moves() {
    // Some moves also set flags that other handlers wait for: Idou01no16 sets 108 for
    // Item9use2no16, and Idou43no16 sets 106 for the second clause of Item10use1no16. Idou22no16
    // sets 111, after which Item8use1no16 no longer matches. Idou18no16 and Idou25no16 both read
    // steps 131 and 132, which can be done in either order; with 132 alone set and 79 clear they
    // go to stages 104 and 125.
    return {
        {"Idou01no16", {always({set(108), closeUp(9, 3), sound(1)})}},
        {"Idou02no16", {
            when({147, no(101)}, {closeUp(10, 3), sound(9)}),
            otherwise(           {closeUp(10, 4), sound(9)}),
        }},
        {"Idou03no16", {
            when({114, 85},         {stage(9)}),
            when({114, no(85)},     {stage(8)}),
            when({no(114), no(85)}, {stage(5)}),
        }},
        {"Idou04no16", {
            when({114, 87},     {stage(11)}),
            when({114, no(87)}, {stage(10)}),
        }},
        {"Idou05no16", {
            when({114}, {stage(19)}),
            otherwise(  {stage(13)}),
        }},
        {"Idou06no16", {
            when({115}, {stage(38), sound(14)}),
            otherwise(  {sound(12)}),
        }},
        {"Idou07no16", {
            when({117, 81},         {stage(36)}),
            when({117, no(81)},     {stage(34)}),
            when({no(117), no(81)}, {stage(36)}),
        }},
        {"Idou08no16", {
            when({116, 89},         {stage(25)}),
            when({116, no(89)},     {stage(24)}),
            when({no(116), no(89)}, {stage(23)}),
        }},
        {"Idou09no16", {
            when({117}, {stage(27)}),
            otherwise(  {stage(26)}),
        }},
        {"Idou10no16", {
            when({102, 82},         {stage(42)}),
            when({102, no(82)},     {stage(41)}),
            when({no(102), no(82)}, {stage(40)}),
        }},
        {"Idou11no16", {
            when({119}, {stage(49)}),
            otherwise(  {stage(48)}),
        }},
        {"Idou12no16", {
            when({120}, {stage(50), sound(14)}),
            otherwise(  {sound(12)}),
        }},
        {"Idou13no16", {
            when({90}, {stage(57), sound(20)}),
            otherwise( {stage(56), sound(20)}),
        }},
        {"Idou14no16", {
            when({122, 123, 124, 125},                 {stage(68), sound(25)}),
            when({122, 123, 124, no(125)},             {stage(67), sound(25)}),
            when({122, 123, no(124), no(125)},         {stage(66), sound(25)}),
            when({122, no(123), no(124), no(125)},     {stage(65), sound(25)}),
            when({no(122), no(123), no(124), no(125)}, {stage(64), sound(25)}),
        }},
        {"Idou15no16", {
            when({127, 96},         {stage(82)}),
            when({127, no(96)},     {stage(83)}),
            when({no(127), no(96)}, {stage(82)}),
        }},
        {"Idou16no16", {
            when({125, 78},         {stage(86)}),
            when({125, no(78)},     {stage(85)}),
            when({no(125), no(78)}, {stage(84)}),
        }},
        {"Idou17no16", {
            when({98}, {stage(103)}),
            otherwise( {stage(102)}),
        }},
        {"Idou18no16", {
            when({132, 131, 79},         {stage(107)}),
            when({132, 131, no(79)},     {stage(106)}),
            when({no(132), 131, no(79)}, {stage(105)}),
            when({no(131), no(79)},      {stage(104)}),
        }},
        {"Idou19no16", {
            when({129}, {stage(113), sound(14)}),
            otherwise(  {sound(12)}),
        }},
        {"Idou20no16", {
            when({99}, {stage(116), sound(29)}),
            otherwise( {stage(115), sound(29)}),
        }},
        {"Idou21no16", {
            when({134, 95},         {stage(121), sound(31)}),
            when({134, no(95)},     {stage(120), sound(31)}),
            when({no(134), no(95)}, {stage(119)}),
        }},
        {"Idou22no16", {always({set(111), stage(128), sound(33), sound(1)})}},
        {"Idou23no53", {
            when({121, no(122)}, {set(122), set(116), sound(27)}),
            otherwise(           {sound(3)}),
        }},
        {"Idou24no16", {
            when({136, 111},         {stage(128)}),
            when({136, no(111)},     {stage(127)}),
            when({no(136), no(111)}, {stage(126)}),
        }},
        {"Idou25no16", {
            when({132, 131},     {stage(124)}),
            when({132, no(131)}, {stage(125)}),
            when({no(132)},      {stage(122)}),
        }},
        {"Idou26no16", {always({set(137), stage(132), sound(34)})}},
        {"Idou27no16", {when({137}, {stage(133)})}},
        {"Idou28no16", {
            when({no(138)}, {stage(146)}),
            otherwise(      {stage(147), sound(20)}),
        }},
        {"Idou29no16", {
            when({84}, {stage(150)}),
            otherwise( {stage(149)}),
        }},
        {"Idou30no16", {
            when({139, no(140)}, {sound(5), sound(37), set(140)}),
            otherwise(           {sound(5)}),
        }},
        {"Idou31no16", {
            when({86}, {stage(142)}),
            otherwise( {stage(140)}),
        }},
        {"Idou32no16", {when({142}, {stage(160), sound(38), set(76)})}},
        {"Idou33no16", {
            when({143}, {stage(166)}),
            otherwise(  {stage(165)}),
        }},
        {"Idou34no16", {
            when({143}, {stage(169)}),
            otherwise(  {stage(168)}),
        }},
        {"Idou35no16", {
            when({no(92)}, {stage(172)}),
            otherwise(     {stage(174), sound(42)}),
        }},
        {"Idou36no16", {
            when({80}, {stage(177)}),
            otherwise( {stage(175)}),
        }},
        {"Idou37no16", {
            when({94}, {stage(184)}),
            otherwise( {stage(183)}),
        }},
        {"Idou38no16", {
            when({no(100)}, {stage(187)}),
            otherwise(      {stage(189), sound(42)}),
        }},
        {"Idou39no16", {
            when({152, 88},         {stage(193), sound(44)}),
            when({152, no(88)},     {stage(192), sound(44)}),
            when({no(152), no(88)}, {stage(191), sound(44)}),
        }},
        {"Idou40no16", {
            when({93}, {stage(45)}),
            otherwise( {stage(44)}),
        }},
        {"Idou41no16", {
            when({151, 137},         {stage(132)}),
            when({151, no(137)},     {stage(131)}),
            when({no(151), no(137)}, {stage(130)}),
        }},
        {"Idou42no16", {
            when({148}, {stage(195)}),
            otherwise(  {stage(194)}),
        }},
        {"Idou43no16", {always({set(106), stage(164)})}},
    };
}

// In LRbox1no16 the otherwise clause runs only with 121 set and 127 clear. Item3use4no16 sets 121;
// the next tap here sets 127 and goes to stage 81, and later taps go to stage 75, as they did
// before 121 was set.
Handlers fixtures() {
    // MIZUplay and MIZUstop work on the audio source that room16 names as waterLoop, from which
    // the controller declares its audio field. Change the three strings together.
    return {
        // Opens once, and arms No16Anime3 as it does.
        {"LRbox1no16", {
            whenAny({no(121), 127}, {sound(7), stage(75)}),
            otherwise(              {set(127), set(128), sound(7), sound(4), stage(81)}),
        }},
        {"MIZUplay", {always({play("MIZU")})}},
        {"MIZUstop", {always({stop("MIZU")})}},
    };
}

// A use that consumes item n sets 20 + n, clears 10 + n and hides frame n together: Item2use2no16
// sets 22, clears 12 and hides frame 2. Without the clear, the item would still count as selected.
// Uses that leave these out, such as Item7use1no16, keep the item in hand. A second flag usually
// ties the use to one pick-up: Item1use1no16 wants 78, Item1use2no16 wants 79.
Handlers uses() {
    // Item1use1no16 takes two taps: the first, with item 1 selected, sets 118, and the next goes
    // to stage 87 without needing the item. Flag 113 is a state of item 3 that is spent on use:
    // Item3use2no16 sets it, then Item3use1no16 clears it and sets 117, which stops Item3use2no16
    // from matching again. Item3use5no16 and Item3use4no16 do the same with 121. A longer chain
    // runs from Item8use2no16 (112) through Item8use3no16 (139), Idou30no16 (140) and
    // Item2use4no16 (142) to Idou32no16.
    return {
        {"Item1use1no16", {
            when({118},    {sound(14), stage(87), set(74)}),
            when({11, 78}, {set(21), set(118), clear(11), sound(4), hideFrame(1)}),
            otherwise(     {sound(12)}),
        }},
        {"Item1use2no16", {
            when({130},    {sound(14), set(75), stage(129)}),
            when({11, 79}, {set(21), set(130), clear(11), sound(4), hideFrame(1)}),
            otherwise(     {sound(12)}),
        }},
        {"Item1use3no53", {
            when({115},    {sound(14), stage(61)}),
            when({11, 79}, {set(21), set(115), clear(11), sound(4), hideFrame(1)}),
            otherwise(     {sound(13)}),
        }},
        {"Item1use4no16", {when({11, 80}, {stage(162), sound(4)})}},
        {"Item2use1no16", {
            when({12, 81, 104}, {set(115), set(22), clear(12), sound(6), sound(13), hideFrame(2)}),
        }},
        {"Item2use2no16", {when({12, 82, no(119)}, {set(22), clear(12), set(119), sound(6), hideFrame(2)})}},
        {"Item2use3no16", {when({12, 83, no(129)}, {set(22), clear(12), set(129), sound(6), hideFrame(2)})}},
        {"Item2use4no16", {
            when({12, 84, 140}, {set(22), clear(12), set(142), sound(6), sound(34), hideFrame(2)}),
        }},
        {"Item3use1no16", {when({13, 85, 113}, {clear(113), set(117), sound(16), stage(27)})}},
        {"Item3use2no16", {when({13, 85, no(113), no(117)}, {set(113), sound(1), closeUp(3, 2)})}},
        // The second clause takes the item back, and needs no selection.
        {"Item3use3no16", {
            when({13, 85, no(102), no(82)}, {set(102), set(23), clear(13), hideFrame(3), sound(19)}),
            when({85, 102, 82},             {clear(23), clear(102), sound(1), closeUp(3, 1)}),
        }},
        {"Item3use4no16", {when({13, 85, 113, no(121)}, {clear(113), set(121), sound(16)})}},
        {"Item3use5no16", {when({13, 85, no(113), no(121)}, {set(113), sound(1), closeUp(3, 2)})}},
        {"Item3use6no16", {
            when({13, 85, 135, 131}, {set(132), set(133), set(23), clear(13), hideFrame(3), sound(32),
                                      stage(123)}),
            when({13, 85, 135, no(131)}, {set(132), sound(32), stage(125), set(23), clear(13), hideFrame(3)}),
        }},
        {"Item3use7no16", {when({13, 86}, {sound(22), stage(157)})}},
        {"Item3use8no16", {
            when({13, 86}, {set(153), set(147), sound(45), stage(196), set(23), clear(13), hideFrame(3)}),
        }},
        {"Item4use1no16", {when({14, 87}, {set(116), sound(15), stage(24)})}},
        {"Item4use2no16", {when({14, 87}, {set(134), sound(30), sound(31), stage(120)})}},
        {"Item4use3no16", {when({14, 88}, {set(145), set(24), clear(14), sound(43), hideFrame(4)})}},
        {"Item5use1no16", {when({15, 89}, {set(104), sound(1), closeUp(2, 2)})}},
        {"Item5use2no16", {when({15, 89}, {sound(1), closeUp(6, 2)})}},
        {"Item5use3no16", {when({15, 89}, {set(3), set(85), sound(1), closeUp(3, 1), stage(9)})}},
        {"Item5use4no16", {
            when({15, 89}, {sound(35), stage(141)}),
            otherwise(     {stage(143)}),
        }},
        {"Item6use1no16", {
            when({16, 91, no(123)}, {set(123), set(26), clear(16), sound(22), hideFrame(6), stage(66)}),
        }},
        {"Item6use2no53", {
            when({117, 118, 119}, {stage(77)}),
            when({16, 87},        {set(119), set(26), clear(16), sound(24), hideFrame(6)}),
        }},
        {"Item6use3no16", {when({16, 92}, {set(143), sound(41), stage(169)})}},
        {"Item7use1no16", {when({17, 93}, {set(124), sound(23), stage(67)})}},
        {"Item7use2no16", {
            when({17, 93}, {set(151), set(27), clear(17), sound(22), hideFrame(7), stage(131)}),
        }},
        {"Item7use3no16", {when({17, 94}, {set(144), set(27), clear(17), sound(43), hideFrame(7)})}},
        {"Item8use1no16", {
            when({18, 95, 110, no(111)}, {set(136), set(28), clear(18), sound(19), hideFrame(8), stage(127)}),
        }},
        {"Item8use2no16", {when({18, 95, no(112)}, {set(112), sound(1), closeUp(8, 5)})}},
        {"Item8use3no16", {when({18, 95, 112, no(139)}, {set(139), sound(1)})}},
        {"Item8use4no16", {
            when({18, 95, 107}, {set(152), set(28), clear(18), sound(4), hideFrame(8), stage(192)}),
        }},
        {"Item8use5no16", {when({18, 95, no(135), 97}, {set(135), set(113), sound(1), closeUp(3, 2)})}},
        // Nothing sets flag 126.
        {"Item9use1no16", {
            when({19, 96, no(122)}, {set(122), set(29), clear(19), sound(22), hideFrame(9), stage(65)}),
            when({19, 90, no(126)}, {set(125), set(29), clear(19), sound(11), hideFrame(9)}),
        }},
        {"Item9use2no16", {when({19, 97, 108}, {set(98), sound(1), stage(103), closeUp(9, 4)})}},
        {"Item9use3no16", {
            when({19, 98, no(132)}, {set(131), sound(27), stage(105)}),
            when({19, 98, 132},     {set(131), sound(27), sound(28), stage(106)}),
        }},
        // The second clause uses up item 5, not item 10.
        {"Item10use1no16", {
            when({20, 99, no(100), no(101), no(110)}, {set(110), set(30), clear(20), hideFrame(10), sound(1),
                                                       closeUp(8, 2)}),
            when({15, 89, 106, no(107)}, {set(107), set(25), clear(15), hideFrame(5), sound(1),
                                          closeUp(8, 6)}),
        }},
        {"Item10use2no16", {when({20, 101}, {set(146), set(30), clear(20), hideFrame(10), sound(43)})}},
        {"Item10use3no16", {
            when({20, 100, no(147)}, {set(148), set(30), clear(20), hideFrame(10), sound(1), stage(195)}),
        }},
    };
}

// A first pick-up sets flag n and a flag of its own. A later one clears 20 + n, so that the
// used-up item is back, and may set a new flag that opens new uses. For item 1, Item1get1no16 sets
// 1 and 78, Item1use1no16 sets 21, and Item1get2no16 clears 21 and sets 79, while 78 stays set.
Handlers pickUps() {
    // Item 3 has no first pick-up here, because Item5use3no16 sets 3 and 85. Item8get2no16 and
    // Item10get4no16 take back an item that was put down, so they clear the placing flag, 136 or
    // 148, and set none; the latter also waits for 147 from Item3use8no16. The stage often has to
    // agree with a move: Item1get1no16 sets 78 and goes to 86, as Idou16no16 does with 125 and 78
    // set.
    return {
        {"Item1get1no16", {always({set(78), set(1), sound(1), closeUp(1, 1), stage(86)})}},
        {"Item1get2no16", {always({set(79), clear(21), sound(1), closeUp(1, 2), stage(107)})}},
        {"Item1get3no16", {always({clear(21), set(80), sound(1), closeUp(1, 3), stage(177)})}},
        {"Item2get1no16", {always({set(81), set(2), sound(1), closeUp(2, 1), stage(37)})}},
        {"Item2get2no16", {always({set(82), clear(22), sound(1), closeUp(2, 3), stage(42)})}},
        {"Item2get3no16", {always({set(84), clear(22), sound(1), closeUp(2, 5), stage(150)})}},
        {"Item2get4no16", {always({set(83), clear(22), sound(1), closeUp(2, 4), stage(111)})}},
        {"Item3get1no16", {always({clear(23), set(86), sound(1), closeUp(3, 3), stage(142)})}},
        {"Item4get1no16", {always({set(4), set(87), sound(1), closeUp(4, 1), stage(11)})}},
        {"Item4get2no16", {always({clear(24), set(88), sound(1), closeUp(4, 2), stage(193)})}},
        {"Item5get1no16", {always({set(89), set(5), sound(1), closeUp(5, 1), stage(25)})}},
        {"Item6get1no16", {always({set(6), set(90), sound(1), stage(57), closeUp(6, 1)})}},
        {"Item6get2no16", {always({clear(26), set(91), sound(1), closeUp(6, 3)})}},
        {"Item6get3no16", {always({clear(26), set(92), sound(1), stage(174), closeUp(6, 4)})}},
        {"Item7get1no16", {always({set(7), set(93), sound(1), stage(45), closeUp(7, 1)})}},
        {"Item7get2no16", {always({clear(27), set(94), sound(1), stage(184), closeUp(7, 2)})}},
        {"Item8get1no16", {always({set(8), set(95), sound(1), stage(121), closeUp(8, 1)})}},
        {"Item8get2no16", {always({clear(28), clear(136), sound(1), stage(126), closeUp(8, 3)})}},
        {"Item9get1no16", {always({set(96), set(9), sound(1), closeUp(9, 1), stage(82)})}},
        {"Item9get2no16", {always({clear(29), set(97), sound(1), closeUp(9, 2)})}},
        {"Item10get1no16", {always({set(10), set(99), sound(1), stage(116), closeUp(10, 1)})}},
        {"Item10get2no16", {always({clear(30), set(101), sound(1), closeUp(10, 5)})}},
        {"Item10get3no16", {always({clear(30), set(100), sound(1), stage(189), closeUp(10, 2)})}},
        {"Item10get4no16", {when({147}, {clear(30), clear(148), sound(1), stage(194), closeUp(10, 2)})}},
    };
}

// The room is marked as cleared before saveGlobal, so that the mark exists by the time the global
// data is saved. destroySelf stays last, after the sound and the fade.
Handlers endings() {
    // The number for markCleared is not the room's own: it is 11 here and 12 in room 17, so a
    // copied handler needs a new one.
    return {
        {"GameEnding1", {
            always({markCleared(11), sound(39), fade("no16ending1", 2), saveGlobal(), destroySelf()}),
        }},
    };
}

// The rules only show or hide images, so running one twice with the same flags changes nothing
// more. Del4No16 needs its otherwise clause because Item3use3no16 clears 102 when it takes the
// item back, and Kesi5 must then return. No handler in this table clears the flags that the other
// rules test.
Handlers switches() {
    // Kesi23 goes as soon as 132 is set, Kesi24 only when 131 is set as well, whichever of
    // Item3use6no16 and Item9use3no16 came first. Del15No16 to Del17No16 show images instead, once
    // Item7use3no16, Item4use3no16 and Item10use2no16 have set 144, 145 and 146.
    return {
        {"Del1No16", {when({114}, {hide("Kesi1"), hide("Kesi4")})}},
        {"Del2No16", {when({115}, {show("Kesi2")})}},
        {"Del3No16", {when({116}, {hide("Kesi3")})}},
        {"Del4No16", {
            when({102}, {hide("Kesi5")}),
            otherwise(  {show("Kesi5")}),
        }},
        // Switches nothing, and there is no Kesi6.
        {"Del5No16", {}},
        {"Del6No16", {when({120}, {hide("Kesi7")})}},
        {"Del7No16", {when({121}, {hide("Kesi8"), hide("Kesi9"), hide("Kesi10")})}},
        {"Del8No16", {when({125}, {hide("Kesi11")})}},
        {"Del9No16", {when({129}, {hide("Kesi12")})}},
        {"Del10No16", {when({137}, {hide("Kesi13")})}},
        {"Del11No16", {when({139}, {hide("Kesi14")})}},
        {"Del12No16", {when({140}, {hide("Kesi15"), hide("Kesi16")})}},
        {"Del13No16", {when({142}, {hide("Kesi17")})}},
        {"Del14No16", {when({143}, {hide("Kesi18"), hide("Kesi19")})}},
        {"Del15No16", {when({144}, {show("Kesi20")})}},
        {"Del16No16", {when({145}, {show("Kesi21")})}},
        {"Del17No16", {when({146}, {show("Kesi22")})}},
        {"Del18No16", {when({132}, {hide("Kesi23")})}},
        {"Del19No16", {when({131, 132}, {hide("Kesi24")})}},
    };
}

}  // namespace

// The two series give the switch board Kesi1 to Kesi5 and Kesi7 to Kesi24, 23 images in all, which
// are the ones that the switch rules name. An image added to a rule belongs in this list too.
// Without Save the controller still has GdSave, which it adds for every room.
RoomTable room16() {
    // Designated initialisers have to keep the order in which RoomTable declares its members;
    // objects and delayed are left out and stay empty. waterLoop is only a view, which a string
    // literal suits because it lives as long as the program.
    return {
        .waterLoop = "MIZU",
        .hasSave = false,
        .onStart = onStart(),
        .moves = moves(),
        .fixtures = fixtures(),
        .uses = uses(),
        .pickUps = pickUps(),
        .endings = endings(),
        .switches = {.objects = {series("Kesi", 1, 5), series("Kesi", 7, 24)}, .rules = switches()},
    };
}

}  // namespace doors::room_tables
