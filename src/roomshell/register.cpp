/*
 * Registers the title, menu, music and ending components once for each room in a table, under
 * class names made from a prefix and the room number, such as MovesWindowNo16. What differs
 * between rooms comes from the table's traits.
 */
#include "roomshell/register.h"

#include "framework/room_names.h"
#include "roomshell/ending_screen.h"
#include "roomshell/menu_windows.h"
#include "roomshell/room_music.h"
#include "roomshell/title_screen.h"

namespace doors {
namespace {

constexpr const char* kPageA = "storePageA";
constexpr const char* kPageB = "storePageB";

// Fields left out take the defaults in RoomTraits. Only room 16 gives its own flag numbers, 157 to
// 159 in place of 147 to 149, and only room 18 has canRetry.
constexpr RoomTraits kRooms[] = {
    {.room = 16, .storePage = kPageA, .storySeenFlag = 157, .howToSeenFlag = 158, .musicOffFlag = 159},
    {.room = 17, .storePage = kPageB},
    {.room = 18, .storePage = kPageB, .canRetry = true},
    {.room = 19, .storePage = kPageA},
    {.room = 20, .storePage = kPageA},
    {.room = 21, .storePage = kPageA},
    {.room = 22, .storePage = kPageA},
    {.room = 23, .storePage = kPageB},
    {.room = 24, .storePage = kPageB},
    {.room = 25, .storePage = kPageA},
    {.room = 26, .storePage = kPageB},
    {.room = 27, .storePage = kPageB},
    {.room = 28, .storePage = kPageB},
    {.room = 29, .storePage = kPageB},
    {.room = 30, .storePage = kPageA},
};

}  // namespace

void registerRoomShell(Registry& registry) {
    for (const RoomTraits& traits : kRooms) {
        registry.add<TitleScreen>(roomClass("MovesTitleNo", traits.room), traits.room);
        registry.add<MenuWindows>(roomClass("MovesWindowNo", traits.room), traits);
        registry.add<RoomMusic>(roomClass("BgmManagerNo", traits.room), traits);
        registry.add<EndingScreen>(roomClass("MoveEndNo", traits.room), traits);
    }
}

}  // namespace doors
