/*
 * Adds the framework's component classes to a registry, each under its name and with its
 * constructor arguments; the flag stores and their followers are added once per room.
 */
#include "framework/register.h"

#include "framework/audio_manager.h"
#include "framework/fade_manager.h"
#include "framework/flag_followers.h"
#include "framework/flag_store.h"
#include "framework/input_guard.h"
#include "framework/room_names.h"

namespace doors {

void registerFramework(Registry& registry) {
    // The scene gives the global store its real length.
    registry.add<FlagStore>(FlagStore::kClassName, "gd", 2, global_flag::kFirstClearMark);
    // Room 16 gets the store no16FlagManager with the keys no16flag000 to no16flag255. With the
    // default firstShared of 256, none of these flags is shared.
    for (int room = kFirstRoom; room <= kLastRoom; ++room) {
        registry.add<FlagStore>(flagStoreClass(room), roomName(room, "flag"), FlagStore::kRoomFlagCount);
        registry.add<FlagFollowers>(roomClass(FlagFollowers::kClassStem, room), room);
    }
    registry.add<AudioManager>(AudioManager::kClassName);
    registry.add<FadeManager>(FadeManager::kClassName);
    registry.add<Notices>(Notices::kClassName);
    registry.add<InputGuard>("InputGuard");
    registry.add<SoundButton>("Se_go", "Sego");
    registry.add<SoundButton>("Se_go2", "Sego2");
}

}  // namespace doors
