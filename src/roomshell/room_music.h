#pragma once

#include "engine/widgets/slider.h"
#include "framework/audio_manager.h"
#include "framework/flag_store.h"
#include "roomshell/room_traits.h"

namespace doors {

/// `BgmManagerNo16` to `BgmManagerNo30`: a room's music and its window. On or off is a room flag, so
/// it is saved with the room; the volume lasts only as long as the scene.
class RoomMusic : public Component {
public:
    explicit RoomMusic(const RoomTraits& traits);

private:
    void onStart() override;
    void BgmPlay();
    void BgmStop();
    void slideTo(float x);

    int musicOffFlag_;
    Ref<SceneObject> window_;
    Ref<AudioSource> music_;
    Ref<Slider> slider_;
    Singleton<FlagStore> flags_;
    Singleton<AudioManager> audio_{*this};
};

}  // namespace doors
