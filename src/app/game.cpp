/*
 * Fills the registry of one world with the component classes of every part of the game, from
 * widgets to puzzles, and then installs the room files. The registry belongs to the world, so each
 * new world needs this before it loads a scene.
 */
#include "app/game.h"

#include "engine/widgets/register.h"
#include "framework/register.h"
#include "inventory/register.h"
#include "puzzles/register.h"
#include "roomfile/room_scene.h"
#include "rooms/register.h"
#include "roomshell/register.h"
#include "shell/register.h"

namespace doors {

void installGame(World& world) {
    Registry& registry = world.registry();
    registerWidgets(registry);
    registerFramework(registry);
    registerShell(registry);
    registerRoomShell(registry);
    registerRooms(registry);
    registerInventory(registry);
    registerPuzzles(registry);
    installRoomFiles(world);
}

}  // namespace doors
